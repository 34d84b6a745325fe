// The sound device and its voices. While it is closed, which it is at first, every call is silent. Main thread only.
#pragma once

#include "Engine/Core/Connection.h"

namespace Engine {

class AudioSource;

namespace Mixer {

// Opens the device for as long as the connection lives. That is empty when there is no device, which is no error.
// While the window is in the background the device is closed, so that the process idles: the loops that were playing
// go on when the window is back, and other sounds end. In the meantime nothing is audible.
Connection Open();

// Takes a voice for the source's clip: a free one, or else that of the least important sound if that is no more
// important than this one. False when it gets none.
bool Play(const AudioSource& source);
void Stop(const AudioSource& source);
// Whether the source still has its voice.
bool IsAudible(const AudioSource& source);

inline constexpr int VoiceCount = 32;

}  // namespace Mixer
}  // namespace Engine
