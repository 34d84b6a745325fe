// What the operating system says about the device, and the little it does on request. Any thread.
#pragma once

#include <functional>
#include <string>

#include "Device/SystemLanguage.h"

namespace Device {

struct SystemInfo {
    SystemLanguage language = SystemLanguage::English;
    std::string region;  // Two letters, such as "DE", or empty.
    std::string operatingSystem;
    std::string deviceModel;
    std::string deviceName;
    std::string deviceType;
    std::string uniqueIdentifier;
    std::string processorType;
    int processorCount = 1;
    int memoryMegabytes = 0;
};

// Filled in before anything else runs, and only read from then on.
SystemInfo& Info();

enum class Reachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

Reachability InternetReachability();
// For the platform.
void SetInternetReachability(Reachability reachability);

// The services below are found through Device/Services.h: Device::Get<UrlOpener>().Open(url).

// Hands an address (a web page, a store page, "mailto:") to the app that the system has for it.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

// Runtime permissions, by names such as "android.permission.POST_NOTIFICATIONS".
class Permissions {
public:
    virtual ~Permissions() = default;
    virtual bool IsGranted(const std::string& permission) = 0;
    // Asks the user. `answered` may be empty; it is called later, on another thread.
    virtual void Request(const std::string& permission, std::function<void(bool granted)> answered) = 0;
};

}  // namespace Device
