// What the libraries use of the Facebook SDK, a service of Device/Services.h. Main thread only, callbacks included.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Device/Parameter.h"

namespace Device {

class Facebook {
public:
    struct AppLink {
        std::string url;
        std::string targetUrl;
    };

    virtual ~Facebook() = default;

    // `onComplete` runs whether or not it worked. `onHide` tells when the SDK's own screens cover or uncover the game.
    virtual void Init(std::function<void()> onComplete, std::function<void(bool gameShown)> onHide) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual void FetchDeferredAppLink(std::function<void(const AppLink&)> callback) = 0;
    // The parameters' keys are distinct.
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const Parameters& parameters) = 0;
    virtual void LogPurchase(float amount, const std::optional<std::string>& currency,
                             const Parameters& parameters) = 0;
};

}  // namespace Device
