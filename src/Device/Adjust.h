// What the libraries use of the Adjust SDK. Call it on the main thread; the attribution callback comes on another.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/EnumNames.h"

namespace Device::Adjust {

enum class LogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };
ENUM_NAMES(LogLevel, Verbose, Debug, Info, Warn, Error, Assert, Suppress)

enum class Environment { Sandbox, Production };
ENUM_NAMES(Environment, Sandbox, Production)

struct Attribution {
    std::optional<std::string> network, campaign, adgroup, creative, trackerName, trackerToken;
};

struct Config {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool allowSuppressLogLevel = false;
    LogLevel logLevel = LogLevel::Info;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = false;
    // The scene object through which the SDK reports.
    std::string objectName;
    std::function<void(const Attribution&)> onAttribution;
};

struct Revenue {
    double amount = 0;
    std::string currency;
};

struct Event {
    std::string token;
    std::optional<Revenue> revenue;
    std::optional<std::string> transactionId;
};

struct AdRevenue {
    std::string source;
    Revenue revenue;
    std::optional<std::string> network, unit, placement;
};

// A service of Device/Services.h.
class Sdk {
public:
    virtual ~Sdk() = default;
    virtual void Start(Config config) = 0;
    virtual void TrackEvent(const Event& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SetDeviceToken(const std::string& token) = 0;
};

}  // namespace Device::Adjust
