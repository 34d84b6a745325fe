// The experiment library's lines in the engine log. Main thread only.
#pragma once

#include <string_view>

namespace Foundation::Experiment::Logger {

// Off at first. While it is off, errors are dropped too.
void SetDebugLog(bool on);

void I(std::string_view message);
void W(std::string_view message);
void E(std::string_view message);

}  // namespace Foundation::Experiment::Logger
