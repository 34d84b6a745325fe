/*
 * Shows a spinner with its input mask and turns it in steps until it is hidden; Show starts the
 * Spin loop and Hide cancels it through the token.
 */
#include "Scripts/UI/Popup/PropLoading.h"

namespace Quillmere::Scripts::UI {

void PropLoading::Read(Field fields) {
    fields.Require("content", content);
    fields.Require("mask", mask);
    fields.Require("rectTransform", rectTransform);
    fields("angle", angle);
    fields("duration", duration);
}

void PropLoading::Show() {
    // A second Show would otherwise start another loop beside the first.
    if (std::exchange(_showing, true)) return;
    mask->SetEnabled(true);
    content->SetActive(true);
    _spin = CancellationSource(DestroyToken());
    Spin(_spin.Token());
}

void PropLoading::Hide() {
    mask->SetEnabled(false);
    content->SetActive(false);
    _showing = false;
    _spin.Cancel();
}

Task<> PropLoading::Spin(CancellationToken hidden) {
    // With the default angle the steps are 30, 60 and so on to 330, then 0. The loop has no end of
    // its own and relies on `hidden`.
    for (int degrees = angle;; degrees = (degrees + angle) % 360) {
        rectTransform->GetTransform().localRotation = FromEuler({0, 0, degrees});
        co_await Delay(duration, hidden);
    }
}

}  // namespace Quillmere::Scripts::UI
