// Where a placement's request becomes a load session. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Engine/Core/Task.h"
#include "VeltraMediation/Core/Model/Parameters.h"
#include "VeltraMediation/Core/Trace/Results.h"

namespace VeltraMediation::Core {

class IAdPopper;
class IFullScreenAd;

// Either may be empty.
using SessionCallback = std::function<void(const SessionResult&)>;
using SingleLoadedCallback = std::function<void(std::shared_ptr<IFullScreenAd>)>;

class IMediationApi {
public:
    virtual ~IMediationApi() = default;

    // `onSessionCallback` runs exactly once, possibly before the call returns; `onSingleLoadedEvent` for every fill.
    virtual void LoadBanner(std::shared_ptr<BannerRequestParameter> reqParam, SessionCallback onSessionCallback) = 0;
    virtual std::shared_ptr<IAdPopper> LoadInterstitial(std::shared_ptr<RequestParameter> reqParam,
                                                        SingleLoadedCallback onSingleLoadedEvent,
                                                        SessionCallback onSessionCallback) = 0;
    virtual std::shared_ptr<IAdPopper> LoadReward(std::shared_ptr<RequestParameter> reqParam,
                                                  SingleLoadedCallback onSingleLoadedEvent,
                                                  SessionCallback onSessionCallback) = 0;
};

// The base of a decorator, which the facade's SetApiDelegate installs.
class MergeMediationApi : public IMediationApi {
protected:
    MergeMediationApi();

    // The facade's API at the moment this one was made.
    const std::shared_ptr<IMediationApi> OriginApi;
};

// The API itself, which also holds this run's configuration.
class MediationApiImpl final : public IMediationApi {
public:
    void LoadBanner(std::shared_ptr<BannerRequestParameter> reqParam, SessionCallback onSessionCallback) override;
    std::shared_ptr<IAdPopper> LoadInterstitial(std::shared_ptr<RequestParameter> reqParam,
                                                SingleLoadedCallback onSingleLoadedEvent,
                                                SessionCallback onSessionCallback) override;
    std::shared_ptr<IAdPopper> LoadReward(std::shared_ptr<RequestParameter> reqParam,
                                          SingleLoadedCallback onSingleLoadedEvent,
                                          SessionCallback onSessionCallback) override;

    // Installs the configuration, and numbers each controller's units.
    void SetSessionData(std::vector<MediationController> controllers, AdsGlobalConfig globalConfig);
    // The first with this id, or an empty one.
    MediationController FindControllerForPlacementId(const std::string& placementId) const;
    // That of the network's first configured unit.
    std::optional<std::string> FindAppKeyForPlatform(Platform platform) const;
    AdsGlobalConfig SessionAdsGlobalConfig() const;

    // Fetches the configuration for the next start, and reports how that went. It never fails.
    static Engine::Task<> RefreshMediationConfig();

    // For tests: when set, they answer in place of the installed configuration.
    std::function<MediationController(const std::string& placementId)> TestMediationControllerProvider;
    std::function<AdsGlobalConfig()> TestAdsGlobalConfigProvider;

private:
    std::vector<MediationController> _sessionControllers;
    AdsGlobalConfig _sessionAdsGlobalConfig;
};

}  // namespace VeltraMediation::Core
