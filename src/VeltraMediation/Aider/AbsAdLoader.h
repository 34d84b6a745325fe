#pragma once

#include <memory>

#include "VeltraMediation/Core/Styles/AdRecords.h"

namespace VeltraMediation::Aider {

// The game's handle on one placement. It must outlive its loads and shows. Main thread only.
class AbsAdLoader {
public:
    virtual ~AbsAdLoader() = default;

    // They are attached to every ad that the loader shows.
    virtual void WithExtraLocalParams(std::shared_ptr<Core::ExtraLocalParams> localParams) {
        ExtraLocalParams = std::move(localParams);
    }

    std::shared_ptr<Core::ExtraLocalParams> ExtraLocalParams;
};

}  // namespace VeltraMediation::Aider
