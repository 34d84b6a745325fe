// What the libraries use of Firebase; each class is a service of Device/Services.h. Call them on the main thread. Their
// tasks may end, and their events be raised, on any thread.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Device/Parameter.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/Time.h"

namespace Device::Firebase {

class App {
public:
    virtual ~App() = default;
    // Whether the device has, or could be given, what Firebase needs.
    virtual Engine::Task<bool> CheckAndFixDependencies() = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
};

class Crashlytics {
public:
    virtual ~Crashlytics() = default;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& identifier) = 0;
};

struct Message {
    struct Notification {
        std::string title;
        std::string body;
        std::string badge;
    };

    std::string id;
    Engine::OrderedMap<std::string, std::string> data;
    std::optional<Notification> notification;
};

class Messaging {
public:
    virtual ~Messaging() = default;
    virtual Engine::Task<std::string> GetToken() = 0;
    // What arrived earlier is delivered once somebody listens.
    virtual void Listen(std::function<void(const std::string& token)> onToken,
                        std::function<void(const Message&)> onMessage) = 0;
};

class RemoteConfig {
public:
    using Default = std::variant<std::string, std::int64_t, double, bool>;

    enum class Source { StaticValue, RemoteValue, DefaultValue };
    struct Value {
        std::string text;
        Source source = Source::StaticValue;
    };

    struct FetchInfo {
        enum class Status { Success, Failure, Pending } status = Status::Pending;
        enum class Reason { None, Throttled, Error } reason = Reason::None;
        Engine::Clock::UtcTime fetchTime;
        Engine::Clock::UtcTime throttledUntil;
    };

    virtual ~RemoteConfig() = default;

    virtual Engine::Task<> SetDefaults(Engine::OrderedMap<std::string, Default> defaults) = 0;
    virtual Engine::Task<> Fetch(std::chrono::seconds cacheExpiration) = 0;
    virtual FetchInfo LastFetch() const = 0;
    // Makes the fetched values the current ones, for later runs too. False when there was nothing new.
    virtual Engine::Task<bool> Activate() = 0;

    virtual std::vector<std::string> Keys() const = 0;
    // Empty and static for an unknown key.
    virtual Value GetValue(const std::string& key) const = 0;
};
ENUM_NAMES(RemoteConfig::Source, StaticValue, RemoteValue, DefaultValue)

}  // namespace Device::Firebase
