/*
 * Loads a WAV file as a clip that keeps the file's bytes, and decodes it once to check it and
 * measure its length.
 */
#include "Engine/Audio/AudioClip.h"

#include <atomic>

#include <SDL.h>

#include "Engine/Assets/Assets.h"

namespace Engine {
namespace {

std::atomic<int> lastId = 0;

float MeasureSeconds(const std::string& name, const std::string& wave) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1, &format, &samples, &bytes)) {
        throw AssetError(name + ".wav", "", SDL_GetError());
    }
    SDL_FreeWAV(samples);
    // A frame is one sample for each channel: 16-bit stereo takes 4 bytes, so 176400 bytes at
    // 44100 Hz last one second.
    const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    return static_cast<float>(bytes / frameBytes) / static_cast<float>(format.freq);
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name) {
    return std::make_shared<const AudioClip>(name, Assets::ReadFile(name + ".wav"));
}

// `_length` is declared after `_wave` and reads that, since `wave` has been moved from.
AudioClip::AudioClip(const std::string& name, std::string wave)
    : _name(name.substr(name.rfind('/') + 1)),
      _wave(std::move(wave)),
      _id(++lastId),
      _length(MeasureSeconds(name, _wave)) {}

}  // namespace Engine
