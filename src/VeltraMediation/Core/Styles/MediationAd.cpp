/*
 * Carries an ad's calls to its network client and keeps the state that outlives a single call. The
 * client is addressed by unit id, which comes from the ad's own parameters except where a caller
 * reports a win or a loss. Showing records the time and scene, tells analytics and listeners, and
 * only then reaches the network. Bidding calls go through for Facebook alone, while Applovin ads
 * get extra data from the fill and extra parameters before a show.
 */
#include "VeltraMediation/Core/Styles/MediationAd.h"

#include <fmt/format.h>

#include "VeltraMediation/Core/Engine/Request/BaseRequest.h"
#include "VeltraMediation/Core/GameTime.h"
#include "VeltraMediation/Core/Styles/Client/BaseAdClient.h"
#include "VeltraMediation/Core/Styles/RevenuePluginAd.h"
#include "VeltraMediation/Extension/AdAnalytics/MediationAnalyticApi.h"
#include "VeltraMediation/Platforms/ApplovinPlatform.h"

namespace VeltraMediation::Core {

// The request must not be null, since it is dereferenced here. The two parameter members read
// _request and not the moved-from argument, so _request has to stay declared before them.
IMediationAd::IMediationAd(std::shared_ptr<IRequest> request, std::shared_ptr<BaseAdClient> client, double value)
    : _request(std::move(request)),
      _reqParam(_request->ReqParam),
      _adParam(_request->AdParam),
      _client(std::move(client)),
      _value(value),
      _createdTime(GameTime::GetTimestamps()) {}

const std::string& IMediationAd::UnitId() const {
    return _adParam->ReqSdkUnitId;
}

bool IMediationAd::IsFrom(Platform platform) const {
    return _adParam->Platform() == platform;
}

// The limit is inclusive: an ad created at 5,000 ms expires at 1,805,000 ms.
bool IMediationAd::Invalidate() const {
    return GameTime::GetTimestamps() - _createdTime >= CacheInvalidateTimeInMillSeconds;
}

// A null record, or one of another type, is still stored but leaves ExtraData as it was.
void IMediationAd::AttachPluginAd(std::shared_ptr<IPluginAd> pluginAd) {
    _pluginAd = std::move(pluginAd);
    const auto* record = dynamic_cast<const RevenuePluginAd*>(_pluginAd.get());
    if (!record || !IsFrom(Platform::Applovin)) return;
    ExtraData.NetworkId = record->network_id;
    ExtraData.NetworkName = record->network_name;
    ExtraData.NetworkPlacement = record->network_placement;
}

void IMediationAd::SetDispatchSource(DispatchSource source) {
    // The new source is stored before the event goes out, so a handler already reads it from the
    // ad. Setting Result a second time raises nothing, because the old source then equals the new
    // one.
    TryNotifyDispatchSourceChanged(std::exchange(_dispatchSource, source), source);
}

void IMediationAd::TryNotifyDispatchSourceChanged(DispatchSource old, DispatchSource source) {
    if (source == DispatchSource::Result && old != source) OnDispatchSourceChanged(old, source);
}

bool IMediationAd::IsReady() const {
    return _client->IsReady(UnitId());
}

void IMediationAd::Show(const std::string& scene) {
    const auto self = shared_from_this();  // A handler may drop the ad.
    const auto banner = std::dynamic_pointer_cast<IBannerAd>(self);
    _sceneForShown = scene;
    // The time is set before the event is raised, so a handler that calls Show again does not
    // enter this branch twice. A banner shown three times reports CallShowBanner once and
    // CallShowBannerEveryTime three times.
    if (!_callShowTime) {
        _callShowTime = GameTime::GetTimestamps();
        if (banner) MediationAnalyticApi::CallShowBanner(banner);
        OnCallShowMethodEvent();
    }
    if (banner) MediationAnalyticApi::CallShowBannerEveryTime(banner);
    // These parameters must reach the client before ShowImpl, or the show would start without its
    // scene and custom data.
    if (IsFrom(Platform::Applovin) && _reqParam->Style != ADStyle::Banner) {
        _client->SetExtraParameter(UnitId(), ApplovinPlatform::KeyMaxShowScene, scene);
        _client->SetExtraParameter(UnitId(), ApplovinPlatform::KeyMaxCustomData,
                                   ApplovinPlatform::GetMaxCustomData(_reqParam->ExtraLocalParams.get()));
    }
    ShowImpl();
}

void IMediationAd::ShowImpl() {
    _client->Show(UnitId());
}

void IMediationAd::Destroy() {
    _client->Destroy(UnitId());
}

bool IMediationAd::IsInterceptAdCreativeRequest() const {
    return IsFrom(Platform::Facebook) && _client->IsInterceptAdCreativeRequest(UnitId());
}

void IMediationAd::NotifyLoadAdCreative(RequestFacebookCreativeReason reason) {
    if (!IsFrom(Platform::Facebook)) return;
    // Listeners hear the reason before the client is told to load the creative.
    OnBiddingCreativeRequestEvent(reason);
    _client->NotifyLoadAdCreative(UnitId());
}

void IMediationAd::NotifyNotLoadAdCreative() {
    if (IsFrom(Platform::Facebook)) _client->NotifyNotLoadAdCreative(UnitId());
}

void IMediationAd::NotifyWin(const std::string& unitId) {
    // The id is the caller's and may differ from this ad's own unit.
    if (IsFrom(Platform::Facebook)) _client->NotifyWin(unitId);
}

void IMediationAd::NotifyLoss(const std::string& unitId) {
    if (IsFrom(Platform::Facebook)) _client->NotifyLoss(unitId);
}

std::string IMediationAd::ToString() const {
    return fmt::format("Client: {}, AdParam: {}, _value: {}", _client->UniqueId(), _adParam->ToString(),
                       Engine::Strings::ToText(_value));
}

std::string IMediationAd::ToSimpleString() const {
    return fmt::format("RequestKey: {},Style: {} {}, _value: {}", _reqParam->RequestKey,
                       Engine::EnumName(_reqParam->Style), _adParam->ToSimpleString(), Engine::Strings::ToText(_value));
}

void IBannerAd::Hide() {
    Client().Hide(UnitId());
}

}  // namespace VeltraMediation::Core
