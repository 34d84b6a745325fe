#include "Scripts/UI/Popup/AdLoadingPopup.h"

namespace Quillmere::Scripts::UI {

void AdLoadingPopup::Read(Field fields) {
    fields.Require("animator", animator);
    fields.Require("content", content);
    fields.Require("description", description);
}

Task<> AdLoadingPopup::Show(Action callback) {
    animator->Rebind();
    content->SetActive(true);
    description->SetActive(true);
    const int hides = _hides;
    co_await DelayRealtime(1.1);
    if (hides == _hides) _showing = true;
    callback();
}

Task<> AdLoadingPopup::Hide(Action callback) {
    content->SetActive(false);
    description->SetActive(false);
    ++_hides;
    co_await DelayRealtime(0.01);
    _showing = false;
    callback();
}

}  // namespace Quillmere::Scripts::UI
