/*
 * Holds the device's description and its network state for the whole process; the latter is
 * atomic, so the platform may change it during reads.
 */
#include "Device/System.h"

#include <atomic>

namespace Device {
namespace {

std::atomic<Reachability> currentReachability = Reachability::LocalAreaNetwork;

}  // namespace

SystemInfo& Info() {
    static auto& info = *new SystemInfo;
    return info;
}

Reachability InternetReachability() {
    return currentReachability;
}

void SetInternetReachability(Reachability reachability) {
    currentReachability = reachability;
}

}  // namespace Device
