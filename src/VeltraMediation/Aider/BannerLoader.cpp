/*
 * Loads one banner, retrying until it succeeds, and keeps its visibility in line with what the
 * game last asked for. ShowBanner and HideBanner record the wish, and SyncBannerState applies it
 * if an ad is there. A wish made before loading ends is applied by TryLoadBanner afterwards.
 */
#include "VeltraMediation/Aider/BannerLoader.h"

#include "Engine/Core/Wait.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"
#include "VeltraMediation/Extension/AdAnalytics/MediationAnalyticApi.h"
#include "VeltraMediation/Plugins/Core/PluginManagerHelper.h"

namespace VeltraMediation::Aider {

using namespace Core;

ADSize BannerLoader::ProvideAdSize() const {
    return OrbelleMediation::Instance().IsPadDevice() ? ADSize::LeaderBoard : ADSize::Banner;
}

void BannerLoader::ShowBanner(const std::string& scene) {
    _meanBannerShown = true;
    SyncBannerState(scene);
}

void BannerLoader::HideBanner() {
    _meanBannerShown = false;
    SyncBannerState({});
}

void BannerLoader::SetVerticalMargins(int top, int bottom) const {
    PluginManagerHelper::SetVerticalMargins(ProvideAdSize(), top, bottom);
}

void BannerLoader::WithExtraLocalParams(std::shared_ptr<Core::ExtraLocalParams> localParams) {
    AbsAdLoader::WithExtraLocalParams(std::move(localParams));
    Core::ExtraLocalParams::AttachAd(_bannerAd.get(), ExtraLocalParams);
}

Engine::Task<> BannerLoader::TryLoadBanner(std::string scene, ADSize adSize) {
    if (!_bannerAd) {
        // The order matters: before initialisation succeeds the flag stays unset, so a later call
        // can still start the loop. While one loop runs, further calls return at once.
        if (!OrbelleMediation::Instance().IsInitialSucceed() || std::exchange(_autoRetrying, true)) co_return;
        constexpr double LongestWait = 64;
        // Waits 2, 4, 8, 16 and 32 seconds, then 64 between all further attempts.
        for (double wait = 2;; wait = std::min(2 * wait, LongestWait)) {
            co_await LoadBannerSingleTime(scene, adSize);
            if (_bannerAd) break;
            co_await Engine::DelayRealtime(wait);
        }
        _autoRetrying = false;
    }
    SyncBannerState(scene);
}

Engine::Task<> BannerLoader::LoadBannerSingleTime(const std::string& scene, ADSize adSize) {
    MediationAnalyticApi::CallLoadAdEventSingle(ADStyle::Banner);
    const Engine::CompletionSource<> answered;
    OrbelleMediation::Instance().LoadBanner(scene, _placementId, adSize, _position,
                                            [this, answered](const SessionResult& result) {
                                                // A result without a banner leaves this null, which
                                                // the retry loop tests. It is set before the task
                                                // completes, so the resumed loop sees it.
                                                _bannerAd = std::dynamic_pointer_cast<IBannerAd>(result.GetResult());
                                                answered.SetResult();
                                            });
    return answered.GetTask();
}

void BannerLoader::SyncBannerState(const std::string& scene) {
    Core::ExtraLocalParams::AttachAd(_bannerAd.get(), ExtraLocalParams);
    // Without an ad the exchange is skipped, so _bannerShown keeps describing the real state.
    // Repeated calls with the same wish do nothing.
    if (!_bannerAd || std::exchange(_bannerShown, _meanBannerShown) == _meanBannerShown) return;
    _meanBannerShown ? _bannerAd->Show(scene) : _bannerAd->Hide();
}

}  // namespace VeltraMediation::Aider
