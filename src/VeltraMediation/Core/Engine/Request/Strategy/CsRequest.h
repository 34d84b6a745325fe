// A parallel group that asks only a window of its CS platform's units, and learns from the results. Main thread only.
#pragma once

#include "VeltraMediation/Core/Engine/Group/PlainGroups.h"
#include "VeltraMediation/Core/Engine/Request/Strategy/CsLevelUpdateCore.h"

namespace VeltraMediation::Core {

class CsRequest final : public ParallaxRequest {
public:
    CsRequest(const IControllerLogic& logic, AdParameters requests, const CancelToken& parent,
              Platform csPlatform = Platform::Admob);

    const CsConfProvider::Conf& GetCsConf() const { return _csConf; }

private:
    const CsConfProvider::Conf _csConf;
    const std::unique_ptr<AbsCsLevelUpdateCore> _core;
};

}  // namespace VeltraMediation::Core
