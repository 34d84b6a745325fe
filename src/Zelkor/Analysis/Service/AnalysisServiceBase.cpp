/*
 * Stands between the module and a derived service's Deliver. A record that comes before
 * initialization has succeeded is logged and offered to Hold. When SetStatus reports success,
 * OnInitSucceed sends the queues back through the same two methods, which now get past the status
 * check; a failure empties the queues instead. Both reactions are marshalled, as SetStatus may be
 * called from another thread.
 */
#include "Zelkor/Analysis/Service/AnalysisServiceBase.h"

#include <fmt/format.h>

#include "Zelkor/Core/Utils/SyncContextUtil.h"

namespace Zelkor::Analysis::Service {

using Core::ServiceStatus;
using Core::Log::LogLevel;
using Core::Utils::SyncContextUtil::ThreadMarshaling;

void AnalysisServiceBase::OnSendEvent(const EventInfo& event) {
    if (!InitSucceed()) {
        LogHeld("EVENT_NO_SEND", event.EventName, "event", 16);
        return Hold(_eventWaitQueue, event);
    }
    // Consent is asked only past the status check. A sensitive event held while consent was
    // refused is therefore still sent if the player has agreed by the time of the flush.
    if (event.IsSensitivity && Module->PrivacyIsRefused()) {
        return Logger().Log(fmt::format("{:<16} : {} => User disagrees with privacy", "EVENT_NO_SEND", event.EventName),
                            LogLevel::Warn);
    }

    // The full text is built only when Info lines are wanted.
    if (Overlaps(Logger().LogLevel, LogLevel::Info)) {
        Logger().Log(fmt::format("{:<16} : {}", "EVENT_SEND", event.ToString()), LogLevel::Info);
    }
    Device::Parameters parameters;
    parameters.reserve(event.Parameters.size());
    for (const auto& [key, value] : event.Parameters) parameters.push_back({key, value});
    Deliver(event.EventName, parameters);
}

void AnalysisServiceBase::OnSetUserProperty(const PropertyInfo& property) {
    if (!InitSucceed()) {
        LogHeld("USER_PROPERTY_NO_SET", property.Key, "user property");
        return Hold(_propertyWaitQueue, property);
    }
    LogSet("USER_PROPERTY_SET", property.Key, property.Value);
    Deliver(property);
}

void AnalysisServiceBase::SetStatus(ServiceStatus status) {
    // The base call comes first: OnInitSucceed resends through methods that test InitSucceed, and
    // they would turn the records back if the new status were not yet in place.
    ServiceBase::SetStatus(status);
    Logger().Log("Init : " + Engine::EnumName(status), LogLevel::Info);
    if (status == ServiceStatus::Initialized) ThreadMarshaling([this] { OnInitSucceed(); });
    if (status == ServiceStatus::InitializeFailed) ThreadMarshaling([this] { OnInitFailed(); });
}

void AnalysisServiceBase::OnInitSucceed() {
    Flush(_propertyWaitQueue, [this](const PropertyInfo& property) { OnSetUserProperty(property); });
    Flush(_eventWaitQueue, [this](const EventInfo& event) { OnSendEvent(event); });
}

void AnalysisServiceBase::OnInitFailed() {
    _propertyWaitQueue = {};
    _eventWaitQueue = {};
}

void AnalysisServiceBase::LogSet(std::string_view what, std::string_view key,
                                 std::optional<std::string_view> value) const {
    // Without a value the arrow goes too: key "level" with value "12" ends in "level => 12",
    // without one in "level".
    Logger().Log(fmt::format("{:<20} : {}{}{}", what, key, value ? " => " : "", value.value_or("")), LogLevel::Info);
}

void AnalysisServiceBase::LogHeld(std::string_view what, std::string_view key, std::string_view noun, int width) const {
    // The inner braces take the width from the argument: at 16, the 13 characters of
    // "EVENT_NO_SEND" get three spaces and line up with the EVENT_SEND lines.
    Logger().Log(
        fmt::format("{:<{}} : {} => The {} has been added to the waiting queue and will be sent after initialization",
                    what, width, key, noun),
        LogLevel::Warn);
}

}  // namespace Zelkor::Analysis::Service
