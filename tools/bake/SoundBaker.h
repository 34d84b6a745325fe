// NAME.sound.json becomes NAME.wav: mono, 16 bits. The same source always gives the same samples.
#pragma once

#include <vector>

#include "bake/Baker.h"
#include "bake/Sound.h"

namespace Bake {

inline constexpr int SampleRate = 44100;

// From -1 to 1, scaled to the sound's peak. Empty for a sound that is silent.
std::vector<double> Synthesise(const Sound& sound);

void BakeSound(Job& job);

}  // namespace Bake
