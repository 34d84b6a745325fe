// Effects that hand themselves back when they have played out. Main thread only.
//
// Place the effect, add to OnRecycle (which pools or releases it), and call AutoRecycle. Each call hands it back once,
// unless it is destroyed first.
#pragma once

#include <string>

#include "Scripts/Prelude.h"

namespace Quillmere::Scripts {

class AutomaticParticleOwner : public Component {
public:
    // Starts the particle system on this object.
    virtual void Play();
    // Only waits. An effect that loops is never handed back.
    virtual void AutoRecycle();
    virtual void RecycleObject() { OnRecycle(*this); }

    // The seconds of the longest active system at or below this object; -1 when one of them loops.
    float ParticleSystemLength() const;

    Event<AutomaticParticleOwner&> OnRecycle;
};

// Plays "Effect/NAME", which has an AutomaticParticleOwner, at a point of the world, and then releases it.
Task<> PlayEffectOnce(std::string name, GameObject* parent, Vec3 position);

class AutomaticAnimOwner : public Component {
public:
    // Waits for the clip and half a second more.
    virtual void AutoRecycle();
    virtual void RecycleObject() { OnRecycle(*this); }

    void Read(Field fields) override { fields.Require("animationClip", animationClip); }

    // A state of the animator at or below this object.
    std::string animationClip;
    Event<AutomaticAnimOwner&> OnRecycle;
};

}  // namespace Quillmere::Scripts
