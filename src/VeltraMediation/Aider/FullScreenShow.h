// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "VeltraMediation/Core/Forward.h"
#include "VeltraMediation/Core/Trace/Errors.h"

namespace VeltraMediation::Aider {

// Gets null for success.
using ResultAction = std::function<void(const Core::ErrorClient& error)>;

// Shows the ad, and keeps it until it has closed or failed; `onEnded` runs then. `onResult` runs exactly once, and
// also when the network never reports the close: the return of the focus then stands for it.
void ShowFullScreenAd(std::shared_ptr<Core::IFullScreenAd> ad, std::string scene, ResultAction onResult,
                      std::function<void()> onEnded);

}  // namespace VeltraMediation::Aider
