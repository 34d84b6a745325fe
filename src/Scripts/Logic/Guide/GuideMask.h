// Dims the screen and takes its taps, all but a hole that a hand points at. Main thread only.
#pragma once

#include <memory>

#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts::Logic::Guide {

class GuideMask final : public Component {
public:
    // Puts the hole over the target, in the shape of `focusSprite` or else of the target's own image.
    void TargetTo(GameObject& target, std::shared_ptr<const Sprite> focusSprite = nullptr);
    void MoveTo(Vec2 pos);
    // The dim's opacity.
    void SetMaskDepth(float depth) { maskImage->color = Color::Hex(0x000000, depth); }
    void ShowHand(bool show) { guideHand->Owner().SetActive(show); }

    void Read(Field fields) override { fields("handOffset", handOffset); }

    // From the hole to the hand.
    Vec2 handOffset{0};

    Ref<Unmask> unmask;
    Ref<RectTransform> unmaskRect;
    Ref<Image> unmaskImage;
    Ref<Image> maskImage;
    Ref<RectTransform> guideHand;

private:
    void Awake() override;
};

}  // namespace Quillmere::Scripts::Logic::Guide
