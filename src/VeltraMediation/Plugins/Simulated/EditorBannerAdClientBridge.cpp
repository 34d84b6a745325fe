/*
 * Draws a banner inside the game from a page that is built when its load succeeds and merely
 * switched on and off by Show and Hide. LoadAd stores size and position before the base starts the
 * load, and OnCreativeLoaded reads them back to build the page and make it the current one. Taps
 * travel from the page's buttons to the client through weak pointers, so something else must hold
 * the client while the banner is up: Show does, and Destroy lets go.
 */
#include "VeltraMediation/Plugins/Simulated/EditorBannerAdClientBridge.h"

#include "Engine/Core/Wait.h"
#include "Engine/UI/Button.h"
#include "VeltraMediation/Plugins/Simulated/BannerComponent.h"

namespace VeltraMediation::Core {
namespace {

using namespace Engine;

// About 0.58 s. The 35.0 makes this a floating division; in whole numbers it would be 0.
constexpr double DetailOpeningSeconds = 35.0 / 60;

Routine OpenDetail(GameObject& detail, std::weak_ptr<BaseAdClient> client, std::string unitId) {
    Button& close = detail.Child("Button").Require<Button>();
    // Locked until the opening has been reported, so that a tap cannot report the close first.
    close.interactable = false;
    detail.SetActive(true);
    if (const auto alive = client.lock()) alive->OnAdClicked(unitId);
    co_yield DelayRealtime(DetailOpeningSeconds);
    close.interactable = true;
    // The client is locked afresh after the wait, since it may have gone in the meantime.
    if (const auto alive = client.lock()) alive->OnBannerDetailOpened(unitId);
}

// The handlers hold the client weakly. It owns the bridge and the bridge holds the page, so strong
// pointers here would close a ring and keep an unshown client alive.
void ConnectDetailPage(GameObject& page, std::weak_ptr<BaseAdClient> client, const std::string& unitId) {
    GameObject& detail = page.Child("BannerDetailPage");
    // The routine belongs to the detail page, and goes on while the banner is hidden.
    page.Child("BannerView").Require<Button>().OnClick +=
        [&detail, client, unitId] { RunningRoutine::Start(OpenDetail(detail, client, unitId), detail); };
    detail.Child("Button").Require<Button>().OnClick += [&detail, client, unitId] {
        detail.SetActive(false);
        if (const auto alive = client.lock()) alive->OnBannerDetailClosed(unitId);
    };
}

}  // namespace

EditorBannerAdClientBridge::~EditorBannerAdClientBridge() {
    if (_bannerObject) _bannerObject->Destroy();
}

void EditorBannerAdClientBridge::LoadAd(const std::string& unitId, ADSize adSize, ADPosition position) {
    CheckMainThread();
    _adSize = adSize;
    _position = position;
    StartLoad(unitId);
}

bool EditorBannerAdClientBridge::IsReady(const std::string&) {
    CheckMainThread();
    return true;
}

void EditorBannerAdClientBridge::Show(const std::string& unitId) {
    CheckMainThread();
    // With nothing loaded, or after Destroy, this returns quietly before the script is asked.
    if (!_bannerObject) return;
    if (RefusesShow(unitId)) throw std::logic_error("Banner ShowSuccess must be true");
    // The local copy keeps the client, and so this bridge, alive through the callbacks below, even
    // if a listener destroys the banner in the first of them.
    const auto client = _shownClient = Client();
    _bannerObject->SetActive(true);
    client->OnAdImpression(unitId);
    if (client->Platform() != Platform::Facebook) client->OnAdPaid(unitId, GetPaid(unitId), "USD", {});
}

void EditorBannerAdClientBridge::Hide(const std::string&) {
    CheckMainThread();
    if (_bannerObject) _bannerObject->SetActive(false);
}

void EditorBannerAdClientBridge::Destroy(const std::string& unitId) {
    CheckMainThread();
    // Taken before the next line drops what may be the last other strong pointer; otherwise this
    // bridge could die in the middle of the call.
    const auto client = Client();
    _shownClient = nullptr;
    if (!_bannerObject) return;
    // The reference is cleared before the listener runs, so a nested Destroy finds no page and
    // stops above.
    std::exchange(_bannerObject, nullptr)->Destroy();
    client->OnBannerDetailClosed(unitId);
}

bool EditorBannerAdClientBridge::OnCreativeLoaded(const std::string& unitId) {
    GameObject* page = InstantiatePage("Prefabs/BannerView");
    if (!page) return false;
    page->KeepAcrossScenes();
    BannerComponent& banner = page->Child("BannerView").Require<BannerComponent>();
    banner.SetADSize(_adSize);
    banner.SetAdPosition(_adSize, _position);
    ConnectDetailPage(*page, Client(), unitId);

    // A shared client loads again and again, and nothing could hide its earlier page any more.
    if (const auto earlier = std::exchange(_bannerObject, *page)) {
        earlier->Destroy();
        // An open detail page goes with its banner and its button can no longer report the close,
        // so that is done here.
        if (earlier->Child("BannerDetailPage").IsActiveSelf()) Client()->OnBannerDetailClosed(unitId);
    }
    return true;
}

}  // namespace VeltraMediation::Core
