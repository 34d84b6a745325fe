/*
 * Keeps a source's playing state by the clock and passes the sound itself to the Mixer. IsPlaying
 * compares the time with `_endTime`, so it needs no device.
 */
#include "Engine/Audio/AudioSource.h"

#include <limits>

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Time.h"

namespace Engine {

Event<const AudioSource&>& AudioSource::OnPlay() {
    // Allocated and not deleted, so it is still there while other statics are destroyed at exit.
    static auto& event = *new Event<const AudioSource&>;
    return event;
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    _endTime = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + clip->Length();
    Mixer::Play(*this);
    // Raised whatever Mixer::Play returned: a source that got no voice still counts as playing.
    OnPlay()(*this);
}

void AudioSource::Stop() {
    _endTime = 0;
    Mixer::Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Time::UnscaledNow() < _endTime;
}

void AudioSource::Read(Field fields) {
    fields("clip", clip);
    fields("volume", volume);
    fields("loop", loop);
    fields("priority", priority);
    fields("playOnAwake", playOnAwake);
}

void AudioSource::Expose(Bindings& bindings) {
    bindings.Handler("Play", {this, &AudioSource::Play});
    bindings.Handler("Stop", {this, &AudioSource::Stop});
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void RegisterAudioComponents() {
    RegisterComponent<AudioSource>("AudioSource");
}

}  // namespace Engine
