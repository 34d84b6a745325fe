/*
 * Plays the sources' clips through SDL_mixer, with one Voice record for each mixer channel under
 * the same index. The state hangs on `output`, which is null while the mixer is closed. Play gives
 * up the source's former voice, fetches the converted clip, chooses a voice, fills its record and
 * starts the channel from it. Suspend and Restore close and reopen the device around time in the
 * background, and the records carry the loops across.
 */
#include "Engine/Audio/Mixer.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Foreground.h"

namespace Engine::Mixer {
namespace {

constexpr int SampleRate = 44100;
// About 12 ms: a click is heard with the frame that shows it.
constexpr int BufferFrames = 512;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

struct Voice {
    // Stays set after the sound has ended, so a match says nothing until IsHeld confirms it.
    std::uint64_t source = 0;
    int priority = 0;
    // Grows with each start, so a smaller number means an older sound.
    std::uint64_t order = 0;
    // What it plays, for a loop to go on once the window is back.
    std::shared_ptr<const AudioClip> clip;
    int volume = MIX_MAX_VOLUME;
    bool loop = false;
};

struct Format {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;

    bool operator==(const Format&) const = default;
};

struct Output {
    std::array<Voice, VoiceCount> voices;
    std::uint64_t started = 0;
    // Clips in the device's format, by id.
    std::map<int, Chunk> chunks;
    Format format;
    // The device is closed while the window is in the background: open, even a paused one keeps a thread mixing. A
    // closed one takes no call about its channels.
    bool suspended = false;
    Connection pause, background;
};

Output* output = nullptr;

Mix_Chunk* ChunkOf(const AudioClip& clip) {
    auto found = output->chunks.find(clip.Id());
    if (found == output->chunks.end()) {
        SDL_RWops* wave = SDL_RWFromConstMem(clip.Wave().data(), static_cast<int>(clip.Wave().size()));
        // A clip that cannot be converted is stored as null, so it is not tried again while the
        // entry lasts.
        found = output->chunks.emplace(clip.Id(), Chunk(Mix_LoadWAV_RW(wave, 1), Mix_FreeChunk)).first;
    }
    return found->second.get();
}

// While suspended, a voice is held by the loop that will go on.
bool IsHeld(int voice) {
    return output->suspended ? output->voices[voice].clip != nullptr : Mix_Playing(voice) != 0;
}

std::optional<int> VoiceOf(const AudioSource& source) {
    for (int voice = 0; output && voice < VoiceCount; ++voice) {
        if (output->voices[voice].source == source.Id() && IsHeld(voice)) return voice;
    }
    return std::nullopt;
}

std::optional<int> ChooseVoice(int priority) {
    for (int voice = 0; voice < VoiceCount; ++voice) {
        if (!Mix_Playing(voice)) return voice;
    }
    // The smallest pair is the least important voice, and the oldest among equals. Of priorities
    // 128, 200 started fifth and 200 started third, the last wins with (-200, 3).
    const auto weakest = std::ranges::min_element(
        output->voices, {}, [](const Voice& voice) { return std::pair(-voice.priority, voice.order); });
    // An equal priority takes the voice over. Against a weakest voice of 128, a newcomer of 200 is
    // refused and one of 128 gets in.
    if (weakest->priority < priority) return std::nullopt;
    return static_cast<int>(weakest - output->voices.begin());
}

std::optional<Format> OpenDevice() {
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferFrames) != 0) return std::nullopt;
    Mix_AllocateChannels(VoiceCount);
    Format format;
    // The device may have settled on something other than what was asked for, and clips are
    // converted to what it really uses.
    Mix_QuerySpec(&format.frequency, &format.format, &format.channels);
    return format;
}

bool Start(int voice, Mix_Chunk* chunk) {
    // Volume belongs to the channel and would otherwise remain from the sound before. The voice's
    // record must therefore be filled before this call.
    Mix_Volume(voice, output->voices[voice].volume);
    return Mix_PlayChannel(voice, chunk, output->voices[voice].loop ? -1 : 0) >= 0;
}

// What was cut short stays so; the loops start again.
void Suspend() {
    if (output->suspended) return;
    for (int voice = 0; voice < VoiceCount; ++voice) {
        // Has to be asked before the channels are halted, as afterwards none is playing. A clip
        // left in its record is what marks a loop for Restore.
        if (!Mix_Playing(voice) || !output->voices[voice].loop) output->voices[voice].clip.reset();
    }
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    output->suspended = true;
}

void Restore() {
    if (!output->suspended) return;
    const auto format = OpenDevice();
    // Still suspended if the device does not open, so the next return to the foreground tries
    // again.
    if (!format) return;
    output->suspended = false;
    // The chunks hold samples converted for the old device and would sound wrong in another
    // format.
    if (*format != output->format) output->chunks.clear();
    output->format = *format;
    for (int voice = 0; voice < VoiceCount; ++voice) {
        if (const auto clip = output->voices[voice].clip) Start(voice, ChunkOf(*clip));
    }
    // Loops just started would otherwise be heard while the application is paused.
    if (Application::IsPaused()) Mix_Pause(-1);
}

void Close() {
    if (!output->suspended) Mix_HaltChannel(-1);
    // Frees the chunks, so the channels that play them are halted first. `output` is already null
    // while the old state is destroyed.
    delete std::exchange(output, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

Connection Open() {
    if (output || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {};
    const auto format = OpenDevice();
    if (!format) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {};
    }
    output = new Output;
    output->format = *format;
    output->pause = Application::OnPause().Connect([](bool paused) {
        // There are no channels to pause now. Restore asks for the pause state itself.
        if (output->suspended) return;
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
    });
    output->background = Foreground::OnBackground().Connect([](bool away) { away ? Suspend() : Restore(); });
    return Connection(Close);
}

bool Play(const AudioSource& source) {
    if (!output || output->suspended) return false;
    // Comes before the choice of a voice, so a restart can reuse the source's own channel and does
    // not sound twice. The source must have a clip by now, which AudioSource::Play checks.
    Stop(source);
    Mix_Chunk* chunk = ChunkOf(*source.clip);
    const auto voice = ChooseVoice(source.priority);
    if (!chunk || !voice) return false;
    // 0.5 becomes 64 of SDL_mixer's 128, and values outside 0 to 1 are clamped.
    const int volume = static_cast<int>(std::clamp(source.volume, 0.f, 1.f) * MIX_MAX_VOLUME);
    // Overwrites the record of a sound that gives way, so its source no longer finds a voice here.
    output->voices[*voice] = {source.Id(), source.priority, ++output->started, source.clip, volume, source.loop};
    return Start(*voice, chunk);
}

void Stop(const AudioSource& source) {
    const auto voice = VoiceOf(source);
    if (!voice) return;
    // While suspended, this alone stops a loop: without a clip, Restore passes the voice by.
    output->voices[*voice].clip.reset();
    if (!output->suspended) Mix_HaltChannel(*voice);
}

bool IsAudible(const AudioSource& source) {
    // A loop held during suspension has a voice but makes no sound, so it does not count.
    return !(output && output->suspended) && VoiceOf(source).has_value();
}

}  // namespace Engine::Mixer
