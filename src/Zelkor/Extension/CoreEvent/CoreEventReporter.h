// The extension that counts analytics events and sends derived ones, as the remote configuration asks. Main thread
// only.
#pragma once

#include "Zelkor/Core/Module.h"
#include "Zelkor/Core/Storage/JsonStorage.h"
#include "Zelkor/Core/Zel.h"
#include "Zelkor/Extension/CoreEvent/CoreEventRecord.h"
#include "Zelkor/Extension/CoreEvent/CoreEventSetting.h"
#include "Zelkor/Extension/MinuteTicker.h"

namespace Zelkor::Extension::CoreEvent {

class CoreEventReporter final : public Core::IExtension {
public:
    const Core::Setting::ExtensionSetting* ExtensionSetting() const override { return _setting.get(); }
    // Events that are sent while the conditions are being fetched are counted afterwards.
    void Init() override { Start(); }

private:
    Engine::Task<> Start();
    // The fetched conditions, which are then stored; failing that, those of the run before.
    std::vector<CoreEventCondition> LoadConditions(bool fetched) const;
    void RecordEvent(const std::string& eventName);
    void OnCheckEventReportTimeEvent();

    std::shared_ptr<const CoreEventSetting> _setting = Core::Zel::ResolveSetting<CoreEventSetting>();
    std::optional<Core::Storage::JsonStorage<CoreEventRecord>> _record;
};

using MinuteTicker = BasicMinuteTicker<CoreEventReporter>;

}  // namespace Zelkor::Extension::CoreEvent
