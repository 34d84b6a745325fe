/*
 * Plays full-screen ads from a page that is made only when one is shown. A finished load just puts
 * the unit in the ready set; Show takes it out, creates and wires a page if there is none, and
 * starts its countdown. From then on the page drives the sequence through its events, and the
 * closed or failed event makes the bridge forget it.
 */
#include "VeltraMediation/Plugins/Simulated/EditorFullScreenAdClientBridge.h"

#include "VeltraMediation/Plugins/Simulated/FullScreenComponent.h"

namespace VeltraMediation::Core {

void EditorFullScreenAdClientBridge::LoadAd(const std::string& unitId) {
    CheckMainThread();
    StartLoad(unitId);
}

bool EditorFullScreenAdClientBridge::OnCreativeLoaded(const std::string& unitId) {
    _readyUnits.insert(unitId);
    return true;
}

bool EditorFullScreenAdClientBridge::IsReady(const std::string& unitId) {
    CheckMainThread();
    return _readyUnits.contains(unitId);
}

void EditorFullScreenAdClientBridge::Show(const std::string& unitId) {
    CheckMainThread();
    // One load is good for one show. The unit is used up before the outcome is known, so a
    // listener told of a failure already finds it not ready and can load again.
    _readyUnits.erase(unitId);
    if (RefusesShow(unitId)) return Client()->OnAdFailedToShow(unitId, MakeError(-1, "Monitor showSuccess : false"));
    if (!_fullScreenObject) CreateAd(unitId);
    if (!_fullScreenObject) return Client()->OnAdFailedToShow(unitId, MissingPageError());
    _fullScreenObject->SetActive(true);
    _fullScreenObject->Require<FullScreenComponent>().StartCounter();
}

void EditorFullScreenAdClientBridge::Destroy(const std::string&) {
    CheckMainThread();
    if (_fullScreenObject) std::exchange(_fullScreenObject, nullptr)->Destroy();
}

void EditorFullScreenAdClientBridge::CreateAd(const std::string& unitId) {
    _fullScreenObject = InstantiatePage("Prefabs/FullScreenPage");
    if (!_fullScreenObject) return;
    // The page keeps the client, and so this bridge, until its last event.
    const auto client = Client();
    auto& page = _fullScreenObject->Require<FullScreenComponent>();
    // Must come before StartCounter, because the countdown chooses its steps by style and
    // platform.
    page.OnAttachParams(unitId, client->AdStyle(), client->Platform());

    page.OnAdImpressionEvent += [=] { client->OnAdImpression(unitId); };
    page.OnAdClickEvent += [=] { client->OnAdClicked(unitId); };
    page.OnUserEarnedReward += [=](const Reward&) { client->OnUserEarnedReward(unitId); };
    // Only the currency is taken from the page's value; the amount comes from GetPaid for this
    // unit.
    page.OnAdPaidEvent +=
        [=, this](const AdValue& value) { client->OnAdPaid(unitId, GetPaid(unitId), value.CurrencyCode, {}); };
    // The page lasts to the end of the frame. It is forgotten first, so that a listener's show gets a new one.
    page.OnAdFailedToShowEvent += [=, this](const ErrorClient& error) {
        _fullScreenObject = nullptr;
        client->OnAdFailedToShow(unitId, error);
    };
    page.OnAdClosedEvent += [=, this] {
        // The page destroys itself only after this event, so it is hidden first and is out of
        // sight when the client hears of the close.
        if (_fullScreenObject) std::exchange(_fullScreenObject, nullptr)->SetActive(false);
        client->OnAdClosed(unitId);
    };
}

}  // namespace VeltraMediation::Core
