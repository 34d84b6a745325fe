// A thing on the playfield: it has a size, can be hit, and moves at once or by a tween. Main thread only.
#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Logic {

// How an item gets somewhere. By default, at once.
struct Motion {
    bool Immediate() const { return duration <= 0; }

    float duration = 0;
    Ease ease = Ease::Linear;
    Action onStart;
    Action onComplete;
};

class GridItem : public Component {
public:
    // In world units, at the playfield's present scale.
    float Width() const;
    float Height() const;
    virtual bool PosInRange(Vec2 pos) const;

    // Keeps the world pose.
    void SetParent(GameObject* parent) { Owner().SetParent(parent); }

    // An immediate motion gives an empty tween.
    Tween MoveTo(Vec3 end, Motion motion = {});
    Tween LocalMoveTo(Vec3 end, Motion motion = {});
    Tween ScaleTo(Vec3 end, Motion motion = {});
    // Without completing them.
    virtual void KillTween() { Tweens::Kill(Owner()); }

    // In world units at scale 1.
    float RawWidth = 0;
    float RawHeight = 0;
};

}  // namespace Quillmere::Scripts::Logic
