/*
 * Counts the analytics events that the conditions watch, and stores the record after each counted
 * one. Start waits for the fetch, binds the conditions to the record and only then connects the
 * lasting handlers, since RecordEvent and the minute tick both dereference `_record`, which is
 * empty until then. Names of events sent in the meantime are queued and replayed through the same
 * RecordEvent.
 */
#include "Zelkor/Extension/CoreEvent/CoreEventReporter.h"

#include "Zelkor/Extension/RemoteJson.h"
#include "Zelkor/RemoteConfig/IRemoteConfig.h"

namespace Zelkor::Extension::CoreEvent {

using Analysis::EventInfo;
using Analysis::IAnalysis;
using RemoteConfig::IRemoteConfig;
using RemoteConfig::RemoteSource;

Engine::Task<> CoreEventReporter::Start() {
    const auto analysis = Core::Zel::Resolve<IAnalysis>();

    // Both belong to this flow, so the queueing ends with it even when it fails.
    std::vector<std::string> queued;
    Engine::Connection queueing;
    if (analysis) {
        queueing = analysis->OnSendEvent.Connect(
            [&](IAnalysis&, const EventInfo& event) { queued.push_back(event.EventName); });
    }

    const auto fetch = co_await Core::Zel::Require<IRemoteConfig>().GetFetchResultAsync(RemoteSource::Firebase);
    const auto conditions = LoadConditions(fetch == RemoteConfig::FetchResult::Success);
    _record.emplace(_setting->CoreEventRecordStoragePath).Data()->Init(conditions);

    if (analysis) {
        // Has to end before the replay: a derived event sent by RecordEvent would otherwise be
        // pushed into `queued` while the loop walks it, and could invalidate its iterators.
        queueing = {};
        analysis->OnSendEvent += [this](IAnalysis&, const EventInfo& event) { RecordEvent(event.EventName); };
        for (const std::string& eventName : queued) RecordEvent(eventName);
    } else {
        CoreEventLogger::Error("IAnalysis 获取失败");
    }
    MinuteTicker::Instance().EveryMinuteEvent += {this, &CoreEventReporter::OnCheckEventReportTimeEvent};
}

std::vector<CoreEventCondition> CoreEventReporter::LoadConditions(bool fetched) const {
    Core::Storage::JsonStorage<CoreEventConditions> storage(_setting->CoreEventConditionsStoragePath);
    auto& conditions = storage.Data()->DataList;
    if (!fetched) return conditions;
    const auto value = Core::Zel::Require<IRemoteConfig>().GetValue(_setting->RemoteConfigKey, RemoteSource::Firebase);
    // An empty, null or malformed text leaves the stored list in force, whereas "[]" is a valid
    // list and replaces it with no conditions.
    if (auto remote =
            ParseRemoteOrLog<std::vector<CoreEventCondition>>(value.StringValue, CoreEventLogger::Instance())) {
        conditions = std::move(*remote);
        storage.Save();
    }
    return conditions;
}

void CoreEventReporter::RecordEvent(const std::string& eventName) {
    // Turns unwatched events away before Save, so that they cost no write.
    if (!_record->Data()->Contains(eventName)) return;
    _record->Data()->RecordEvent(eventName);
    _record->Save();
}

void CoreEventReporter::OnCheckEventReportTimeEvent() {
    if (_record->Data()->CheckReportTime()) _record->Save();
}

}  // namespace Zelkor::Extension::CoreEvent
