// Plays the game's one-shot sounds on pooled sources. Main thread only.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/ObjectPool.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts {

// A sound that is playing.
struct AudioComponent {
    int id = -1;  // Of its clip.
    Ref<AudioSource> audioSource;
};

// Lives in the start scene and outlasts it. While the player has sound off, clips are loaded but nothing plays.
class AudioManager final : public Component {
public:
    static constexpr int DefaultPriority = 128;

    // Throws MissingReference before the start scene is awake.
    static AudioManager& Instance();
    AudioManager();

    bool SoundEnable() const;

    // Plays "Sound/NAME". With `isOnce` it does not overlap another such play of the same clip.
    void LoadAndPlayEffect(const std::string& name, int priority = DefaultPriority, bool isOnce = false);
    void PlayEffect(const std::string& name, std::shared_ptr<const AudioClip> clip, int priority = DefaultPriority,
                    bool isOnce = false);

    void PlayButtonClick() { LoadAndPlayEffect("Click_1"); }
    void PlayTriggerClick() { LoadAndPlayEffect("Click_2"); }
    void PlayCancel() { LoadAndPlayEffect("Down"); }
    void PlayRotateAnim() { LoadAndPlayEffect("Rotate"); }
    void PlayVictory() { LoadAndPlayEffect("Victory"); }
    void PlayVictoryBanner() { LoadAndPlayEffect("VictoryBanner"); }
    void PlaySceneComplete() { LoadAndPlayEffect("SceneComplete"); }
    void PlayStarUse() { LoadAndPlayEffect("Star Use"); }
    void PlayStarGet() { LoadAndPlayEffect("Star Get"); }
    void PlayActive() { LoadAndPlayEffect("Up"); }
    void PlayComplete() { LoadAndPlayEffect("Complete"); }
    // Collecting coins has no sound.
    void PlayCollectMultiCoin() {}

    void Read(Field fields) override { fields("poolParent", poolParent); }

    // Holds the sources. By default the manager's own object.
    Ref<GameObject> poolParent;

private:
    void Awake() override;

    AudioSource& ProductAudioSource();
    Task<> RecycleAudioSourceWhenFinish(AudioComponent component, bool once);

    ObjectPool<AudioSource> _audioPool;
    std::set<int> _playingClips;
};

}  // namespace Quillmere::Scripts
