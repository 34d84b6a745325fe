// A loaded ad. Main thread only.
//
// An ad keeps its request and its network client alive, so a handler on its events should hold the ad weakly:
//
//     ad->Content().OnAdClosedEvent += {ad.get(), [] { ... }};
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VeltraMediation/Core/Styles/AdEvents.h"

namespace VeltraMediation::Core {

class IMediationAd : public std::enable_shared_from_this<IMediationAd> {
public:
    static constexpr std::int64_t CacheInvalidateTimeInMillSeconds = 30 * 60 * 1000;

    virtual ~IMediationAd() = default;

    const std::shared_ptr<IRequest>& GetRequest() const { return _request; }
    const std::shared_ptr<RequestParameter>& ReqParam() const { return _reqParam; }
    const std::shared_ptr<AdParameter>& AdParam() const { return _adParam; }
    // Dollars per thousand impressions.
    double GetValue() const { return _value; }
    std::int64_t GetCreatedTime() const { return _createdTime; }
    // True once the ad has expired.
    bool Invalidate() const;

    // The network's record of the fill. Banners have none.
    const std::shared_ptr<IPluginAd>& PluginAd() const { return _pluginAd; }
    void AttachPluginAd(std::shared_ptr<IPluginAd> pluginAd);

    virtual DispatchSource GetDispatchSource() const { return _dispatchSource; }
    virtual void SetDispatchSource(DispatchSource source);

    // Throws for a banner.
    virtual bool IsReady() const;
    // A failure is reported through the content events.
    void Show(const std::string& scene);
    virtual void Hide() {}
    virtual AdContentEvents& Content() = 0;
    // When the first Show was called, or 0, and the scene of the latest.
    std::int64_t GetCallShowTime() const { return _callShowTime.value_or(0); }
    const std::optional<std::string>& GetImpressionScene() const { return _sceneForShown; }

    // Each ends the network's ad, unless the client is shared: that keeps it for the unit's next request, and Dispose
    // then stops this object hearing of it.
    virtual void Dispose() { Destroy(); }
    virtual void Destroy();

    // Only Facebook bids. For the other networks these do nothing.
    bool IsInterceptAdCreativeRequest() const;
    void NotifyLoadAdCreative(RequestFacebookCreativeReason reason);
    void NotifyNotLoadAdCreative();
    void NotifyWin(const std::string& unitId);
    void NotifyLoss(const std::string& unitId);

    std::string ToString() const;
    std::string ToSimpleString() const;

    Core::ExtraData ExtraData;

    // Raised by the first Show.
    Engine::Event<> OnCallShowMethodEvent;
    Engine::Event<RequestFacebookCreativeReason> OnBiddingCreativeRequestEvent;
    // The old source and the new one, when it becomes Result.
    Engine::Event<DispatchSource, DispatchSource> OnDispatchSourceChanged;

protected:
    IMediationAd(std::shared_ptr<IRequest> request, std::shared_ptr<BaseAdClient> client, double value);

    virtual void ShowImpl();
    void TryNotifyDispatchSourceChanged(DispatchSource old, DispatchSource source);

    BaseAdClient& Client() const { return *_client; }
    const std::string& UnitId() const;
    bool IsFrom(Platform platform) const;

private:
    std::shared_ptr<IRequest> _request;
    std::shared_ptr<RequestParameter> _reqParam;
    std::shared_ptr<AdParameter> _adParam;
    std::shared_ptr<BaseAdClient> _client;
    std::shared_ptr<IPluginAd> _pluginAd;
    double _value;
    std::int64_t _createdTime;
    std::optional<std::int64_t> _callShowTime;
    std::optional<std::string> _sceneForShown;
    DispatchSource _dispatchSource = DispatchSource::Unknown;
};

// An interstitial or a rewarded ad.
class IFullScreenAd : public IMediationAd {
public:
    FullScreenAdContentEvents& Content() override = 0;

protected:
    using IMediationAd::IMediationAd;
};

// A banner or a medium rectangle.
class IBannerAd : public IMediationAd {
public:
    BannerAdContentEvents& Content() override = 0;
    void Hide() override;

protected:
    using IMediationAd::IMediationAd;
};

}  // namespace VeltraMediation::Core
