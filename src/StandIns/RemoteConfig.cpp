/*
 * Plays Firebase's remote configuration, with the settings in the place of the server's values. A
 * fetch transfers no values and only notes whether it succeeded. Activate then takes over the
 * settings' values and stores them, so that the next start begins with them. Reads prefer active
 * values to defaults.
 */
#include "Device/Firebase.h"
#include "Device/Services.h"
#include "Engine/Core/Application.h"
#include "Engine/Storage/Preferences.h"
#include "StandIns/Outbox.h"
#include "StandIns/Script.h"
#include "StandIns/StandIns.h"
#include "StandIns/Vendors.h"

namespace StandIns {
namespace {

using Engine::Json;
using Engine::Task;

// Its server is device.json. It keeps no cache, so that an edit of that file shows at the next start.
class RemoteConfigStandIn final : public Device::Firebase::RemoteConfig {
public:
    explicit RemoteConfigStandIn(Engine::Field section) : _script(Script::Of(section, "remote configuration")) {
        section("throttled", _throttled);
        section("pending", _pending);
        section("activationFails", _activationFails);

        // Text that is not valid JSON gives a discarded value here instead of an exception.
        const Json stored = Json::parse(_store.Get<std::string>(ActiveKey), nullptr, false);
        for (const auto& item : stored.items()) {
            // The object check is inside the loop because items() also accepts arrays and single
            // values. Entries that are not strings are skipped.
            if (stored.is_object() && item.value().is_string()) _active[item.key()] = item.value();
        }
    }

    Task<> SetDefaults(Engine::OrderedMap<std::string, Default> defaults) override {
        _script.Enter();
        // The new defaults replace the old set as a whole and are not merged into it.
        _defaults.clear();
        for (const auto& [key, value] : defaults) {
            const Json json = std::visit([](const auto& v) { return Json(v); }, value);
            // Values are kept as text. A string stays as it is, without quotes, while true becomes
            // "true" and 12 becomes "12".
            _defaults[key] = json.is_string() ? json.get<std::string>() : json.dump();
        }
        return Engine::CompletedTask();
    }

    Task<> Fetch(std::chrono::seconds cacheExpiration) override {
        Outbox::Append("firebase", {{"call", "fetch"}, {"cacheSeconds", cacheExpiration.count()}});
        // The online setting is read after the answer has arrived, so going offline during the
        // delay makes the fetch fail.
        const bool reached = co_await _script.Answer() && GetSettings().online;
        const auto now = Engine::Clock::UtcNow();
        // A pending fetch ends without an error but leaves the last fetch's details as they were.
        // This comes before the other cases, so it also hides a failure.
        if (_pending) co_return;
        if (reached && !_throttled) {
            _lastFetch = {.status = FetchInfo::Status::Success, .fetchTime = now};
            co_return;
        }
        // Throttling takes precedence as the reason, even when the device is offline as well. A
        // failure also overwrites an earlier success, after which Activate returns false until a
        // fetch succeeds again.
        _lastFetch = {.status = FetchInfo::Status::Failure,
                      .reason = _throttled ? FetchInfo::Reason::Throttled : FetchInfo::Reason::Error,
                      .throttledUntil = now + std::chrono::minutes(30)};
        throw std::runtime_error("The fetch failed.");
    }

    FetchInfo LastFetch() const override { return _lastFetch; }

    Task<bool> Activate() override {
        if (_activationFails) throw std::runtime_error("The fetched values could not be activated.");
        // False means that nothing changed, either because the last fetch did not succeed or
        // because its values are already active.
        if (_lastFetch.status != FetchInfo::Status::Success || _active == GetSettings().remoteConfig) co_return false;
        _active = GetSettings().remoteConfig;
        _store.Set(ActiveKey, Engine::ToJsonText(_active));
        co_return true;
    }

    std::vector<std::string> Keys() const override {
        // Inserting skips keys that are already there, so a key that is both active and a default
        // is listed once. The map also puts the keys in sorted order.
        auto all = _active;
        all.insert(_defaults.begin(), _defaults.end());
        std::vector<std::string> keys;
        for (const auto& [key, text] : all) keys.push_back(key);
        return keys;
    }

    // A key in neither map gives a default-constructed value, not an exception.
    Value GetValue(const std::string& key) const override {
        if (_active.contains(key)) return {_active.at(key), Source::RemoteValue};
        if (_defaults.contains(key)) return {_defaults.at(key), Source::DefaultValue};
        return {};
    }

private:
    static constexpr auto ActiveKey = "active";

    Script _script;
    bool _throttled = false;
    bool _pending = false;
    bool _activationFails = false;

    Engine::Preferences _store{Engine::Application::Info().dataFolder / "standin_remote_config.json"};
    std::map<std::string, std::string> _defaults;
    std::map<std::string, std::string> _active;
    FetchInfo _lastFetch;
};

}  // namespace

void InstallRemoteConfig(Engine::Field device) {
    WithSection(device, "remoteFetch", [](Engine::Field section) {
        Device::Provide<Device::Firebase::RemoteConfig>(std::make_shared<RemoteConfigStandIn>(section));
    });
}

}  // namespace StandIns
