// The game's vibrations. Main thread only.
#pragma once

#include "Foundation/Kit.Vibrate/Vibrator.h"

namespace Quillmere::Scripts::Util::VibrateUtil {

// The short buzz of a completed bolt, unless the player has switched vibration off.
void VibrateOneShot();
// One pulse, whatever that switch says.
void Haptic(Foundation::Kit::Vibrate::Vibrator::HapticMode mode);
void StopVibrate();

}  // namespace Quillmere::Scripts::Util::VibrateUtil
