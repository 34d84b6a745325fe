/*
 * Ties the debug components and ModelSetGray to strings equal to their class names, so renaming a
 * class does not change its registered name unless the string is changed too.
 */
#include "Scripts/Components.h"

#include "Scripts/Util/DebugView/DebugView.h"
#include "Scripts/Util/ModelSetGray.h"

namespace Quillmere::Scripts {

void RegisterUtilComponents() {
    RegisterComponent<DebugButton>("DebugButton");
    RegisterComponent<DebugConsole>("DebugConsole");
    RegisterComponent<DebugInputPanel>("DebugInputPanel");
    RegisterComponent<DebugView>("DebugView");
    RegisterComponent<InitDebug>("InitDebug");
    RegisterComponent<ModelSetGray>("ModelSetGray");
}

}  // namespace Quillmere::Scripts
