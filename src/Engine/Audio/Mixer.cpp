#include "Engine/Audio/Mixer.h"

#include <algorithm>
#include <array>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"

namespace Engine::Mixer {
namespace {

constexpr int SampleRate = 44100;
// About 12 ms: a click is heard with the frame that shows it.
constexpr int BufferFrames = 512;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

struct Voice {
    std::uint64_t source = 0;
    int priority = 0;
    std::uint64_t order = 0;
};

struct Output {
    std::array<Voice, VoiceCount> voices;
    std::uint64_t started = 0;
    // Clips in the device's format, by id.
    std::map<int, Chunk> chunks;
    Connection pause;
};

Output* output = nullptr;

Mix_Chunk* ChunkOf(const AudioClip& clip) {
    auto found = output->chunks.find(clip.Id());
    if (found == output->chunks.end()) {
        SDL_RWops* wave = SDL_RWFromConstMem(clip.Wave().data(), static_cast<int>(clip.Wave().size()));
        found = output->chunks.emplace(clip.Id(), Chunk(Mix_LoadWAV_RW(wave, 1), Mix_FreeChunk)).first;
    }
    return found->second.get();
}

std::optional<int> VoiceOf(const AudioSource& source) {
    for (int voice = 0; output && voice < VoiceCount; ++voice) {
        if (output->voices[voice].source == source.Id() && Mix_Playing(voice)) return voice;
    }
    return std::nullopt;
}

std::optional<int> ChooseVoice(int priority) {
    for (int voice = 0; voice < VoiceCount; ++voice) {
        if (!Mix_Playing(voice)) return voice;
    }
    const auto weakest = std::ranges::min_element(
        output->voices, {}, [](const Voice& voice) { return std::pair(-voice.priority, voice.order); });
    if (weakest->priority < priority) return std::nullopt;
    return static_cast<int>(weakest - output->voices.begin());
}

void Close() {
    Mix_HaltChannel(-1);
    delete std::exchange(output, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

Connection Open() {
    if (output || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {};
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {};
    }
    Mix_AllocateChannels(VoiceCount);
    output = new Output;
    output->pause = Application::OnPause().Connect([](bool paused) { paused ? Mix_Pause(-1) : Mix_Resume(-1); });
    return Connection(Close);
}

bool Play(const AudioSource& source) {
    if (!output) return false;
    Stop(source);
    Mix_Chunk* chunk = ChunkOf(*source.clip);
    const auto voice = ChooseVoice(source.priority);
    if (!chunk || !voice) return false;
    output->voices[*voice] = {source.Id(), source.priority, ++output->started};
    Mix_Volume(*voice, static_cast<int>(std::clamp(source.volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    return Mix_PlayChannel(*voice, chunk, source.loop ? -1 : 0) >= 0;
}

void Stop(const AudioSource& source) {
    if (const auto voice = VoiceOf(source)) Mix_HaltChannel(*voice);
}

bool IsAudible(const AudioSource& source) {
    return VoiceOf(source).has_value();
}

}  // namespace Engine::Mixer
