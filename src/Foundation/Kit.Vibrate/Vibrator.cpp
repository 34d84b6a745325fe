#include "Foundation/Kit.Vibrate/Vibrator.h"

#include "Device/Java.h"

namespace Foundation::Kit::Vibrate {
namespace {

const Device::Java::Class& Client() {
    static const auto& client = *new Device::Java::Class("com.veltra3d.vibration.VibrateClient");
    return client;
}

}  // namespace

bool AndroidVibrator::VibrateOneShot(std::int64_t millionSeconds, int amplitude) const {
    return Client().CallStatic<bool>("VibrateOneShot", millionSeconds, amplitude);
}

bool AndroidVibrator::Haptic(int modeValue) const {
    return Client().CallStatic<bool>("HapticFeedback", modeValue);
}

void AndroidVibrator::Cancel() const {
    Client().CallStatic("Cancel");
}

const AndroidVibrator& Vibrator::Android() {
    static constexpr AndroidVibrator android;
    return android;
}

bool Vibrator::Haptic(HapticMode mode) {
    return Android().Haptic(static_cast<int>(mode));
}

}  // namespace Foundation::Kit::Vibrate
