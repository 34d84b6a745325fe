/*
 * Turns each load call into a request parameter, checks it with Admit and hands it to whatever
 * Api() returns, either the installed delegate or the built-in API. Until the start has succeeded,
 * Admit refuses and answers the session callback itself. The networks' state is read from the map
 * of started clients, which the start flow fills and DisablePlatform shrinks. The configuration
 * request's address is put together here as well, from the app id that the start flow has read.
 */
#include "VeltraMediation/Core/BaseMediation.h"

#include <fmt/format.h>

#include "Engine/Core/Application.h"
#include "Foundation/Runtime.Environment/VeltraRuntime.h"
#include "VeltraMediation/Core/Configuration/DomainDistribution.h"
#include "VeltraMediation/Core/Configuration/MediationParameter.h"
#include "VeltraMediation/Core/Logic/Logics.h"
#include "VeltraMediation/Core/MediationBehavior.h"
#include "VeltraMediation/Core/Utils/Utils.h"
#include "VeltraMediation/Platforms/PlatformClient.h"

namespace VeltraMediation::Core {

using Engine::Application::Info;

// The log asks for the facade on any thread, so making it touches neither the scene nor the plug-in.
BaseMediation::BaseMediation()
    : _testMode(Runtime::VeltraRuntime::IsDebugPackage() || IsVeltraTestRunnerPackage()),
      _mediationApiImpl(std::make_shared<MediationApiImpl>()) {}

bool BaseMediation::IsVeltraTestRunnerPackage() {
    return Info().identifier == "com.VeltraTestRunner.VeltraTestRunner";
}

void BaseMediation::LoadBanner(std::string scene, std::string placementId, std::optional<ADSize> adSize,
                               ADPosition adPosition, SessionCallback onSessionCallback) {
    const auto reqParam = std::make_shared<BannerRequestParameter>(
        ADStyle::Banner, std::move(scene), std::move(placementId), adPosition, adSize.value_or(ADSize::Banner));
    // Admit only borrows the callback, which is moved on after the check has passed. On refusal it
    // has already run, so nothing is left to do.
    if (Admit(reqParam, onSessionCallback)) Api()->LoadBanner(reqParam, std::move(onSessionCallback));
}

std::shared_ptr<IAdPopper> BaseMediation::LoadInterstitial(std::string scene, std::string placementId,
                                                           SingleLoadedCallback onSingleLoadedEvent,
                                                           SessionCallback onSessionCallback,
                                                           const LoadExtras& extraParams) {
    const auto reqParam =
        std::make_shared<RequestParameter>(ADStyle::Interstitial, std::move(scene), std::move(placementId));
    // Merged before the check, so that a refused session's result, which carries this parameter,
    // has the extras too.
    reqParam->MergeExtraParams(extraParams);
    // A refused caller gets the shared empty popper rather than a null pointer.
    if (!Admit(reqParam, onSessionCallback)) return EmptyAdPopper::Instance();
    return Api()->LoadInterstitial(reqParam, std::move(onSingleLoadedEvent), std::move(onSessionCallback));
}

std::shared_ptr<IAdPopper> BaseMediation::LoadReward(std::string scene, std::string placementId,
                                                     SingleLoadedCallback onSingleLoadedEvent,
                                                     SessionCallback onSessionCallback, const LoadExtras& extraParams) {
    const auto reqParam = std::make_shared<RequestParameter>(ADStyle::Reward, std::move(scene), std::move(placementId));
    reqParam->MergeExtraParams(extraParams);
    if (!Admit(reqParam, onSessionCallback)) return EmptyAdPopper::Instance();
    return Api()->LoadReward(reqParam, std::move(onSingleLoadedEvent), std::move(onSessionCallback));
}

// Either returns true and leaves the callback to the API, or runs it and returns false, so it is
// never called from both sides. A start that is still running or has failed is refused with the
// same NotInitMediation error.
bool BaseMediation::Admit(const std::shared_ptr<RequestParameter>& reqParam,
                          const SessionCallback& onSessionCallback) const {
    if (IsInitialSucceed()) return true;
    if (onSessionCallback) onSessionCallback(SessionResult::WithFailed(MediationError::NotInitMediation, reqParam));
    return false;
}

// Looked up for each load, so a delegate set later takes effect from the next load, and setting a
// null one brings the built-in API back.
std::shared_ptr<IMediationApi> BaseMediation::Api() const {
    return _apiDelegate ? _apiDelegate : _mediationApiImpl;
}

std::shared_ptr<IControllerLogic> BaseMediation::ProvideLogic(
    const std::shared_ptr<RequestParameter>& reqParam, const std::shared_ptr<IRequestTransformer>& transformer) const {
    return ProductLogic(reqParam, transformer);
}

// Having started is not enough: the network's current status is asked for each time, and only for
// networks in the map.
bool BaseMediation::IsPlatformRunning(Platform platform) const {
    return IsPlatformSupported(platform) && PlatformExtension::GetStatus(platform) == PlatformStatus::Running;
}

// Null for a network that has not started or has been disabled. The returned pointer shares
// ownership, so the client outlives a later DisablePlatform for as long as the caller holds it.
std::shared_ptr<IPlatformClient> BaseMediation::GetPlatformClient(Platform platform) const {
    const auto* client = _supportedPlatforms.Find(platform);
    return client ? *client : nullptr;
}

// Needs the app id, which is empty until InitializeCore has read the settings, and a host given
// through SetHost.
std::string BaseMediation::GetRemoteUrl() const {
    return fmt::format("https://{}/Api/getConfigList?{}", DomainDistribution::DistributeDomain(Info().identifier),
                       MediationParameter{_appId, LanguageUtil::GetLanguageCode()}.ToGetParameters());
}

Engine::Path BaseMediation::CacheFilePath() {
    return Info().dataFolder / "_cache_m";
}

Engine::Path BaseMediation::PhoneMonitorConfigFilePath() {
    return Info().dataFolder / "_monitor_config_m.json";
}

MediationBehavior& BaseMediation::Context() {
    return MediationBehavior::Instance();
}

}  // namespace VeltraMediation::Core
