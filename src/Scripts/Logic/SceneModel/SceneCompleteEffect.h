// The celebration over a diorama that was just completed. It plays by itself from its creation. Main thread only.
#pragma once

#include "Engine/UI/UITweens.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Logic::SceneModel {

class SceneCompleteEffect final : public Component {
public:
    // Fades the canvas group on its object out.
    Task<> Exit() { return Tweens::Fade(Owner().Require<CanvasGroup>(), 0, exitDuration).AsTask(); }

    void Read(Field fields) override { fields("exitDuration", exitDuration); }

    float exitDuration = 0.1f;
};

}  // namespace Quillmere::Scripts::Logic::SceneModel
