// One run of the service framework with both extensions, over the stand-ins.
#pragma once

#include <fmt/format.h>

#include "VeltraMediation/Core/OrbelleMediation.h"
#include "Zelkor/Extension/CoreEvent/CoreEventReporter.h"
#include "Zelkor/Extension/UserValueEvent/UserValueEventReporter.h"
#include "Zelkor/Fixture.h"

namespace Testing {

class Launch {
public:
    using ADStyle = VeltraMediation::Core::ADStyle;
    using IAnalysis = Zelkor::Analysis::IAnalysis;

    // Used with an empty remote config, this makes a run depend on what an earlier one stored.
    static constexpr auto FailedFetch = R"({"remoteFetch": {"outcome": "Fail"}})";

    // Returns a second after the start, when the fetch has ended unless `deviceJson` says otherwise.
    explicit Launch(const std::map<std::string, std::string>& remoteConfig, std::string_view deviceJson = "{}") {
        using namespace Zelkor::Extension;
        auto device = Engine::Json::parse(deviceJson);
        // Replaces any remoteConfig in deviceJson. The conditions are JSON text held as a string,
        // so dump escapes them once more.
        device["remoteConfig"] = remoteConfig;
        StandIns::Install(device.dump());

        auto registry = Zelkor::StandardRegistry();
        registry.AddSetting<UserValueEvent::UserValueEventSetting>();
        registry.AddSetting<CoreEvent::CoreEventSetting>();
        registry.AddExtension<UserValueEvent::UserValueEventReporter>();
        registry.AddExtension<CoreEvent::CoreEventReporter>();
        Zelkor::Core::Zel::ZelContainer().UseRegistry(std::move(registry));
        UserValueEvent::MinuteTicker::Init();
        CoreEvent::MinuteTicker::Init();
        Zelkor::Core::StartupUtil::Install();
        // Needs the services that the container now holds, and must come before the first second
        // runs, or values released at the start would be missed.
        Listen();
        RunSeconds(1);
    }

    static IAnalysis& Analysis() { return Zelkor::Core::Zel::Require<IAnalysis>(); }

    // The test's own events are left out of what Take gives.
    void Send(const std::string& name, int times = 1) {
        while (times-- > 0) Analysis().SendEvent(name, false, {{"own", 1}});
    }

    // The amount is in millionths: 500'000 adds 0.5 to a revenue sum.
    void Earn(std::int64_t micros, int networkId = 7, ADStyle style = ADStyle::Interstitial) {
        VeltraMediation::Core::OrbelleMediation::Instance().UacEvent(style, networkId, {micros, "EUR"});
    }

    // Sets the date, and runs on past a minute check.
    static void CheckAt(double hours) {
        SetHours(hours);
        RunSeconds(60);
    }
    static void SetHours(double hours) {
        // Hours count from StartTime, not from the present moment. Rounding keeps a product that
        // falls just short of a whole second, as fractions like 1.99 may give, from losing that
        // second.
        Engine::Clock::UseVirtual(StartTime + std::chrono::seconds(std::llround(hours * 3600)));
    }

    // The events and attribution tokens since the last call.
    std::vector<std::string> Take() { return std::exchange(_sent, {}); }

    static std::string File(const std::string& name) { return Engine::Files().ReadAll(DataFolder() / name); }

private:
    void Listen() {
        using namespace Zelkor::Analysis;
        Analysis().OnSendEvent += [this](IAnalysis&, EventInfo event) {
            // The event is the handler's own copy, so erasing here changes nothing for other
            // listeners. It must come before the check below, which expects the sender's first
            // parameter at index 0.
            std::erase_if(event.Parameters, [](const EventParameter& p) { return p.Key.starts_with("lib_"); });
            const bool own = !event.Parameters.empty() && event.Parameters[0].Key == "own";
            if (!own && event.EventName != "analysis_referrer") _sent.push_back(event.ToString());
        };
        // Tokens join the same list as the events, so Take also shows that a token follows its
        // event.
        auto& attribution = Zelkor::Core::Zel::Require<IAttribution>();
        attribution.OnTrackEvent += [this](IAttribution&, const EventToken& event) { _sent.push_back(event.Token); };
        attribution.OnTrackRevenueEvent += [this](IAttribution&, const RevenueEvent& event) {
            _sent.push_back(fmt::format("{} {} {}", event.EventToken, event.Value, event.Currency));
        };
    }

    std::vector<std::string> _sent;
};

}  // namespace Testing
