/*
 * Passes the game's vibrations to the device and logs the pulses. Only VibrateOneShot asks for the
 * player's setting; Haptic and StopVibrate act without it.
 */
#include "Scripts/Util/VibrateUtil.h"

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/SettingConfig.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Util::VibrateUtil {
namespace {

namespace Vibrator = Foundation::Kit::Vibrate::Vibrator;

constexpr float VibrateTime = 0.05f;   // Seconds.
constexpr int VibrateAmplitude = 130;  // From 1 to 255.

}  // namespace

void VibrateOneShot() {
    if (!Data::GameArchives::GetConfig<Data::GameConfigs::SettingConfig>().VibrateEnable()) return;
    // 0.05 seconds become 50 milliseconds. The cast drops fractions, so a time under 0.001 would
    // become 0.
    constexpr auto Milliseconds = static_cast<std::int64_t>(VibrateTime * 1000);
    Vibrator::Android().VibrateOneShot(Milliseconds, VibrateAmplitude);
    LogUtils::ToolLog(fmt::format("调用了安卓振动，时长为【{}】，振幅为【{}】", Milliseconds, VibrateAmplitude));
}

void Haptic(Vibrator::HapticMode mode) {
    const bool done = Vibrator::Haptic(mode);
    // Written after a failure too; the value at the end of the line tells the two apart.
    LogUtils::ToolLog("触摸反馈调用成功:" + Engine::Strings::ToText(done));
}

void StopVibrate() {
    Vibrator::Android().Cancel();
}

}  // namespace Quillmere::Scripts::Util::VibrateUtil
