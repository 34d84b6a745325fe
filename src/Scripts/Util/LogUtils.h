// The game's log channels, silent outside debug packages. Any thread, except where noted.
//
//     LogUtils::PanelLog(fmt::format("{} on enter begin", name));
#pragma once

#include <string>
#include <string_view>

#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Util {

enum class LogState { Normal, Close, NoTrace, FullTrace };
ENUM_NAMES(LogState, Normal, Close, NoTrace, FullTrace)

namespace LogUtils {

// In UTF-16 units. A longer text is written in numbered parts.
inline constexpr std::size_t MAX_LOG_LENGTH = 3072;

// Whether the channels write. Ask before building a costly text.
bool IsEnabled();

void InternalLog(std::string_view type, std::string_view content, std::string_view tag = {});

struct Channel {
    void operator()(std::string_view content, std::string_view tag = {}) const { InternalLog(category, content, tag); }

    std::string_view category;
};

inline constexpr Channel ApplicationLog{"Application"};
inline constexpr Channel AdLog{"Advertisement"};
inline constexpr Channel IAPLog{"InAppPurchase"};
inline constexpr Channel NotificationLog{"Notification"};
inline constexpr Channel LoadingLog{"Loading"};
inline constexpr Channel LanguageLog{"Language"};
inline constexpr Channel ToolLog{"Tool"};
inline constexpr Channel ExpLog{"Exp"};
inline constexpr Channel UIEventLog{"Event"};
inline constexpr Channel PanelLog{"Panel"};
inline constexpr Channel LayoutLog{"Layout"};
inline constexpr Channel AdaptionLog{"Adapt"};
inline constexpr Channel LevelLog{"Level"};
inline constexpr Channel GameLog{"Game"};
inline constexpr Channel HomeLog{"Home"};
inline constexpr Channel SceneLog{"Scene"};
inline constexpr Channel DataLog{"Data"};
inline constexpr Channel AudioLog{"Audio"};
inline constexpr Channel PropLog{"Prop"};
inline constexpr Channel TimeLog{"Time"};
inline constexpr Channel SolverLog{"Solve"};
inline constexpr Channel AnimLog{"Anim"};
inline constexpr Channel InputLog{"Input"};
inline constexpr Channel GuideLog{"Guide"};
inline constexpr Channel ParticleLog{"Particle"};

// A point as the channels write it: "(1.00, 2.50, 0.00)".
std::string PointText(Vec3 point);

// Adds how many flows hold the home scene's lock. Main thread.
void SceneModelLog(std::string_view content, std::string_view tag = {});

// The debug view's switch for the engine log. Main thread.
LogState State();
// Moves to the next state, and gives its name.
std::string SwitchLogState();

}  // namespace LogUtils

// Straight to the engine log, in every package.
namespace LogUtil {

void Log(const Object* source, std::string_view message);
void LogWarning(const Object* source, std::string_view message);
void LogError(const Object* source, std::string_view message);

}  // namespace LogUtil
}  // namespace Quillmere::Scripts::Util
