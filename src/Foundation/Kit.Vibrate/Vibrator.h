// Makes the phone vibrate. Calls run on the calling thread, and the Java bridge's exceptions reach the caller.
#pragma once

#include <cstdint>

namespace Foundation::Kit::Vibrate {

class AndroidVibrator {
public:
    // These two tell whether the phone did it.
    bool VibrateOneShot(std::int64_t millionSeconds, int amplitude) const;
    bool Haptic(int modeValue) const;
    void Cancel() const;
};

namespace Vibrator {

enum class HapticMode { Light, Medium, Heavy };

const AndroidVibrator& Android();
bool Haptic(HapticMode mode);

}  // namespace Vibrator
}  // namespace Foundation::Kit::Vibrate
