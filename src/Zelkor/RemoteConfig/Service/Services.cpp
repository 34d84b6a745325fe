/*
 * Supplies configuration values from the settings asset and from Firebase. Both services register
 * with the module first and complete _fetched later, so a caller may ask for the result before it
 * exists. The debug service copies the asset's values into a map and finishes at once. The
 * Firebase service runs a coroutine that starts Firebase, hands over the defaults, fetches,
 * activates and logs. Its reads go straight to the Firebase client, so they return what is active
 * at that moment.
 */
#include "Zelkor/RemoteConfig/Service/Services.h"

#include <fmt/chrono.h>

#include "Device/Services.h"
#include "Engine/Core/Log.h"
#include "Zelkor/Core/Utils/FirebaseUtil.h"
#include "Zelkor/Core/Zel.h"
#include "Zelkor/RemoteConfig/Log/RemoteConfigLogger.h"

namespace Zelkor::RemoteConfig::Service {
namespace {

using Client = Device::Firebase::RemoteConfig;
using Core::ServiceStatus;
using Core::Log::LogLevel;
using Engine::Task;
using Log::RemoteConfigLogger;

Client& TheClient() {
    return Device::Get<Client>();
}

// A string fits both overloads equally well, and the plain function then wins over the template,
// so the visitor in DebugService::OnInit can call TextOf on whichever type the variant holds.
std::string TextOf(const std::string& text) {
    return text;
}
std::string TextOf(auto number) {
    return Engine::Strings::ToText(number);
}

// The text is in UTC, month before day, and carries no zone mark.
std::string DateText(Engine::Clock::UtcTime time) {
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

const Setting::FirebaseSetting* FirebaseBlock(const std::shared_ptr<const Setting::RemoteConfigSetting>& asset) {
    return Core::Setting::BlockOf(asset, &Setting::RemoteConfigSetting::FirebaseSetting);
}

}  // namespace

void SourceBase::LogValue(std::string_view source, std::string_view key, std::string_view text) const {
    Logger().Log(fmt::format("[{}]{}:{}", source, key, text), LogLevel::Debug);
}

// The base receives the address of _ownSetting before that member is constructed, so it must do no
// more than keep the pointer. Enable is set in the body, once the member exists. A null asset
// leaves the source off.
DebugService::DebugService(const Asset& asset)
    : SourceBase(asset, &_ownSetting, RemoteConfigLogger::ForService("DEBUG", LogLevel::All)) {
    _ownSetting.Enable = asset && asset->Debug;
}

void DebugService::OnInit() {
    Module->Register(RemoteSource::Debug, *this);
    for (const auto& [key, value] : _asset->Values()) {
        // Values are kept as text whatever their type, and marked Local just as Firebase defaults
        // are in OnGetConfigValue.
        _values.Set(key, {std::visit([](const auto& v) { return TextOf(v); }, value), ValueSource::Local});
    }
    for (const auto& [key, value] : _values) LogValue(Engine::EnumName(value.Source), key, value.StringValue);
    SetStatus(ServiceStatus::Initialized);
    _fetched.SetResult(FetchResult::Success);
}

ConfigValue DebugService::OnGetConfigValue(const std::string& key) {
    const ConfigValue* value = _values.Find(key);
    return value ? *value : ConfigValue{};
}

FirebaseService::FirebaseService(const Asset& asset)
    : SourceBase(asset, FirebaseBlock(asset),
                 RemoteConfigLogger::ForService("FIREBASE", Core::Setting::MaskOf(FirebaseBlock(asset)))) {}

Task<> FirebaseService::Run() {
    // Registering before the first wait lets the module find this source while Firebase is still
    // starting.
    Module->Register(RemoteSource::Firebase, *this);
    if (co_await Core::Utils::FirebaseUtil::Init() == Core::InitResult::Failure) {
        // _fetched has to be completed on this path too, or those waiting for the result would
        // hang.
        SetStatus(ServiceStatus::InitializeFailed);
        _fetched.SetResult(FetchResult::Failure);
        co_return;
    }
    // Initialized means that Firebase has started, not that remote data has arrived.
    SetStatus(ServiceStatus::Initialized);

    // Whatever goes wrong, nobody may be left waiting for the result.
    FetchResult result = FetchResult::Failure;
    try {
        // A repeated key makes Values throw here, inside the try, so the result is then Failure.
        const Task<> defaults = TheClient().SetDefaults(_asset->Values());
        co_await Engine::WhenAny(defaults);
        co_await FetchDataAsync(_asset->FirebaseSetting.CacheExpirationTimeSpan());
        result = co_await FetchComplete();
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
    _fetched.SetResult(result);
}

Task<> FirebaseService::FetchDataAsync(std::chrono::seconds cacheExpiration) {
    if (Core::Zel::IsInnerDebug() && _asset->Debug) cacheExpiration = {};
    // Hours do not wrap at a day: 93784 seconds is logged as 26:03:04.
    const auto seconds = cacheExpiration.count();
    Logger().Log(
        fmt::format("Fetching CacheExpiration {:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60),
        LogLevel::Debug);
    Logger().Log("Fetching data...", LogLevel::Info);

    const char* outcome = "Fetch completed successfully!";
    try {
        // Cancellation and errors change just the logged line. The task still ends normally, and
        // FetchComplete takes the real outcome from LastFetch.
        co_await TheClient().Fetch(cacheExpiration);
    } catch (const Engine::OperationCancelled&) {
        outcome = "Fetch canceled.";
    } catch (const std::exception&) {
        outcome = "Fetch encountered an error.";
    }
    Logger().Log(outcome, LogLevel::Info);
}

Task<FetchResult> FirebaseService::FetchComplete() {
    using Info = Client::FetchInfo;
    const Info info = TheClient().LastFetch();
    if (info.status == Info::Status::Success) {
        // The fetch has succeeded all the same, and what was active before still serves.
        try {
            co_await TheClient().Activate();
        } catch (const std::exception& error) {
            Logger().Log(error.what(), LogLevel::Warn);
        }
        Logger().Log("Remote data loaded and ready (last fetch time " + DateText(info.fetchTime) + ").",
                     LogLevel::Info);
        for (const std::string& key : TheClient().Keys()) {
            const Client::Value value = TheClient().GetValue(key);
            LogValue(Engine::EnumName(value.source), key, value.text);
        }
        co_return FetchResult::Success;
    }

    // From here on the result is Failure, a pending fetch included. The branches choose what is
    // logged, and a failure with some other reason logs nothing.
    if (info.status == Info::Status::Pending) {
        Logger().Log("Latest Fetch call still pending.", LogLevel::Info);
    } else if (info.reason == Info::Reason::Throttled) {
        Logger().Log("Fetch throttled until " + DateText(info.throttledUntil), LogLevel::Info);
    } else if (info.reason == Info::Reason::Error) {
        Logger().Log("Fetch failed for unknown reason", LogLevel::Info);
    }
    co_return FetchResult::Failure;
}

// Firebase answers StaticValue for a key that has neither a remote value nor a default, so None
// tells the caller that the text was not configured.
ConfigValue FirebaseService::OnGetConfigValue(const std::string& key) {
    auto [text, source] = TheClient().GetValue(key);
    switch (source) {
        case Client::Source::StaticValue:
            return {std::move(text), ValueSource::None};
        case Client::Source::RemoteValue:
            return {std::move(text), ValueSource::Remote};
        case Client::Source::DefaultValue:
            return {std::move(text), ValueSource::Local};
    }
    throw std::out_of_range("source");
}

}  // namespace Zelkor::RemoteConfig::Service
