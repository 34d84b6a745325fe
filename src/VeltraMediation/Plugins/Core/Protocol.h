// What an ad client and its bridge to a network say to each other. Operations come from the main thread, and callbacks
// from any.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "VeltraMediation/Core/Forward.h"
#include "VeltraMediation/Core/Types.h"

namespace VeltraMediation::Core {

struct ImmutableConf {
    ADStyle AdStyle = ADStyle::Banner;
    Core::Platform Platform = Core::Platform::CoreFramework;
};

// The operations of one network's ad client.
class IAccessProtocol {
public:
    virtual ~IAccessProtocol() = default;

    virtual std::int64_t UniqueId() const = 0;
    virtual void OnInit(ImmutableConf conf) = 0;
    virtual void LoadAd(const std::string& unitId, ADSize adSize, ADPosition position) = 0;
    virtual void LoadAd(const std::string& unitId) = 0;
    virtual void SetExtraParameter(const std::string& unitId, const std::string& key,
                                   const std::optional<std::string>& value) = 0;
    virtual bool IsReady(const std::string& unitId) = 0;
    virtual void Show(const std::string& unitId) = 0;
    virtual void Hide(const std::string& unitId) = 0;
    virtual void Destroy(const std::string& unitId) = 0;
    virtual bool IsDestroyed() const = 0;
};

// Tells a bidding network how its bid fared.
class IAdNotifier {
public:
    virtual ~IAdNotifier() = default;

    virtual void NotifyWin(const std::string& unitId) = 0;
    virtual void NotifyLoss(const std::string& unitId) = 0;
};

// While it is intercepted, a bidding network holds back the creative of its bid until it is told what to do.
class IBiddingAdApi {
public:
    virtual ~IBiddingAdApi() = default;

    virtual void SetInterceptAdCreativeRequest(const std::string& unitId, bool isIntercept) = 0;
    virtual bool IsInterceptAdCreativeRequest(const std::string& unitId) = 0;
    virtual void NotifyLoadAdCreative(const std::string& unitId) = 0;
    virtual void NotifyNotLoadAdCreative(const std::string& unitId) = 0;
};

class IAdClientBridge : public IAccessProtocol, public IAdNotifier, public IBiddingAdApi {
public:
    // Whether the network's own client exists.
    virtual bool AdClientCreated() const = 0;
    // Precedes each load, for a bridge that needs to know more of the unit than its id.
    virtual void ConfigParams(const RequestParameter&, const AdParameter&) {}
};

class IProxyClient {
public:
    virtual ~IProxyClient() = default;

    // Null until the client is initialised.
    virtual std::shared_ptr<IAdClientBridge> GetProxyClient() const = 0;
};

// What comes with a callback: JSON text from the plug-in, or a ready object from a simulated bridge.
using Payload =
    std::variant<std::monostate, std::string, std::shared_ptr<IPluginAd>, std::shared_ptr<const IAdErrorClient>>;

// The events of one network's ad client.
class IAdMappingCallback {
public:
    virtual ~IAdMappingCallback() = default;

    virtual void OnAdBiddingSuccess(const std::string& unitId, const Payload& mediationAd) = 0;
    virtual void OnAdBiddingFailure(const std::string& unitId, const Payload& errorClient) = 0;
    virtual void OnAdLoaded(const std::string& unitId, const Payload& mediationAd) = 0;
    virtual void OnAdFailedToLoad(const std::string& unitId, const Payload& errorClient) = 0;
    virtual void OnAdFailedToShow(const std::string& unitId, const Payload& errorClient) = 0;
    virtual void OnAdImpression(const std::string& unitId) = 0;
    virtual void OnAdPaid(const std::string& unitId, std::int64_t valueInMicros, const std::string& currencyCode,
                          const Payload& jsonExtraParams) = 0;
    virtual void OnAdClicked(const std::string& unitId) = 0;
    virtual void OnUserEarnedReward(const std::string& unitId) = 0;
    virtual void OnAdClosed(const std::string& unitId) = 0;
    virtual void OnBannerDetailOpened(const std::string& unitId) = 0;
    virtual void OnBannerDetailClosed(const std::string& unitId) = 0;
};

// Hears once, on any thread, whether the plug-in or a network has started.
using InitializedCallback = std::function<void(bool succeed)>;

}  // namespace VeltraMediation::Core
