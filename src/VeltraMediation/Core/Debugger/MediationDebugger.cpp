/*
 * Gathers the SDK's state and its configurations for developers, and passes their overrides on to
 * the log and the ad monitor. The built-in configuration comes from the app's resources, the
 * cached and monitor ones from files. Each is read afresh on every request, so the report shows
 * what is stored now, which may differ from what was loaded earlier.
 */
#include "VeltraMediation/Core/Debugger/MediationDebugger.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Workers.h"
#include "Foundation/Archive/Record.h"
#include "VeltraMediation/Core/Debugger/AdMonitorHelper.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/OrbelleMediation.h"

namespace VeltraMediation::Core::MediationDebugger {
namespace {

using Foundation::Archive::ToJson;

std::optional<Response> ReadConfigFile(const Engine::Path& file) {
    // A missing file is read as blank text, for which Parse returns nothing, so missing and empty
    // files look alike.
    return Response::Parse(Engine::Files().ReadIfExists(file).value_or(""));
}

std::optional<Response> ReadBuiltInConfig() {
    const auto file = Engine::Resources::Load<Engine::TextAsset>(BaseMediation::ControllerFileName);
    return file ? Response::Parse(file->text) : std::nullopt;
}

}  // namespace

void ForceShowLog() {
    L::ForceShowLog();
}

void ChangeAdMonitorMode(AdMonitorMode monitorMode) {
    AdMonitorHelper::SetMode(monitorMode);
}

std::string ReadMediationConfig() {
    // An absent configuration stays in the report as null, so its key is still there.
    const Engine::Json adConfig = {
        {"default_", ToJson(ReadBuiltInConfig())},
        {"cached", ToJson(ReadConfigFile(BaseMediation::CacheFilePath()))},
        {"monitor", ToJson(GetPhoneMonitorConfig())},
        {"monitor_file_path", BaseMediation::PhoneMonitorConfigFilePath().string()},
    };
    return Engine::ToJsonText({
        {"log_on", L::ShowLog()},
        {"ads_app_id", OrbelleMediation::Instance().AppId()},
        {"ad_monitor_mode", ToJson(AdMonitorHelper::Mode())},
        {"version_code", OrbelleMediation::VersionCode},
        {"version_name", OrbelleMediation::VersionName},
        {"ad_config", adConfig},
    });
}

std::optional<Response> GetPhoneMonitorConfig() {
    return ReadConfigFile(BaseMediation::PhoneMonitorConfigFilePath());
}

Engine::Task<std::optional<std::string>> GetPhoneMonitorConfigAsync() {
    // The path is worked out here on the calling thread, and only the reading happens on the
    // worker. The text comes back unparsed, so malformed content doesn't throw a FormatError.
    return Engine::Workers::Run(
        [file = BaseMediation::PhoneMonitorConfigFilePath()] { return Engine::Files().ReadIfExists(file); });
}

}  // namespace VeltraMediation::Core::MediationDebugger
