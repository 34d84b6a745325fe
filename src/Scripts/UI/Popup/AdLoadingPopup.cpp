#include "Scripts/UI/Popup/AdLoadingPopup.h"

namespace Quillmere::Scripts::UI {

void AdLoadingPopup::Read(Field fields) {
    fields.Require("animator", animator);
    fields.Require("content", content);
    fields.Require("description", description);
    fields("cover", cover);
}

Task<> AdLoadingPopup::Show(Action callback) {
    animator->Rebind();
    ++_shows;
    if (cover) cover->SetActive(true);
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
    const int shows = _shows;
    co_await DelayRealtime(0.01);
    _showing = false;
    // The backdrop goes in the same frame as what the callback opens comes, so the screen under it never flashes.
    if (cover && shows == _shows) cover->SetActive(false);
    callback();
}

}  // namespace Quillmere::Scripts::UI
