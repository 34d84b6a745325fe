// The way of the SDK's events to analytics, where only Firebase gets them. Any thread.
#pragma once

#include <string>

#include "Zelkor/Analysis/EventParameter.h"

namespace VeltraMediation::Extension::Analytics::AnalysisModule {

// Neither throws: a failure is logged. The first sends the event as not sensitive.
void SendEvent(std::string eventName, Zelkor::Analysis::EventParameters parameters = {});
void SendEvent(std::string eventName, bool isSensitivity, Zelkor::Analysis::EventParameters parameters);

}  // namespace VeltraMediation::Extension::Analytics::AnalysisModule
