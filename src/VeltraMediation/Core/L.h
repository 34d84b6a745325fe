// The SDK's log, silent unless its debug flag is on or a command has forced it on. Any thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "VeltraMediation/Core/Forward.h"
#include "VeltraMediation/Core/GameTime.h"
#include "VeltraMediation/Core/Types.h"

namespace Foundation::IO {
class ILogger;
}

namespace VeltraMediation::Core {

namespace L {

bool ShowLog();
// For good, unless the debug flag is what shows the log now.
void ForceShowLog();

// The text is written as it is.
void D(std::string_view text);
void I(std::string_view text);
void W(std::string_view text);
void E(std::string_view text);

// One line for a step in an ad's life. Any pointer may be null; a value of 0 stands for the unit's eCPM.
void Do(std::string_view action, std::string_view behavior, const RequestParameter* reqParam,
        const AdParameter* adParam, double value = 0, const AdValue* adValue = nullptr,
        const IAdErrorClient* errorClient = nullptr);

// For lines under a tag of the caller's own. It is never silent.
const Foundation::IO::ILogger& Logger();

}  // namespace L

// Traces that need the debug flag itself: a forced log does not show them.
namespace FunctionLogUtil {

void LogTriggerCallback(ADStyle style, std::string_view scene, bool success, std::int64_t triggerTime,
                        const IAdErrorClient* error);
void LogTriggerCallbackFromFocus(ADStyle style, std::string_view scene);

}  // namespace FunctionLogUtil
}  // namespace VeltraMediation::Core
