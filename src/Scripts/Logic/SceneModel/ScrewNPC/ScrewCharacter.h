// The screw who lives in a diorama: it idles through its gestures, goes for walks and answers taps. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Audio/AudioSource.h"
#include "Scripts/Data/Models/Scene/SceneModelData.h"
#include "Scripts/Logic/SceneModel/ScrewNPC/TriggerSequence.h"

namespace Quillmere::Scripts::Logic::SceneModel::ScrewNPC {

// Its own animations keep it going: the idle state asks for each next action, and a signal ends the walk.
class ScrewCharacter final : public Component {
public:
    // The walk's outputs are for the animator, the parent's animator and the end signal, in this order.
    void Init(const Data::Models::Scene::CharacterData& characterData);

    // Arrives for the first time.
    void FirstActive();
    // Waves, or goes on with a walk that was paused.
    void Active();
    // Freezes.
    void Inactive();

    // Answers with a gesture, unless it is still answering.
    void OnClick();
    // Starts the next idle action, unless it is walking.
    void IdleTrigger();

    void Read(Field fields) override;
    // "OnClick", and the animation events "IdleTrigger", "ResetExitTrigger", "PlayStartEffect" and "PlayKissEffect".
    void Expose(Bindings& bindings) override;

    // States of the animator.
    std::string nameStart;
    std::string nameWave;
    std::string nameIdle;
    Ref<Animator> animator;
    // What carries the character about.
    Ref<GameObject> parent;
    Ref<Animator> parentAnimator;
    Ref<TimelinePlayer> director;
    // Inactive until they are first used.
    Ref<GameObject> startEffectObj;
    Ref<GameObject> kissEffectObj;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioClip> startClip;
    std::shared_ptr<const AudioClip> kissClip;
    std::shared_ptr<const AudioClip> waveClip;
    std::shared_ptr<const AudioClip> yawnClip;

private:
    enum class Walk { None, Moving, Paused };

    void InitTimeline(std::shared_ptr<const Timeline> timeline);
    void PauseWalk();
    void ResumeWalk();
    void OnTimelineComplete();

    Task<> ClickTrigger();
    // Clears the sequence's triggers on the animator first.
    Trigger Pick(TriggerSequence& sequence);
    void EnableAnimators(bool enabled);
    void PlayKissEffect();
    Task<> PlaySound(std::shared_ptr<const AudioClip> clip);

    TriggerSequence _idleTriggers{
        "随机", {Trigger::Kiss, Trigger::Wave, Trigger::Yawning, Trigger::Scratch, Trigger::Look, Trigger::Move}};
    TriggerSequence _clickTriggers{"触发", {Trigger::Kiss, Trigger::Wave, Trigger::Yawning}};
    std::optional<Trigger> _lastTrigger;
    Walk _walk = Walk::None;
    bool _active = false;
    bool _clickable = true;
};

}  // namespace Quillmere::Scripts::Logic::SceneModel::ScrewNPC
