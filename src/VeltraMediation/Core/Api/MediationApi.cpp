/*
 * Opens sessions for banner, interstitial and reward requests, and holds the controllers and
 * global config of the current session. The three loads share the Load template, which refuses a
 * request without a fitting controller, connects the callbacks and opens the session. Results
 * leave through Deliver, which logs them before the caller hears of them. The lookups search what
 * SetSessionData stored last, though test providers can replace the placement lookup and the
 * global config. A load may also set off a config refresh, whose outcome is sent as an event.
 */
#include "VeltraMediation/Core/Api/MediationApi.h"

#include "Engine/Core/Log.h"
#include "VeltraMediation/Core/Configuration/MediationConfigManager.h"
#include "VeltraMediation/Core/GameTime.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Core/Storage/AdPrefs.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"
#include "VeltraMediation/Core/Styles/Session.h"
#include "VeltraMediation/Core/Styles/Transformers.h"
#include "VeltraMediation/Core/Utils/Utils.h"
#include "VeltraMediation/Extension/Analytics/AnalysisModule.h"

namespace VeltraMediation::Core {
namespace {

void Deliver(const SessionResult& result, const SessionCallback& callback) {
    // A result without an ad counts as a failure and is logged with its error.
    if (const auto& ad = result.GetResult()) {
        L::Do("Out", "onAdLoaded", result.ReqParam.get(), ad->AdParam().get(), ad->GetValue());
    } else {
        L::Do("Out", "onAdFailedToLoad", result.ReqParam.get(), nullptr, 0, nullptr, result.GetError().get());
    }
    if (callback) callback(result);
}

// Null when the placement has no controller, which the callback has then been told.
template <class Session, class Transformer, class Request>
std::shared_ptr<Session> Load(const std::shared_ptr<Request>& reqParam, SingleLoadedCallback onSingleLoaded,
                              SessionCallback onResult) {
    // FindControllerForPlacementId answers an unknown placement with a default controller, whose
    // id does not match the request. The empty id is checked separately, because it could match
    // such a default.
    if (reqParam->PlacementId.empty() || reqParam->Controller.app_placement_id != reqParam->PlacementId) {
        // The callback runs here before the load call has returned, so callers must be ready for
        // that.
        Deliver(SessionResult::WithFailed(MediationError::NoMatchedController, reqParam), onResult);
        return nullptr;
    }

    const auto logic = OrbelleMediation::Instance().ProvideLogic(reqParam, std::make_shared<Transformer>(reqParam));
    const auto session = std::make_shared<Session>(logic, reqParam);
    // Banners pass no such callback, so the cast to a full-screen ad is made only for full-screen
    // sessions.
    if (onSingleLoaded) {
        session->OnSingleLoadedEvent +=
            [callback = std::move(onSingleLoaded)](const std::shared_ptr<IMediationAd>& ad) {
                callback(std::dynamic_pointer_cast<IFullScreenAd>(ad));
            };
    }
    // Connected before Open, so that an answer given during Open is not lost.
    session->OnSessionCallback +=
        [callback = std::move(onResult)](const SessionResult& result) { Deliver(result, callback); };
    session->Open();

    // Comes after Open, so the request does not wait for the refresh. The task is not awaited, and
    // the refresh reports its own outcome.
    if (MediationConfigManager::ShouldRefresh()) MediationApiImpl::RefreshMediationConfig();
    return session;
}

std::shared_ptr<IAdPopper> LoadFullScreen(const std::shared_ptr<RequestParameter>& reqParam,
                                          SingleLoadedCallback onSingleLoaded, SessionCallback onResult) {
    const std::shared_ptr<IAdPopper> session =
        Load<FullScreenSession, FullScreenRequestTransformer>(reqParam, std::move(onSingleLoaded), std::move(onResult));
    // A refused request gets the shared empty popper, so callers need no null check.
    return session ? session : EmptyAdPopper::Instance();
}

void ReportRefresh(std::int64_t loadTime, const std::optional<ResponseData>& data, std::string_view reason) {
    // Read before it is set, or the first report would already say "false". Later reports find the
    // stored flag.
    const bool firstSend = !AdPrefs::AdConfigStatisticalHasSend();
    if (firstSend) AdPrefs::SetAdConfigStatisticalSend();

    Zelkor::Analysis::EventParameters parameters{
        {"load_time", loadTime}, {"firstSend", firstSend ? "true" : "false"}, {"isSuccess", data ? "true" : "false"}};
    // The country goes along only with a success that has one, and the reason only with a failure,
    // cut to 99 UTF-16 units.
    if (data && !data->ip_country.empty()) parameters.emplace_back("cc", data->ip_country);
    if (!data && !reason.empty()) parameters.emplace_back("reason", Engine::Strings::CutUtf16(reason, 99));
    Extension::Analytics::AnalysisModule::SendEvent("lib_ad_config_result", std::move(parameters));
}

}  // namespace

MergeMediationApi::MergeMediationApi() : OriginApi(OrbelleMediation::Instance().Api()) {}

void MediationApiImpl::LoadBanner(std::shared_ptr<BannerRequestParameter> reqParam, SessionCallback onSessionCallback) {
    // The session is not handed back, so the caller hears of a banner only through
    // `onSessionCallback`.
    Load<BannerSession, BannerRequestTransformer>(reqParam, nullptr, std::move(onSessionCallback));
}

std::shared_ptr<IAdPopper> MediationApiImpl::LoadInterstitial(std::shared_ptr<RequestParameter> reqParam,
                                                              SingleLoadedCallback onSingleLoadedEvent,
                                                              SessionCallback onSessionCallback) {
    return LoadFullScreen(reqParam, std::move(onSingleLoadedEvent), std::move(onSessionCallback));
}

std::shared_ptr<IAdPopper> MediationApiImpl::LoadReward(std::shared_ptr<RequestParameter> reqParam,
                                                        SingleLoadedCallback onSingleLoadedEvent,
                                                        SessionCallback onSessionCallback) {
    return LoadFullScreen(reqParam, std::move(onSingleLoadedEvent), std::move(onSessionCallback));
}

void MediationApiImpl::SetSessionData(std::vector<MediationController> controllers, AdsGlobalConfig globalConfig) {
    _sessionControllers = std::move(controllers);
    _sessionAdsGlobalConfig = std::move(globalConfig);
    // Works on the stored controllers, so the copies that FindControllerForPlacementId returns
    // already have their indexes.
    for (MediationController& controller : _sessionControllers) Extensions::InjectIndex(controller.ad);
}

MediationController MediationApiImpl::FindControllerForPlacementId(const std::string& placementId) const {
    if (TestMediationControllerProvider) {
        MediationController controller = TestMediationControllerProvider(placementId);
        // A controller from the test provider has not passed through SetSessionData, so it gets
        // its indexes here.
        Extensions::InjectIndex(controller.ad);
        return controller;
    }
    const auto found = std::ranges::find(_sessionControllers, placementId, &MediationController::app_placement_id);
    // Returns a copy, or a default controller for an unknown placement, which Load then refuses.
    return found == _sessionControllers.end() ? MediationController{} : *found;
}

// The first controller in stored order that has the platform decides. The test provider is not
// asked here.
std::optional<std::string> MediationApiImpl::FindAppKeyForPlatform(Platform platform) const {
    for (const MediationController& controller : _sessionControllers) {
        const auto found = std::ranges::find(controller.ad, platform, &PlatformMedium::platform_id);
        if (found != controller.ad.end()) return found->placement_app_id;
    }
    return std::nullopt;
}

AdsGlobalConfig MediationApiImpl::SessionAdsGlobalConfig() const {
    return TestAdsGlobalConfigProvider ? TestAdsGlobalConfigProvider() : _sessionAdsGlobalConfig;
}

Engine::Task<> MediationApiImpl::RefreshMediationConfig() {
    const std::int64_t start = GameTime::GetTimestamps();
    std::optional<ResponseData> data;
    // Stays the text "null" when the refresh brings no data but throws nothing, and is then sent
    // as the reason.
    std::string reason = "null";
    try {
        data = co_await MediationConfigManager::RefreshControllerFromServer();
    } catch (const std::exception& error) {
        // The exception ends here and becomes the reason, so a failed refresh is still reported
        // below with its duration.
        reason = error.what();
    }
    ReportRefresh(GameTime::GetTimestamps() - start, data, reason);
}

}  // namespace VeltraMediation::Core
