/*
 * Starts the framework's registration, and makes the shared context wrapper when it is first asked
 * for.
 */
#include "Zelkor/Core/StartupUtil.h"

#include "Zelkor/Core/Zel.h"

namespace Zelkor::Core::StartupUtil {

void Install() {
    Zel::Log("Zelkor Install", Log::LogLevel::Info);
    Zel::ZelContainer().AutoRegister();
}

ContextWrapper& Instance() {
    static ContextWrapper wrapper;
    return wrapper;
}

}  // namespace Zelkor::Core::StartupUtil
