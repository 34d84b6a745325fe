/*
 * Starts the analytics services and routes events and user properties to them. Startup loads the
 * user profile, starts the network watcher, creates and initializes the services, queues the
 * profile's properties and then sets the status that lets calls through. Each send passes through
 * WhenReady, which runs it at once or holds it until startup ends. An event is then checked
 * against its time window, given network and time parameters, offered to the services its filter
 * admits, and announced to listeners.
 */
#include "Zelkor/Analysis/Module/AnalysisModule.h"

#include "Zelkor/Analysis/ICE/UserProfile.h"
#include "Zelkor/Analysis/Log/AnalysisLogger.h"
#include "Zelkor/Analysis/Module/PeriodCondition.h"
#include "Zelkor/Analysis/Service/AdjustService.h"
#include "Zelkor/Analysis/Service/FacebookService.h"
#include "Zelkor/Analysis/Service/FirebaseService.h"
#include "Zelkor/Analysis/Service/NetworkWatcher.h"
#include "Zelkor/Core/Utils/TimeUtil.h"

namespace Zelkor::Analysis::Module {
namespace {

namespace NetworkWatcher = Service::Plugins::BI::NetworkWatcher;
using Core::ModuleStatus;
using Service::IAnalysisService;

// Adds its filter to each call and leaves the rest to the module. It holds the module by
// reference, so it must not outlive it.
class DynamicCondition final : public ICondition {
public:
    DynamicCondition(AnalysisModule& module, ConditionFilter filter) : _module(module), _filter(std::move(filter)) {}

    void SendEvent(std::string eventName, bool isSensitivity, EventParameters parameters) override {
        _module.SendEvent(_filter, {std::move(eventName), isSensitivity, std::move(parameters)});
    }
    void SetUserProperty(std::string key, std::string value) override {
        _module.SetUserProperty(_filter, PropertyInfo{std::move(key), std::move(value)});
    }

private:
    AnalysisModule& _module;
    ConditionFilter _filter;
};

}  // namespace

AnalysisModule::AnalysisModule() : _setting(Core::Setting::SerializeSetting::LoadSetting<Setting::AnalysisSetting>()) {
    if (!_setting) throw Engine::AssetError("resources/Settings/AnalysisSetting.json", "", "no such asset");
    // Entries that are not windows are left out, so their events have no time limit. When a key is
    // repeated, the last window counts.
    for (const Setting::ConfigKeyValue& window : _setting->PeriodicReportConfiguration) {
        if (window.IsWindow()) _filterEntries[window.Key] = window;
    }
}

const Core::Log::ILogger& AnalysisModule::Logger() const {
    return Log::AnalysisLogger::Instance();
}

Engine::Task<> AnalysisModule::Start() {
    try {
        // Comes first because windows can be counted from the profile's dates, which without a
        // profile read as -1.
        co_await ICE::UserProfile::Initialize();
        // An error in the watcher is logged here and does not make the whole startup fail.
        Engine::LogExceptions(NetworkWatcher::StartWatch);
        StartServices();
        // The status is not Initialized yet, so these properties wait in WhenReady and go out
        // after the next step.
        ICE::IncidentalCoreEventClient::StartAnalysis(*this);
        SetStatus(ModuleStatus::Initialized);
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
        SetStatus(ModuleStatus::InitializeFailed);
    }
}

void AnalysisModule::StartServices() {
    _services.push_back(std::make_unique<Service::FacebookMetaReferrerService>(_setting->FacebookSetting));
    _services.push_back(std::make_unique<Service::FacebookService>(_setting->FacebookSetting));
    _services.push_back(std::make_unique<Service::FirebaseService>(_setting->FirebaseSetting));
    _services.push_back(std::make_unique<Service::AdjustService>(_setting->AdjustSetting));

    // Subscribed before any Init, so that a campaign reported during Init is not missed.
    ForEachService<Service::ICampaignSource>(
        [this](Service::ICampaignSource& source) { source.CampaignEvent += {this, &AnalysisModule::RecordCampaign}; });
    for (const auto& service : _services) service->Init(*this);
}

// The call may run long after the caller has returned, so it must own what it uses and not hold
// references to the caller's locals.
void AnalysisModule::WhenReady(std::function<void()> call) {
    if (InitSucceed()) return Engine::LogExceptions(call);
    InitTask().Then([this, call = std::move(call)] {
        // InitTask can also end in failure, in which case the call is dropped.
        if (InitSucceed()) call();
    });
}

void AnalysisModule::SendEvent(std::string eventName, bool isSensitivity, EventParameters parameters) {
    SendEvent(nullptr, {std::move(eventName), isSensitivity, std::move(parameters)});
}

void AnalysisModule::SetUserProperty(std::string key, std::string value) {
    SetUserProperty(nullptr, PropertyInfo{std::move(key), std::move(value)});
}

void AnalysisModule::SendEvent(ConditionFilter filter, EventInfo event) {
    WhenReady([this, filter = std::move(filter), event = std::move(event)]() mutable {
        const auto window = _filterEntries.find(event.EventName);
        // A closed window drops the event entirely: neither the services nor the OnSendEvent
        // listeners see it.
        if (window != _filterEntries.end() && !PeriodCondition::Test(window->second)) return;

        // Added on delivery, so an event held back during startup carries the network state and
        // time of its release.
        event.Parameters.emplace_back("lib_net_status", NetworkWatcher::GetNetwork());
        event.Parameters.emplace_back("lib_event_timestamp", Core::Utils::TimeUtil::TimeMilliseconds());
        ForEachService<IAnalysisService>([&](IAnalysisService& service) {
            if (!filter || filter(service.Platform())) service.OnSendEvent(event);
        });
        // Raised once per event, whatever the filter admitted.
        OnSendEvent(*this, event);
    });
}

void AnalysisModule::SetUserProperty(ConditionFilter filter, PropertyInfo property) {
    WhenReady([this, filter = std::move(filter), property = std::move(property)] {
        ForEachService<IAnalysisService>([&](IAnalysisService& service) {
            if (!filter || filter(service.Platform())) service.OnSetUserProperty(property);
        });
        OnSetUserProperty(*this, property);
    });
}

// A null filter admits every service, which is what the module itself does, so no wrapper is made.
std::shared_ptr<ICondition> AnalysisModule::CreateCondition(ConditionFilter filter) {
    if (!filter) return shared_from_this();
    return std::make_shared<DynamicCondition>(*this, std::move(filter));
}

}  // namespace Zelkor::Analysis::Module
