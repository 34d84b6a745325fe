/*
 * Tells which network the device uses, in two independent ways. StartWatch registers one
 * process-wide observer with the Java monitor, whose reports replace a text that GetNetwork copies
 * out under the same mutex. GetNetworkStatus asks the system directly and needs no observer.
 */
#include "Zelkor/Analysis/Service/NetworkWatcher.h"

#include <mutex>

#include "Device/Java.h"
#include "Device/System.h"

namespace Zelkor::Analysis::Service::Plugins::BI {
namespace {

class NetworkObserver final : public Device::Java::Proxy {
public:
    static const std::shared_ptr<NetworkObserver>& Default() {
        // The pointer is allocated once and never deleted, so the observer still exists if Java
        // calls it while the process shuts down.
        static const auto& observer = *new auto(std::make_shared<NetworkObserver>());
        return observer;
    }

    NetworkObserver() : Proxy("com.zelkor.bi.INetworkObserver") {
        On("OnNetworkChanged", [this](std::optional<std::string> networkDescription) {
            const std::lock_guard lock(_mutex);
            // A null from Java clears the last report, and GetNetwork then returns nothing again.
            _currentNetworkType = std::move(networkDescription);
        });
    }

    std::optional<std::string> CurrentNetworkType() {
        const std::lock_guard lock(_mutex);
        // The copy is made under the lock, so no caller holds a reference to text that the
        // callback may replace.
        return _currentNetworkType;
    }

private:
    std::mutex _mutex;
    std::optional<std::string> _currentNetworkType;
};

}  // namespace

void NetworkWatcher::StartWatch() {
    Device::Java::Class("com.zelkor.bi.NetworkMonitor").CallStatic("Register", NetworkObserver::Default());
}

std::optional<std::string> NetworkWatcher::GetNetwork() {
    return NetworkObserver::Default()->CurrentNetworkType();
}

std::string NetworkWatcher::GetNetworkStatus() {
    switch (Device::InternetReachability()) {
        case Device::Reachability::NotReachable:
            return "network-null";
        case Device::Reachability::CarrierDataNetwork:
            return "Mobile";
        case Device::Reachability::LocalAreaNetwork:
            return "WIFI";
    }
    // Reached only by a value outside the three cases.
    return "network-unknown";
}

}  // namespace Zelkor::Analysis::Service::Plugins::BI
