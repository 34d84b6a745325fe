// The time windows that some events are limited to. Main thread only.
#pragma once

#include "Zelkor/Analysis/Setting/AnalysisSetting.h"

namespace Zelkor::Analysis::Module::PeriodCondition {

// Whether the window is still open.
bool Test(const Setting::ConfigKeyValue& window);
// Unix milliseconds. Asking for an event's FirstSendTime for the first time stores the present moment.
std::int64_t GetTimestampByTickType(Setting::TickType type, const std::string& eventName);

}  // namespace Zelkor::Analysis::Module::PeriodCondition
