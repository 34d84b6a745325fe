/*
 * Shows one message at a time on a single reused container. ShowToast resets the container, waits
 * a frame and starts the tweens, and HideToast follows when the stay is over. A toast that isn't
 * cut off takes 0.2 + 0.8 + 0.2 = 1.2 s after that frame.
 */
#include "Scripts/UI/Popup/ToastPopup.h"

#include "Engine/UI/UITweens.h"

namespace Quillmere::Scripts::UI {

namespace {

constexpr float Rise = 200;
constexpr float RiseSeconds = 0.2f;
constexpr float StaySeconds = 0.8f;

}  // namespace

void ToastPopup::Read(Field fields) {
    fields.Require("container", container);
    fields.Require("toast", toast);
    fields.Blame([&] { canvasGroup = Owner().Require<CanvasGroup>(); });
}

Task<> ToastPopup::ShowToast(std::string content) {
    toast->text = std::move(content);
    container->Owner().SetActive(true);
    // Tweens left from the previous toast would go on moving this one, and their callbacks could
    // hide it too early.
    Tweens::Kill(*container);
    Tweens::Kill(*canvasGroup);
    container->SetAnchoredPosition({0, -Rise});
    canvasGroup->alpha = 1.f / 255;

    const int number = ++_shown;
    co_await NextFrame(DestroyToken());
    // Of two calls in one frame only the later goes on: the first holds 1, finds _shown at 2 and
    // leaves.
    if (number != _shown) co_return;

    Tweens::Fade(*canvasGroup, 1, RiseSeconds);
    Sequence()
        .Append(Tweens::AnchoredMoveY(*container, 0, RiseSeconds))
        .AppendInterval(StaySeconds)
        .SetTarget(*container)
        .OnComplete({this, &ToastPopup::HideToast});
}

void ToastPopup::HideToast() {
    Tweens::Fade(*canvasGroup, 0, RiseSeconds);
    Tweens::AnchoredMoveY(*container, Rise, RiseSeconds).OnComplete({this, [this] {
                                                                         container->Owner().SetActive(false);
                                                                     }});
}

}  // namespace Quillmere::Scripts::UI
