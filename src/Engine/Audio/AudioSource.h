// Plays a clip, without a place in space. Main thread only.
//
//     "AudioSource": {"clip": "catalog/Sound/Up", "volume": 0.5, "loop": true, "playOnAwake": true, "priority": 128}
#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace Engine {

// It behaves the same with and without a sound device. Disabling it, or its object, stops it.
class AudioSource : public Component {
public:
    // Raised whenever a source starts to play.
    static Event<const AudioSource&>& OnPlay();

    // These are read by Play.
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool loop = false;
    // When the voices run out, the least important sound gives way: 0 is the most important, 256 the least.
    int priority = 128;
    // Whether it plays each time it is enabled.
    bool playOnAwake = false;

    // From the start, ending what this source was playing. Does nothing without a clip, or while disabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void Read(Field fields) override;
    // The handlers "Play" and "Stop".
    void Expose(Bindings& bindings) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    double _endTime = 0;
};

void RegisterAudioComponents();

}  // namespace Engine
