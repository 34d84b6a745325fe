#include "VeltraMediation/Core/Debugger/MediationDebugger.h"

#include "Engine/Core/Workers.h"
#include "VeltraMediation/Core/BaseMediation.h"

namespace VeltraMediation::Core::MediationDebugger {

Engine::Task<std::optional<std::string>> GetPhoneMonitorConfigAsync() {
    return Engine::Workers::Run([] { return Engine::Files().ReadIfExists(BaseMediation::PhoneMonitorConfigFilePath()); });
}

}  // namespace VeltraMediation::Core::MediationDebugger
