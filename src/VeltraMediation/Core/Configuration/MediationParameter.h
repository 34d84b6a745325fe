// The query of the configuration request. Main thread only.
#pragma once

#include <string>

namespace VeltraMediation::Core {

struct MediationParameter {
    std::string appId;
    std::string appLanguage;

    // "app_id=...&with_ecpm=1&...", ready for a URL: every value is already percent-encoded.
    std::string ToGetParameters() const;
};

}  // namespace VeltraMediation::Core
