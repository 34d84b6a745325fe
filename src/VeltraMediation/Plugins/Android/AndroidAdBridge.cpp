/*
 * Carries calls to one Java class and brings its events back to the ad clients. Each bridge sends
 * its client's id as the handle with every call, and registers a callback proxy when the Java side
 * creates the counterpart. The proxy refers to the client weakly, so events for a client that is
 * gone are dropped, until Show or Destroy pins it. Events run on the thread they arrive on, while
 * references to a client are handed to the main thread to be released.
 */
#include "VeltraMediation/Plugins/Android/AndroidAdBridge.h"

#include <fmt/format.h>

#include "Device/Java.h"
#include "Engine/Core/Log.h"
#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/Styles/Client/BaseAdClient.h"

namespace VeltraMediation::Core::AndroidAdBridge {
namespace {

namespace Java = Device::Java;
namespace VeltraSyncContext = Async::Dispatcher::VeltraSyncContext;

template <class Result = void, class... Args>
Result Call(std::string_view method, Args&&... args) {
    // Checked before the Java class is looked up, so the rule holds for every function here that
    // goes through Call.
    VeltraSyncContext::CheckVeltraContext();
    return Java::Class("com.veltra3d.ads.plugins.AndroidBridge")
        .CallStatic<Result>(method, std::forward<Args>(args)...);
}

// The proxy's handler owns the callback, so it outlives the call that passed it in. With an empty
// one the event still arrives and is ignored.
std::shared_ptr<Java::Proxy> StartProxy(InitializedCallback callback) {
    auto proxy = std::make_shared<Java::Proxy>("com.veltra3d.ads.plugins.InitializedCallback");
    proxy->On("OnInitialized", [callback = std::move(callback)](bool succeed) {
        if (callback) callback(succeed);
    });
    return proxy;
}

// The proxy's constructor calls this before anything is asked of Java, so an unsupported format
// throws without leaving a counterpart behind.
std::string CallbackInterface(ADStyle style) {
    switch (style) {
        case ADStyle::Banner:
            return "com.veltra3d.ads.plugins.transform.VeltraBannerCallback2";
        case ADStyle::Interstitial:
            return "com.veltra3d.ads.plugins.transform.VeltraInterstitialCallback2";
        case ADStyle::Reward:
            return "com.veltra3d.ads.plugins.transform.VeltraRewardCallback2";
        default:
            throw NotSupported(Engine::EnumName(style));
    }
}

// Anything but a string becomes the monostate payload, so receivers must be ready for an event
// without details.
Payload ToPayload(const Java::Value& value) {
    return value.Is<std::string>() ? Payload(value.As<std::string>()) : Payload();
}

// A client ends on the main thread, so no other may drop what could be the last reference to it.
void ReleaseOnMainThread(std::shared_ptr<IAdMappingCallback> client) {
    // The posted task does no work. It only carries the reference until the task itself is
    // discarded.
    if (client) VeltraSyncContext::Post([client = std::move(client)] {});
}

// Passes the network's events to the client, on the thread they come on. The plug-in owns it.
class AdMappingCallback final : public Java::Proxy {
public:
    AdMappingCallback(ADStyle style, std::weak_ptr<IAdMappingCallback> client)
        : Proxy(CallbackInterface(style)), _client(std::move(client)) {
        using Callback = IAdMappingCallback;
        // The type of the member pointer picks the Map overload: OnAdClicked takes a unit id
        // alone, OnAdLoaded a payload as well. OnAdPaid fits neither and is mapped by hand below.
        Map("OnAdBiddingSuccess", &Callback::OnAdBiddingSuccess);
        Map("OnAdBiddingFailure", &Callback::OnAdBiddingFailure);
        Map("OnAdLoaded", &Callback::OnAdLoaded);
        Map("OnAdFailedToLoad", &Callback::OnAdFailedToLoad);
        Map("OnAdFailedToShow", &Callback::OnAdFailedToShow);
        Map("OnAdImpression", &Callback::OnAdImpression);
        Map("OnAdClicked", &Callback::OnAdClicked);
        Map("OnUserEarnedReward", &Callback::OnUserEarnedReward);
        Map("OnAdClosed", &Callback::OnAdClosed);
        Map("OnBannerDetailOpened", &Callback::OnBannerDetailOpened);
        Map("OnBannerDetailClosed", &Callback::OnBannerDetailClosed);
        On("OnAdPaid", [this](Text unitId, std::int64_t valueInMicros, Text currencyCode, Java::Value extras) {
            Forward(&Callback::OnAdPaid, unitId.value_or(""), valueInMicros, currencyCode.value_or(""),
                    ToPayload(extras));
        });
    }
    // The pin may be the last reference, and the proxy can end on whichever thread lets go of it,
    // so the pin is passed on rather than dropped here.
    ~AdMappingCallback() override { ReleaseOnMainThread(std::move(_pinned)); }

    // Makes the client live as long as this proxy. If the client has already gone, the pin stays
    // null and later events are still dropped.
    void PinClient() { _pinned = _client.lock(); }

private:
    using Text = std::optional<std::string>;

    void Map(const char* name, void (IAdMappingCallback::*event)(const std::string&)) {
        // A null unit id from Java reaches the client as an empty string.
        On(name, [this, event](Text unitId) { Forward(event, unitId.value_or("")); });
    }

    void Map(const char* name, void (IAdMappingCallback::*event)(const std::string&, const Payload&)) {
        On(name, [this, event](Text unitId, Java::Value payload) {
            Forward(event, unitId.value_or(""), ToPayload(payload));
        });
    }

    void Forward(auto event, const auto&... args) const {
        // The lock keeps the client alive for the length of the event. If everyone else lets go
        // meanwhile, this becomes the last reference, which is why it is moved out afterwards
        // instead of ending with the scope.
        auto client = _client.lock();
        if (client) std::invoke(event, *client, args...);
        ReleaseOnMainThread(std::move(client));
    }

    const std::weak_ptr<IAdMappingCallback> _client;
    std::shared_ptr<IAdMappingCallback> _pinned;
};

class AndroidAdClientBridge final : public IAdClientBridge {
public:
    explicit AndroidAdClientBridge(const std::shared_ptr<BaseAdClient>& client) : _handle(client->UniqueId()) {
        // The local reference keeps the proxy alive across the Java call. Once the constructor
        // returns, the proxy lasts only as long as the plug-in holds it.
        const auto callback = std::make_shared<AdMappingCallback>(client->AdStyle(), client);
        _callback = callback;
        _created = Call<bool>("Platform_CreateClient", _handle, client->Platform(), client->AdStyle(), callback);
    }
    ~AndroidAdClientBridge() override {
        // Nothing is sent when Java made no counterpart, or when Destroy has already been called.
        if (!_created || _destroyed) return;
        // The handle and unit id are copied because the bridge no longer exists when the task
        // runs. After loads of units a and then b, the id sent is b. A failure is logged so that
        // it does not escape into the dispatcher.
        VeltraSyncContext::Post([handle = _handle, unitId = _latestUnitId] {
            Engine::LogExceptions([&] { Call("Client_Destroy", handle, unitId); });
        });
    }

    bool AdClientCreated() const override { return _created; }
    std::int64_t UniqueId() const override { return _handle; }
    bool IsDestroyed() const override { return _destroyed; }
    void OnInit(ImmutableConf) override {}

    void LoadAd(const std::string& unitId, ADSize adSize, ADPosition position) override {
        // Recorded before the call, so the destructor can name the unit even if the load throws.
        _latestUnitId = unitId;
        Call("Client_Load", _handle, unitId, adSize.Width, adSize.Height, position);
    }
    void LoadAd(const std::string& unitId) override {
        _latestUnitId = unitId;
        Call("Client_Load", _handle, unitId);
    }
    void SetExtraParameter(const std::string& unitId, const std::string& key,
                           const std::optional<std::string>& value) override {
        Call("Client_SetExtraParameter", _handle, unitId, key, value);
    }
    bool IsReady(const std::string& unitId) override { return Call<bool>("Client_IsReady", _handle, unitId); }
    void Show(const std::string& unitId) override {
        // Pinned first, so that events raised during the call, or after the caller drops its
        // reference, still find the client.
        PinClient();
        Call("Client_Show", _handle, unitId);
    }
    void Hide(const std::string& unitId) override { Call("Client_Hide", _handle, unitId); }
    void Destroy(const std::string& unitId) override {
        // Set before the call: should that throw, the destructor does not send a second destroy.
        // The pin lets the closing events through.
        _destroyed = true;
        PinClient();
        Call("Client_Destroy", _handle, unitId);
    }

    // Win and loss share one Java method, told apart by the last argument. The creative
    // notifications below work the same way.
    void NotifyWin(const std::string& unitId) override { Call("Client_NotifyWinOrLoss", _handle, unitId, true); }
    void NotifyLoss(const std::string& unitId) override { Call("Client_NotifyWinOrLoss", _handle, unitId, false); }

    void SetInterceptAdCreativeRequest(const std::string& unitId, bool isIntercept) override {
        Call("Client_SetInterceptAdCreativeRequest", _handle, unitId, isIntercept);
    }
    bool IsInterceptAdCreativeRequest(const std::string& unitId) override {
        return Call<bool>("Client_IsInterceptAdCreativeRequest", _handle, unitId);
    }
    void NotifyLoadAdCreative(const std::string& unitId) override {
        Call("Client_NotifyLoadAdCreativeOrNot", _handle, unitId, true);
    }
    void NotifyNotLoadAdCreative(const std::string& unitId) override {
        Call("Client_NotifyLoadAdCreativeOrNot", _handle, unitId, false);
    }

private:
    // Has no effect once the plug-in has let go of the proxy.
    void PinClient() const {
        if (const auto callback = _callback.lock()) callback->PinClient();
    }

    const std::int64_t _handle;
    // Weak because a pinned proxy owns the client: a client that holds this bridge would otherwise
    // keep itself alive in a cycle.
    std::weak_ptr<AdMappingCallback> _callback;
    std::string _latestUnitId;
    bool _created = false;
    bool _destroyed = false;
};

}  // namespace

void Plugin_Initialize(bool testMode, bool debugMode, InitializedCallback callback) {
    Call("Plugin_Initialize", testMode, debugMode, StartProxy(std::move(callback)));
}

void Platform_Initialize(const PlatformInfo& platformInfo, InitializedCallback callback) {
    // Copied out because the answer may come after the caller's platformInfo has gone.
    const Platform platform = platformInfo.platformId;
    // The wrapper is never empty, so the result is logged even when the caller gave no callback.
    Call("Platform_Initialize", platform, platformInfo.GetAppKey(), StartProxy([platform, callback](bool succeed) {
             L::I(fmt::format("平台{}初始化回调完成，结果为：{}", Engine::EnumName(platform),
                              Engine::Strings::ToText(succeed)));
             if (callback) callback(succeed);
         }));
}

void Plugin_SetExtraParameter(const std::string& groupId, const std::string& key, const std::string& value) {
    Call("Plugin_SetExtraParameter", groupId, key, value);
}

std::optional<std::string> Plugin_GetExtraParameter(const std::string& groupId, const std::string& key) {
    return Call<std::optional<std::string>>("Plugin_GetExtraParameter", groupId, key);
}

std::shared_ptr<IAdClientBridge> CreateClientBridge(const std::shared_ptr<BaseAdClient>& client) {
    return std::make_shared<AndroidAdClientBridge>(client);
}

}  // namespace VeltraMediation::Core::AndroidAdBridge
