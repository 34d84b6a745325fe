/*
 * Plays the part of an ad network with timed routines, using scripted delays and outcomes when the
 * monitor is on. ConfigParams records a unit's data, StartLoad runs Load, and Load makes a bid for
 * Facebook before going on to LoadCreative. While creative requests are intercepted, Load stops
 * short of the creative, and NotifyLoadAdCreative or NotifyNotLoadAdCreative decides what follows.
 * Each routine looks the client up again after its wait and ends quietly if it has gone.
 */
#include "VeltraMediation/Plugins/Simulated/BaseEditorAdClientBridge.h"

#include <algorithm>

#include "Engine/Core/Wait.h"
#include "Engine/Scene/Template.h"
#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "VeltraMediation/Core/Debugger/AdMonitorHelper.h"
#include "VeltraMediation/Core/MediationBehavior.h"
#include "VeltraMediation/Core/Model/Parameters.h"
#include "VeltraMediation/Core/Styles/RevenuePluginAd.h"
#include "VeltraMediation/Plugins/Simulated/EditorBannerAdClientBridge.h"
#include "VeltraMediation/Plugins/Simulated/EditorFullScreenAdClientBridge.h"

namespace VeltraMediation::Core {

using namespace Engine;
using AdMonitorHelper::IsMonitorAdOn;

std::shared_ptr<IAdClientBridge> BaseEditorAdClientBridge::Create(const std::shared_ptr<BaseAdClient>& client) {
    const ADStyle style = client->AdStyle();
    if (style == ADStyle::Banner) return std::make_shared<EditorBannerAdClientBridge>(client);
    // Other formats are refused, as they are by the Android bridge.
    if (style != ADStyle::Interstitial && style != ADStyle::Reward) throw NotSupported(EnumName(style));
    return std::make_shared<EditorFullScreenAdClientBridge>(client);
}

void BaseEditorAdClientBridge::ConfigParams(const RequestParameter&, const AdParameter& adParam) {
    // Replaces the unit's earlier record. With the monitor off only the eCPM is filled in, and the
    // scripted fields keep their defaults.
    _monitorData[adParam.ReqSdkUnitId] =
        IsMonitorAdOn() ? adParam.Medium.extra_data : MediumExtras{.ecpm = adParam.ECpm()};
}

void BaseEditorAdClientBridge::SetExtraParameter(const std::string&, const std::string&,
                                                 const std::optional<std::string>&) {
    // The value is ignored, but the thread is still checked, so a call that would break the rule
    // on a device shows up here too.
    CheckMainThread();
}

void BaseEditorAdClientBridge::NotifyWin(const std::string&) {
    CheckMainThread();
}

void BaseEditorAdClientBridge::NotifyLoss(const std::string&) {
    CheckMainThread();
}

void BaseEditorAdClientBridge::SetInterceptAdCreativeRequest(const std::string&, bool isIntercept) {
    CheckMainThread();
    _isInterceptAdCreativeRequest = isIntercept;
}

bool BaseEditorAdClientBridge::IsInterceptAdCreativeRequest(const std::string&) {
    CheckMainThread();
    return _isInterceptAdCreativeRequest;
}

void BaseEditorAdClientBridge::NotifyLoadAdCreative(const std::string& unitId) {
    CheckMainThread();
    // Starts at the creative, since the bid has already been reported.
    MediationBehavior::Instance().StartRoutine(LoadCreative(unitId));
}

void BaseEditorAdClientBridge::NotifyNotLoadAdCreative(const std::string& unitId) {
    CheckMainThread();
    // Reported within this call, whereas the failures of a load come from a routine after its
    // delay.
    Client()->OnAdFailedToLoad(unitId, MakeError(-1, "Monitor NotifyNotLoadAdCreative"));
}

void BaseEditorAdClientBridge::CheckMainThread() {
    Async::Dispatcher::VeltraSyncContext::CheckVeltraContext();
}

GameObject* BaseEditorAdClientBridge::InstantiatePage(const std::string& resource) {
    // Null when prefab ads are off or the template is missing, so callers need a path without a
    // page. A page starts inactive and stays hidden until it is activated.
    const auto source = AdMonitorHelper::UsePrefabAd() ? Resources::Load<Template>(resource) : nullptr;
    if (!source) return nullptr;
    GameObject& page = source->Instantiate();
    page.SetActive(false);
    return &page;
}

void BaseEditorAdClientBridge::StartLoad(const std::string& unitId) {
    MediationBehavior::Instance().StartRoutine(Load(unitId));
}

bool BaseEditorAdClientBridge::RefusesShow(const std::string& unitId) const {
    // Only a script can refuse; with the monitor off this is always false.
    return IsMonitorAdOn() && !MonitorData(unitId).showSuccess;
}

double BaseEditorAdClientBridge::GetECpm(const std::string& unitId) const {
    // The two modes read different fields: the script's returnECpm, or the ecpm that ConfigParams
    // stored.
    return IsMonitorAdOn() ? MonitorData(unitId).returnECpm : MonitorData(unitId).ecpm;
}

std::int64_t BaseEditorAdClientBridge::GetPaid(const std::string& unitId) const {
    // The file may name any price, and the result has to fit.
    return static_cast<std::int64_t>(std::clamp(GetECpm(unitId) * 1000, -9e18, 9e18));
}

std::shared_ptr<IPluginAd> BaseEditorAdClientBridge::CreatePluginAd(const std::string& unitId) const {
    const Platform network = Client()->Platform();
    // Ads of these three carry a price; the rest get an ad without details.
    if (network == Platform::Facebook || network == Platform::Applovin || network == Platform::Adx)
        return std::make_shared<RevenuePluginAd>(GetECpm(unitId));
    return EmptyPluginAd::Instance();
}

// The id is taken by value, because the routine runs on after the caller's string may have gone.
Routine BaseEditorAdClientBridge::Load(std::string unitId) {
    if (Client()->Platform() == Platform::Facebook) {
        // Read once, so switching the monitor during the wait does not mix scripted and unscripted
        // steps.
        const bool scripted = IsMonitorAdOn();
        if (scripted) co_yield DelayRealtime(MonitorData(unitId).biddingLoadTime);

        // Locked only after the wait, so a pending load does not keep the client alive.
        const auto client = _client.lock();
        if (!client) co_return;
        if (scripted && !MonitorData(unitId).biddingMonitorSuccess) {
            const ErrorClient error = MakeError(-1, "Monitor biddingMonitorSuccess : false");
            // A lost bid raises both events, the bidding one first, and no creative is loaded.
            client->OnAdBiddingFailure(unitId, error);
            client->OnAdFailedToLoad(unitId, error);
            co_return;
        }
        client->OnAdBiddingSuccess(unitId, CreatePluginAd(unitId));
    }
    // Read after the bidding event, so a client can still turn interception on while handling it.
    // The flag holds for networks without a bid too: they report nothing until they are told to
    // load.
    if (!_isInterceptAdCreativeRequest) co_yield LoadCreative(unitId);
}

Routine BaseEditorAdClientBridge::LoadCreative(std::string unitId) {
    const bool scripted = IsMonitorAdOn();
    co_yield DelayRealtime(scripted ? MonitorData(unitId).loadTime : 1);

    const auto client = _client.lock();
    if (!client) co_return;
    if (scripted && !MonitorData(unitId).monitorSuccess) {
        client->OnAdFailedToLoad(unitId, MakeError(-1, "Monitor loadSuccess : false"));
    } else if (OnCreativeLoaded(unitId) || scripted) {
        client->OnAdLoaded(unitId, CreatePluginAd(unitId));
    } else {
        client->OnAdFailedToLoad(unitId, MissingPageError());
    }
}

}  // namespace VeltraMediation::Core
