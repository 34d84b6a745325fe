// Something to send analytics to: all the services, or those that a filter admits. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "Zelkor/Analysis/EventParameter.h"
#include "Zelkor/Analysis/Service/Platform.h"

namespace Zelkor::Analysis {

// Sending reports nothing back, and may return before anything is delivered.
class ICondition {
public:
    // True admits the service of that platform.
    using ConditionFilter = std::function<bool(Service::Platform)>;

    virtual ~ICondition() = default;

    // A sensitive event is withheld while the player refuses consent.
    virtual void SendEvent(std::string eventName, bool isSensitivity, EventParameters parameters) = 0;
    virtual void SetUserProperty(std::string key, std::string value) = 0;
};

namespace AnalysisExtension {

// Sends an event that is not sensitive.
inline void SendEvent(ICondition& source, std::string eventName, EventParameters parameters = {}) {
    source.SendEvent(std::move(eventName), false, std::move(parameters));
}

}  // namespace AnalysisExtension
}  // namespace Zelkor::Analysis
