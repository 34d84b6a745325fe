/*
 * Works out how long an effect lasts, waits that long and then raises its OnRecycle event.
 * Particle effects take the time from their systems, animated ones from a named clip. The waits
 * are tasks that nobody awaits, so AutoRecycle returns at once.
 */
#include "Scripts/Architecture/Effect/AutomaticOwners.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Render/ParticleSystem.h"
#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts {

namespace {

// Holds a Ref and tests it after the wait, so an effect destroyed in the meantime is left alone.
template <class Effect>
Task<> RecycleAfter(Ref<Effect> effect, float seconds) {
    co_await Delay(seconds);
    if (effect) effect->RecycleObject();
}

std::string Announcement(float seconds) {
    return "auto recycle, duration is " + Strings::ToText(seconds);
}

}  // namespace

void AutomaticParticleOwner::Play() {
    Owner().Require<ParticleSystem>().Play();
}

void AutomaticParticleOwner::AutoRecycle() {
    const float length = ParticleSystemLength();
    LogUtils::ParticleLog(Announcement(length));
    // A length of -1 means a loop, and no wait is started. A length of 0, as when no system emits,
    // still recycles.
    if (length >= 0) RecycleAfter(Ref(this), length);
}

float AutomaticParticleOwner::ParticleSystemLength() const {
    float length = 0;
    for (const ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        // Tested before the loop flag, so a looping system that does not emit cannot keep the
        // effect from being recycled.
        if (!system->emission) continue;
        if (system->loop) return -1;
        // With a delay of 0.5, a duration of 2 and a longest lifetime of 1, a system with a rate
        // above 0 counts 0.5 + 2 = 2.5 seconds. With a rate of 0 the duration is left out: 0.5 + 1
        // = 1.5.
        const float lifetime = system->lifetime.max;
        length =
            std::max(length, system->startDelay + (system->rate > 0 ? std::max(system->duration, lifetime) : lifetime));
    }
    return length;
}

void AutomaticAnimOwner::AutoRecycle() {
    const auto* animator = Owner().GetComponentInChildren<Animator>(Search::IncludeInactive);
    const Clip* clip = animator ? animator->FindClip(animationClip) : nullptr;
    if (!clip) throw std::logic_error(fmt::format(R"({} has no clip "{}".)", Owner().FullPath(), animationClip));
    LogUtils::AnimLog(Announcement(clip->length));
    RecycleAfter(Ref(this), clip->length + 0.5f);
}

// The name is taken by value so that it outlives the caller's text during the load. The parent is
// a plain pointer and must stay valid by itself.
Task<> PlayEffectOnce(std::string name, GameObject* parent, Vec3 position) {
    const auto effect =
        co_await LoadManager::InstantiateComponentAsync<AutomaticParticleOwner>(LoadAddress::Effect, name, parent);
    effect->GetTransform().SetPosition(position);
    // Added before AutoRecycle, so the handler is in place whenever the wait ends.
    effect->OnRecycle += [](AutomaticParticleOwner& played) { LoadManager::ReleaseGO(played.Owner()); };
    effect->AutoRecycle();
}

}  // namespace Quillmere::Scripts
