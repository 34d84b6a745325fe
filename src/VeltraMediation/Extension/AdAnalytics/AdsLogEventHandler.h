// Follows each unit of one load session from request to click, for the "adslog_" events. Main thread only.
#pragma once

#include <memory>

#include "VeltraMediation/Core/Engine/Group/BasicGroupRequest.h"
#include "VeltraMediation/Core/Engine/Request/Strategy/CsConfProvider.h"

namespace VeltraMediation::Extension::AdAnalytics {

// Held by a shared_ptr. Its session's logic keeps it until every group has reported.
class AdsLogEventHandler : public std::enable_shared_from_this<AdsLogEventHandler> {
public:
    explicit AdsLogEventHandler(std::shared_ptr<Core::RequestParameter> reqParam) : ReqParam(std::move(reqParam)) {}

    void SetCsConf(Core::CsConfProvider::Conf conf) { _csConf = std::move(conf); }
    const Core::CsConfProvider::Conf& csConf() const { return _csConf; }

    // Comes before the logic subscribes to the groups. A banner's session is not followed.
    void BeforeGroupRequestListStart(const Core::GroupRequests& groups);

    const std::shared_ptr<Core::RequestParameter> ReqParam;

private:
    Core::CsConfProvider::Conf _csConf;
};

}  // namespace VeltraMediation::Extension::AdAnalytics
