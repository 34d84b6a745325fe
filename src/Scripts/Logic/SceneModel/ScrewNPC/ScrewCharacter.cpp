/*
 * Runs the character as a small state machine: a walk is absent, moving or paused, and outside a
 * moving walk the gestures are triggers on the animator. The animation event IdleTrigger picks the
 * next action and either sets a trigger or starts the timeline. A tap pauses a moving walk, plays
 * an answer and then lets the walk go on. Init has to come before the first idle action, because
 * it gives the player its timeline and the signal that ends a walk. Both sources of gestures share
 * the last trigger, so each takes account of what the other just did.
 */
#include "Scripts/Logic/SceneModel/ScrewNPC/ScrewCharacter.h"

#include "Engine/Render/ParticleSystem.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Logic::SceneModel::ScrewNPC {
namespace {

using LogUtils::AnimLog;
using LogUtils::SceneModelLog;

// Cuts a gesture short.
constexpr auto Exit = "Exit";

}  // namespace

void ScrewCharacter::Read(Field fields) {
    fields.Require("nameStart", nameStart);
    fields.Require("nameWave", nameWave);
    fields.Require("nameIdle", nameIdle);
    fields.Require("animator", animator);
    fields.Require("parent", parent);
    fields.Require("parentAnimator", parentAnimator);
    fields.Require("director", director);
    fields.Require("startEffectObj", startEffectObj);
    fields.Require("kissEffectObj", kissEffectObj);
    fields.Require("audioSource", audioSource);
    // The clips are the optional fields; the ones above are required.
    fields("startClip", startClip);
    fields("kissClip", kissClip);
    fields("waveClip", waveClip);
    fields("yawnClip", yawnClip);
}

void ScrewCharacter::Expose(Bindings& bindings) {
    bindings.Handler("OnClick", {this, &ScrewCharacter::OnClick});
    bindings.Handler("IdleTrigger", {this, &ScrewCharacter::IdleTrigger});
    // OnClick sets this trigger to leave a gesture. Clearing it by event keeps one that was not
    // used up from cutting short a later gesture.
    bindings.Handler("ResetExitTrigger", {this, [this] { animator->ResetTrigger(Exit); }});
    bindings.Handler("PlayStartEffect", {this, [this] { startEffectObj->SetActive(true); }});
    bindings.Handler("PlayKissEffect", {this, &ScrewCharacter::PlayKissEffect});
}

void ScrewCharacter::Init(const Data::Models::Scene::CharacterData& characterData) {
    parent->transform.localPosition = characterData.startPosition;
    InitTimeline(Assets::Load<Timeline>(characterData.timelineAsset));
}

// Binds the first three outputs by position, then binds every output that carries signals to the
// receiver, wherever it stands. The player is left disabled, so nothing moves until IdleTrigger
// picks the walk.
void ScrewCharacter::InitTimeline(std::shared_ptr<const Timeline> timeline) {
    AnimLog("禁用Timeline");
    auto& receiver = animator->Owner().Require<SignalReceiver>();
    director->Bind(0, *animator);
    director->Bind(1, *parentAnimator);
    director->Bind(2, receiver);

    AnimLog(fmt::format("tracks Count is {}", timeline->outputs.size()));
    for (std::size_t output = 0; output < timeline->outputs.size(); ++output) {
        const auto& signals = timeline->outputs[output].signals;
        if (!signals.empty()) AnimLog("find signal track");
        for (const Timeline::Signal& signal : signals) {
            AnimLog("");
            AnimLog("find signal emitter");
            // The signal's name makes no difference: whichever signal fires first ends the walk.
            receiver.AddReaction(signal.name, {this, &ScrewCharacter::OnTimelineComplete});
            director->Bind(output, receiver);
            AnimLog("Added reaction to signal: " + signal.name);
        }
    }
    director->SetTimeline(std::move(timeline));
    director->SetEnabled(false);
}

void ScrewCharacter::FirstActive() {
    _active = true;
    // A visit to another diorama has frozen it, even while it was hidden.
    EnableAnimators(true);
    animator->Play(nameStart);
    SceneModelLog(fmt::format("await start anim delay : {}", animator->CurrentState().length));
    PlaySound(startClip);
}

void ScrewCharacter::Active() {
    _active = true;
    EnableAnimators(true);
    // The walk may have been paused by Inactive or by a tap. Either way it takes precedence over
    // the wave, and a tap's answer that is still waiting then finds nothing left to resume.
    if (_walk == Walk::Paused) return ResumeWalk();

    animator->Play(nameWave);
    PlaySound(waveClip);
    SceneModelLog(fmt::format("await wave anim delay : {}", animator->CurrentState().length));
}

void ScrewCharacter::Inactive() {
    _active = false;
    // Only a moving walk needs pausing. One that a tap has paused is already marked Paused, and
    // Active will pick it up; with no walk, the return is a wave.
    if (_walk == Walk::Moving) PauseWalk();
    EnableAnimators(false);
}

void ScrewCharacter::IdleTrigger() {
    // An idle event during a walk must not draw from the sequence or set a gesture over the
    // timeline.
    if (_walk == Walk::Moving) return;
    const Trigger trigger = Pick(_idleTriggers);
    if (trigger != Trigger::Move) return animator->SetTrigger(EnumName(trigger));

    AnimLog("启用并播放Timeline");
    // InitTimeline and OnTimelineComplete both leave the player disabled, so each walk has to
    // enable it again.
    director->SetEnabled(true);
    director->Evaluate();
    ResumeWalk();
}

void ScrewCharacter::OnClick() {
    SceneModelLog("character on click");
    if (!_clickable) return;
    // A walk is left by other means, and there the trigger would stay set and cut the answer short.
    if (_walk != Walk::Moving && animator->CurrentState().name != nameIdle) animator->SetTrigger(Exit);
    ClickTrigger();
}

// Taps are refused from here until the wait is over, so answers don't overlap: a kiss blocks them
// for 2 seconds, a wave for 1 and a yawn for 2.8.
Task<> ScrewCharacter::ClickTrigger() {
    _clickable = false;
    if (_walk == Walk::Moving) {
        AnimLog("暂停Timeline");
        // Marks the walk as Paused, which is what the check after the wait looks for. Only the
        // rotation is reset, so the answer is given where the walk had got to, starting from the
        // idle state.
        PauseWalk();
        animator->SetEnabled(true);
        parent->transform.SetRotation(FromEuler(Vec3(0)));
        animator->Play(nameIdle);
    }

    const Trigger trigger = Pick(_clickTriggers);
    animator->SetTrigger(EnumName(trigger));
    const auto [clip, seconds] = trigger == Trigger::Kiss   ? std::pair(kissClip, 2.0)
                                 : trigger == Trigger::Wave ? std::pair(waveClip, 1.0)
                                                            : std::pair(yawnClip, 2.8);
    PlaySound(clip);
    co_await Delay(seconds, DestroyToken());

    _clickable = true;
    // Much can change during the wait. If the diorama has gone out of view, resuming is left to
    // Active; if Active or an idle action has already resumed the walk, it is no longer Paused and
    // is left alone.
    if (_active && _walk == Walk::Paused) {
        AnimLog("继续Timeline");
        ResumeWalk();
    }
}

Trigger ScrewCharacter::Pick(TriggerSequence& sequence) {
    // A trigger stays set until a transition uses it, so an old one could otherwise fire after the
    // new choice.
    for (const Trigger trigger : sequence.Triggers()) animator->ResetTrigger(EnumName(trigger));
    // Taps and idle actions both pass through here: after an idle Wave, a tap whose next entry is
    // Wave moves on to the entry after it.
    _lastTrigger = sequence.Next(_lastTrigger);
    return *_lastTrigger;
}

void ScrewCharacter::PauseWalk() {
    _walk = Walk::Paused;
    director->Pause();
}

void ScrewCharacter::ResumeWalk() {
    _walk = Walk::Moving;
    director->Play();
}

void ScrewCharacter::OnTimelineComplete() {
    AnimLog("timeline播放完毕");
    // From now on idle events are answered again, and the next Active waves instead of resuming a
    // walk that is over.
    _walk = Walk::None;
    director->Stop();
    director->Evaluate();
    director->SetEnabled(false);
    EnableAnimators(true);
    animator->Rebind();
}

void ScrewCharacter::EnableAnimators(bool enabled) {
    animator->SetEnabled(enabled);
    parentAnimator->SetEnabled(enabled);
}

void ScrewCharacter::PlayKissEffect() {
    kissEffectObj->SetActive(true);
    // Nothing here deactivates the object again, so from the second kiss on SetActive changes
    // nothing and the particles must be started explicitly.
    for (ParticleSystem* effect : kissEffectObj->GetComponentsInChildren<ParticleSystem>()) effect->Play();
}

// Silences the previous sound at once but starts the new one half a second later. The sound
// setting is read before the wait, and with sound off the source isn't touched.
Task<> ScrewCharacter::PlaySound(std::shared_ptr<const AudioClip> clip) {
    if (!AudioManager::Instance().SoundEnable()) co_return;
    audioSource->Stop();
    co_await Delay(0.5, DestroyToken());
    audioSource->clip = std::move(clip);
    audioSource->Play();
}

}  // namespace Quillmere::Scripts::Logic::SceneModel::ScrewNPC
