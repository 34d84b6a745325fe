// The facade's working half: starting the SDK, the networks that started, and loading ads. Main thread only, but for
// reading the two mode flags.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/FileSystem.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Task.h"
#include "VeltraMediation/Core/Api/MediationApi.h"
#include "VeltraMediation/Core/Styles/Session.h"
#include "VeltraMediation/Platforms/PlatformSettings.h"

namespace VeltraMediation::Core {

class MediationBehavior;

class BaseMediation {
public:
    enum class MediationState { NotInitialized, Initializing, Initialized, InitializeFailed };
    using InitializeCallback = std::function<void(const std::vector<Platform>& started)>;

    static constexpr const char* ConfigFileName = "orbelle_mediation_config";
    static constexpr const char* ControllerFileName = "mediation_default_controller";

    // Reads the configuration, asks for consent and, once that allows ads, starts the networks. Only the first call
    // counts, and without consent its callback never runs. No network started means failure.
    void InitializeAsync(InitializeCallback onCompleted);
    // Asks for consent again, and so retries a start that was refused or has failed.
    void InitializeUmpModule(bool fromInitialize);
    // Replaces the configuration by the monitor's, when the ad monitor is on.
    Engine::Task<> LoadMonitorConfig();

    MediationState MediationInitializeState() const { return _state; }
    bool IsInitialSucceed() const { return _state == MediationState::Initialized; }
    bool IsInitialComplete() const { return IsInitialSucceed() || _state == MediationState::InitializeFailed; }

    // Debug mode turns the log on. Test mode asks for the networks' test units and makes up revenues.
    void SetDebugMode(bool debugMode) { _debugMode = debugMode; }
    bool IsDebugMode() const { return _debugMode; }
    bool TestModeOrNot() const { return _testMode; }
    static bool IsVeltraTestRunnerPackage();

    // Each calls `onSessionCallback` once: at once with NotInitMediation until the SDK has started.
    // `onSingleLoadedEvent` gets every ad that fills meanwhile.
    void LoadBanner(std::string scene, std::string placementId, std::optional<ADSize> adSize, ADPosition adPosition,
                    SessionCallback onSessionCallback);
    std::shared_ptr<IAdPopper> LoadInterstitial(std::string scene, std::string placementId,
                                                SingleLoadedCallback onSingleLoadedEvent,
                                                SessionCallback onSessionCallback, const LoadExtras& extraParams = {});
    std::shared_ptr<IAdPopper> LoadReward(std::string scene, std::string placementId,
                                          SingleLoadedCallback onSingleLoadedEvent, SessionCallback onSessionCallback,
                                          const LoadExtras& extraParams = {});

    // Where loads go: the delegate, or else the built-in API.
    std::shared_ptr<IMediationApi> Api() const;
    MediationApiImpl& ApiImpl() const { return *_mediationApiImpl; }
    void SetApiDelegate(std::shared_ptr<IMediationApi> api) { _apiDelegate = std::move(api); }
    // The logic that the placement's concurrency mode calls for.
    std::shared_ptr<IControllerLogic> ProvideLogic(const std::shared_ptr<RequestParameter>& reqParam,
                                                   const std::shared_ptr<IRequestTransformer>& transformer) const;

    // The networks that have started.
    bool IsPlatformSupported(Platform platform) const { return _supportedPlatforms.Contains(platform); }
    bool IsPlatformRunning(Platform platform) const;
    bool Valid(Platform platform) const { return IsPlatformRunning(platform) && GetPlatformClient(platform); }
    std::shared_ptr<IPlatformClient> GetPlatformClient(Platform platform) const;
    void DisablePlatform(Platform platform) { _supportedPlatforms.Erase(platform); }

    // Empty until the settings have been read.
    const std::string& AppId() const { return _appId; }
    // Of the configuration request.
    std::string GetRemoteUrl() const;
    static Engine::Path CacheFilePath();
    static Engine::Path PhoneMonitorConfigFilePath();
    static MediationBehavior& Context();

protected:
    BaseMediation();
    ~BaseMediation() = default;

private:
    using PlatformClients = Engine::OrderedMap<Platform, std::shared_ptr<IPlatformClient>>;

    // Nothing when it fails, which is logged.
    Engine::Task<std::optional<PlatformSettings>> InitializeCore();
    static void StatisticalFirstOpenTime();
    Engine::Task<> InitializeAdsPlugins();
    Engine::Task<> InitializePlugins() const;
    void CompleteInitialization();
    static Engine::Task<PlatformClients> StartPlatforms(std::vector<PlatformInfo> platforms);

    // False when the SDK has not started, which the callback has then been told.
    bool Admit(const std::shared_ptr<RequestParameter>& reqParam, const SessionCallback& onSessionCallback) const;

    std::atomic<bool> _debugMode = false;
    const bool _testMode;
    bool _firstOpen = false;
    bool _initializeCalled = false;
    MediationState _state = MediationState::NotInitialized;
    InitializeCallback _initializedCallback;
    Engine::Task<std::optional<PlatformSettings>> _platformSettings;
    std::string _appId;
    PlatformClients _supportedPlatforms;
    std::shared_ptr<MediationApiImpl> _mediationApiImpl;
    std::shared_ptr<IMediationApi> _apiDelegate;
};

}  // namespace VeltraMediation::Core
