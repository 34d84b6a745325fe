// Which kind of network the device is on. Any thread.
#pragma once

#include <optional>
#include <string>

namespace Zelkor::Analysis::Service::Plugins::BI::NetworkWatcher {

// Registers with the Java side's monitor, which reports soon after and then on every change.
void StartWatch();
// The monitor's last report; nothing before the first.
std::optional<std::string> GetNetwork();
// The system's coarser view, which needs no monitor.
std::string GetNetworkStatus();

}  // namespace Zelkor::Analysis::Service::Plugins::BI::NetworkWatcher
