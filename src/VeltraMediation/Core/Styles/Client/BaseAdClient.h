// Stands between the SDK's requests and ads on one side and the bridge to one network on the other.
//
// Any thread may call it. What returns nothing is checked at once and carried out on the main thread, within the call
// when that is the caller's; a failure ends it there and is logged, never thrown. The rest is for the main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

#include "VeltraMediation/Core/Styles/AdRecords.h"
#include "VeltraMediation/Core/Trace/Errors.h"
#include "VeltraMediation/Plugins/Core/Protocol.h"

namespace VeltraMediation::Core {

struct NotSupported : std::logic_error {
    explicit NotSupported(const std::string& what) : std::logic_error("Do not support " + what) {}
};

class BaseAdClient : public IAccessProtocol,
                     public IAdNotifier,
                     public IBiddingAdApi,
                     public IProxyClient,
                     public IAdMappingCallback,
                     public std::enable_shared_from_this<BaseAdClient> {
public:
    enum class Kind {
        Times,   // Serves one request, and is destroyed when its load or show fails or its ad closes.
        Single,  // Serves every unit of its network and format, and refuses to be destroyed.
    };

    ADStyle AdStyle() const { return _conf.AdStyle; }
    Core::Platform Platform() const { return _conf.Platform; }
    bool IsSingleAdClient() const { return _kind == Kind::Single; }
    std::int64_t UniqueId() const override { return _uniqueId; }
    bool IsDestroyed() const override { return _destroyed; }
    std::shared_ptr<IAdClientBridge> GetProxyClient() const override { return _bridge; }

    // Only the first call counts. Everything below needs it.
    void OnInit(ImmutableConf conf) override;
    // Before each request, so that revenue from a test unit can be reported under the configured one.
    void OnInstantUpdate(const AdParameter& adParam);

    // On a destroyed client a load fails and the other operations do nothing.
    void LoadAd(const std::string& unitId, ADSize adSize, ADPosition position) override;
    void LoadAd(const std::string& unitId) override;
    void SetExtraParameter(const std::string& unitId, const std::string& key,
                           const std::optional<std::string>& value) override;
    // Throws for a banner.
    bool IsReady(const std::string& unitId) override;
    void Show(const std::string& unitId) override;
    void Hide(const std::string& unitId) override;
    void Destroy(const std::string& unitId) override;

    void NotifyWin(const std::string& unitId) override;
    void NotifyLoss(const std::string& unitId) override;
    void SetInterceptAdCreativeRequest(const std::string& unitId, bool isIntercept) override;
    bool IsInterceptAdCreativeRequest(const std::string& unitId) override;
    void NotifyLoadAdCreative(const std::string& unitId) override;
    void NotifyNotLoadAdCreative(const std::string& unitId) override;

    // These reach the hooks also after Destroy.
    void OnAdBiddingSuccess(const std::string& unitId, const Payload& mediationAd) final;
    void OnAdBiddingFailure(const std::string& unitId, const Payload& errorClient) final;
    void OnAdLoaded(const std::string& unitId, const Payload& mediationAd) final;
    void OnAdFailedToLoad(const std::string& unitId, const Payload& errorClient) final;
    void OnAdFailedToShow(const std::string& unitId, const Payload& errorClient) final;
    void OnAdImpression(const std::string& unitId) final;
    void OnAdPaid(const std::string& unitId, std::int64_t valueInMicros, const std::string& currencyCode,
                  const Payload& jsonExtraParams) final;
    void OnAdClicked(const std::string& unitId) final;
    void OnUserEarnedReward(const std::string& unitId) final;
    void OnAdClosed(const std::string& unitId) final;
    void OnBannerDetailOpened(const std::string& unitId) final;
    void OnBannerDetailClosed(const std::string& unitId) final;

protected:
    explicit BaseAdClient(Kind kind);

    // The record of a bid or a fill; the empty one unless the network reports revenue.
    virtual std::shared_ptr<IPluginAd> ToPluginAdImpl(const std::string& unitId, const Payload& mediationAd);
    // Whether the unit's paid notices are passed on to the facade.
    virtual bool BroadcastsRevenueOf(const std::string& /*unitId*/) const { return true; }

    // The hooks run on the main thread. One that throws skips the destruction or the broadcast that would follow.
    virtual void OnAdBiddingSuccessImpl(const std::string& /*unitId*/, std::shared_ptr<IPluginAd>) {}
    virtual void OnAdBiddingFailureImpl(const std::string& /*unitId*/, ErrorClient) {}
    virtual void OnAdLoadedImpl(const std::string& unitId, std::shared_ptr<IPluginAd> pluginAd) = 0;
    virtual void OnAdFailedToLoadImpl(const std::string& unitId, ErrorClient error) = 0;
    virtual void OnAdImpressionImpl(const std::string& unitId) = 0;
    virtual void OnAdPaidImpl(const std::string& unitId, const AdValue& value,
                              const std::optional<ExtraParams>& extras) = 0;
    virtual void OnAdClickedImpl(const std::string& unitId) = 0;
    // Each of these belongs to one family of formats.
    virtual void OnAdFailedToShowImpl(const std::string&, ErrorClient) { throw NotSupported("OnAdFailedToShow"); }
    virtual void OnUserEarnedRewardImpl(const std::string&, const Reward&) { throw NotSupported("OnUserEarnedReward"); }
    virtual void OnAdClosedImpl(const std::string&) { throw NotSupported("OnAdClosed"); }
    virtual void OnBannerDetailOpenedImpl(const std::string&) { throw NotSupported("OnBannerDetailOpened"); }
    virtual void OnBannerDetailClosedImpl(const std::string&) { throw NotSupported("OnBannerDetailClosed"); }

private:
    void OnMainThread(std::function<void()> step);
    // The same, once the unit id has passed its check.
    void ForUnit(const std::string& unitId, std::function<void()> step);
    // Calls the bridge for the unit, unless the client has been destroyed.
    template <class Operation, class... Args>
    void Pass(Operation operation, const std::string& unitId, Args... args);
    // False when the load has to fail, which it then has.
    bool CanLoad(const std::string& unitId);

    IAdClientBridge& Bridge() const;
    std::shared_ptr<IPluginAd> ToPluginAd(const std::string& unitId, const Payload& mediationAd);
    const std::string& MappingSdkUnitId(const std::string& reqSdkUnitId) const;

    const Kind _kind;
    const std::int64_t _uniqueId;
    ImmutableConf _conf;
    std::shared_ptr<IAdClientBridge> _bridge;
    // In test mode: the configured unit id by the requested one. A times client has one entry.
    std::map<std::string, std::string> _sdkUnitIds;
    bool _initialized = false;
    bool _destroyed = false;
};

}  // namespace VeltraMediation::Core
