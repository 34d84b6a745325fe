#include "Zelkor/Core/Zel.h"

#include "Engine/Core/Application.h"
#include "Zelkor/Core/Setting/Settings.h"

namespace Zelkor::Core::Zel {

Core::ZelContainer& ZelContainer() {
    static auto& container = *new Core::ZelContainer;
    return container;
}

bool IsInnerDebug() {
    return Engine::Application::Info().identifier.ends_with("inner");
}

Core::Log::AreaLogger Logger() {
    // Assets belong to the main thread, and a failed look-up may be logged from any.
    static std::atomic mask = Core::Log::LogLevel::None;
    if (Engine::SyncContext::IsMainThread()) {
        mask = Setting::MaskOf(Setting::SerializeSetting::LoadSetting<Setting::CoreSetting>());
    }
    return {"ZEL_CORE", mask};
}

void Log(std::string_view log, Core::Log::LogLevel level) {
    Logger().Log(log, level);
}

}  // namespace Zelkor::Core::Zel
