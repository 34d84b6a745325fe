/*
 * Writes the game's log lines to the engine log and steps that log through its trace settings. The
 * channels and SceneModelLog end in InternalLog, which is silent outside debug packages and cuts
 * up long texts. The LogUtil functions pass by that gate and write directly. The current state is
 * a plain variable without a lock, so State and SwitchLogState must stay on one thread.
 */
#include "Scripts/Util/LogUtils.h"

#include "Engine/Core/Log.h"
#include "Scripts/Data/Collections/Settings/GameSettings.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"

namespace Quillmere::Scripts::Util {
namespace {

LogState logState = LogState::Normal;

}  // namespace

bool LogUtils::IsEnabled() {
    return Data::Collections::GameSettings::IsDebugPackage();
}

std::string LogUtils::PointText(Vec3 point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

void LogUtils::InternalLog(std::string_view type, std::string_view content, std::string_view tag) {
    if (!IsEnabled()) return;
    const std::string label = tag.empty() ? "" : fmt::format("<{}>", tag);
    // The limit covers the content alone, without type and label. A text of 7000 units needs at
    // least three parts, numbered from 1, each with the type and label repeated.
    if (Strings::Utf16Length(content) <= MAX_LOG_LENGTH) {
        Log::Info(fmt::format("[{}]{}{}", type, label, content));
        return;
    }
    int number = 0;
    for (const std::string_view part : Strings::ChunkUtf16(content, MAX_LOG_LENGTH)) {
        Log::Info(fmt::format("[{}]Part{}:{}{}", type, ++number, label, part));
    }
}

void LogUtils::SceneModelLog(std::string_view content, std::string_view tag) {
    // InternalLog checks this too, but here it also saves formatting the text for nothing.
    if (!IsEnabled()) return;
    const int locks = Data::Collections::SceneModelSettings::SceneLockCount;
    InternalLog("SceneModel", fmt::format("{}\ncurrent lock is {}", content, locks), tag);
}

LogState LogUtils::State() {
    return logState;
}

std::string LogUtils::SwitchLogState() {
    // Steps in the order of the enum: Normal, Close, NoTrace, FullTrace, then Normal again. A
    // state added after FullTrace would not be reached unless this wrap moves with it.
    logState = logState == LogState::FullTrace ? LogState::Normal : LogState(static_cast<int>(logState) + 1);
    Log::SetEnabled(logState != LogState::Close);
    switch (logState) {
        case LogState::Normal:
            Log::SetStackTrace(LogType::Log, StackTrace::Short);
            break;
        case LogState::NoTrace:
            Log::SetStackTrace(LogType::Log, StackTrace::None);
            break;
        case LogState::FullTrace:
            Log::SetStackTrace(LogType::Log, StackTrace::Full);
            break;
        // With the log off the trace setting is left as it was; the next step, NoTrace, sets its
        // own.
        case LogState::Close:
            break;
    }
    return EnumName(logState);
}

void LogUtil::Log(const Object*, std::string_view message) {
    Engine::Log::Info(message);
}

void LogUtil::LogWarning(const Object*, std::string_view message) {
    Engine::Log::Warning(message);
}

void LogUtil::LogError(const Object*, std::string_view message) {
    Engine::Log::Error(message);
}

}  // namespace Quillmere::Scripts::Util
