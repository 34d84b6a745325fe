// Keeps a format's cache filled, and shows its best ad on a trigger. Main thread only.
#pragma once

#include "VeltraMediation/Aider/AbsAdLoader.h"
#include "VeltraMediation/Aider/AdCacheHolder.h"
#include "VeltraMediation/Aider/FullScreenShow.h"
#include "VeltraMediation/Aider/VMSyncContextAwaiter.h"
#include "VeltraMediation/Core/Api/MediationApi.h"
#include "VeltraMediation/Core/Utils/Utils.h"

namespace VeltraMediation::Aider {

class FullScreenLoader : public AbsAdLoader {
public:
    // Is told whether there is an ad. The show waits for what it returns, unless that is null.
    using PreProcessingFunc = std::function<std::shared_ptr<VMSyncContextAwaiter>(bool hasAd)>;

    // Nothing happens before the SDK has started, or while the cache is ready.
    void Load(const std::string& scene);

    bool IsReady() const { return _adCacheHolder.IsReady(); }
    std::shared_ptr<Core::IFullScreenAd> TryGetAd() const { return _adCacheHolder.TryGetAd(); }

protected:
    // With `autoLoad` it goes on loading until the cache is ready, and reloads after a show. Throws invalid_argument
    // for a second such loader of one format.
    FullScreenLoader(Core::ADStyle adStyle, std::string placementId, bool autoLoad);

    virtual std::shared_ptr<Core::IAdPopper> LoadAdImpl(const std::string& scene,
                                                        Core::SingleLoadedCallback onSingleLoadedEvent,
                                                        Core::SessionCallback onSessionCallback,
                                                        const Core::LoadExtras& extraParams) = 0;

    Engine::Task<> TriggerInner(std::string scene, ResultAction resultCallback, PreProcessingFunc preProcessingFunc,
                                Core::TriggerParams triggerParams);

    void StartLoad(const std::string& scene, bool internalRetryCall);
    // Why no ad may be shown now, or null.
    Core::ErrorClient CheckTrigger(Core::TriggerParams triggerParams) const;
    // `resultCallback`, after a trace line that tells how long the trigger took.
    ResultAction Traced(const std::string& scene, ResultAction resultCallback) const;
    // `ad` may be null.
    void CallFullScreenTriggerEvent(const std::string& triggerScene,
                                    const std::shared_ptr<Core::IFullScreenAd>& ad) const;
    void Show(std::shared_ptr<Core::IFullScreenAd> ad, const std::string& scene, ResultAction resultAction);

    const std::string _placementId;

private:
    Engine::Task<> TryLoadAutoRetry(std::string scene);
    Engine::Task<> LoadFullScreenAdSingle(std::string scene, bool callByUser);

    AdCacheHolder& _adCacheHolder;
    const Core::ADStyle _adStyle;
    const bool _autoLoad;
    bool _isAutoRetrying = false;
    bool _isAdRequesting = false;
};

}  // namespace VeltraMediation::Aider
