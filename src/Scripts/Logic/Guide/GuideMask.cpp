/*
 * Places the hole of the guide's mask and the hand beside it. Awake collects the parts from the
 * object's children, and both ways of placing keep the hand at handOffset from the hole. TargetTo
 * ties the hole to an object, while MoveTo unties it and sets a plain position.
 */
#include "Scripts/Logic/Guide/GuideMask.h"

#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Logic::Guide {

// The parts are found by the names of the children, so renaming one in the prefab breaks the mask.
void GuideMask::Awake() {
    GameObject& hole = Owner().Child("Unmask");
    unmask = hole.Require<Unmask>();
    unmaskRect = RectTransform::Of(hole);
    unmaskImage = hole.Require<Image>();
    maskImage = Owner().Child("Mask").Require<Image>();
    guideHand = RectTransform::Of(Owner().Child("FX_Hand_UI"));
}

void GuideMask::TargetTo(GameObject& target, std::shared_ptr<const Sprite> focusSprite) {
    unmask->fitTarget = RectTransform::Of(target);
    // Fitted at once, because the next line reads the hole's new position. With the hole at (100,
    // -50) and an offset of (20, -30) the hand goes to (120, -80).
    unmask->FitTo(*unmask->fitTarget);
    guideHand->SetAnchoredPosition(unmaskRect->AnchoredPosition() + handOffset);
    // The target needs an Image of its own only when no focus sprite is given.
    unmaskImage->sprite = focusSprite ? std::move(focusSprite) : target.Require<Image>().sprite;
}

void GuideMask::MoveTo(Vec2 pos) {
    // Cleared first, so that the hole is no longer bound to an earlier target when it gets its own
    // position.
    unmask->fitTarget = nullptr;
    unmaskRect->SetAnchoredPosition(pos);
    guideHand->SetAnchoredPosition(pos + handOffset);

    const std::string size = fmt::format("unmaskRect size is [{}, {}]", unmaskRect->Size().x, unmaskRect->Size().y);
    LogUtils::GuideLog(fmt::format("guide mask move to ({:.2f}, {:.2f}), {}", pos.x, pos.y, size));
    LogUtils::GuideLog(size);
}

}  // namespace Quillmere::Scripts::Logic::Guide
