// The base of the services that carry events and user properties. Main thread only, but for SetStatus.
#pragma once

#include <vector>

#include "Device/Parameter.h"
#include "Engine/Core/Log.h"
#include "Zelkor/Analysis/Service/Interfaces.h"

namespace Zelkor::Analysis::Service {

// Holds back what arrives while its SDK starts, and then sends it: properties first, events after. A sensitive event
// is dropped if consent is refused at the moment of sending. A service that is disabled or has failed keeps nothing.
class AnalysisServiceBase : public Core::ServiceBase<IAnalysisModule>, public IAnalysisService {
public:
    void OnSendEvent(const EventInfo& event) final;
    void OnSetUserProperty(const PropertyInfo& property) final;

protected:
    using ServiceBase::ServiceBase;

    void SetStatus(Core::ServiceStatus status) override;
    virtual void OnInitSucceed();
    virtual void OnInitFailed();

    virtual void Deliver(const std::string& eventName, const Device::Parameters& parameters) = 0;
    virtual void Deliver(const PropertyInfo& property) = 0;

    template <class T>
    void Hold(std::vector<T>& queue, const T& record) const {
        if (IsEnabled() && CurrentStatus() == Core::ServiceStatus::Uninitialized) queue.push_back(record);
    }
    // One record's failure does not strand the rest.
    template <class T>
    static void Flush(std::vector<T>& queue, auto send) {
        for (const T& record : std::exchange(queue, {})) Engine::LogExceptions([&] { send(record); });
    }

    // The lines "WHAT : key => value" at Info, and "WHAT : key => why not" at Warn.
    void LogSet(std::string_view what, std::string_view key, std::optional<std::string_view> value) const;
    void LogHeld(std::string_view what, std::string_view key, std::string_view noun, int width = 20) const;

private:
    std::vector<EventInfo> _eventWaitQueue;
    std::vector<PropertyInfo> _propertyWaitQueue;
};

}  // namespace Zelkor::Analysis::Service
