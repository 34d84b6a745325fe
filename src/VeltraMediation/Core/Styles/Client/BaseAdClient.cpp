/*
 * Carries operations down to one network bridge and the bridge's notices up to the virtual hooks.
 * Both are posted through ForUnit, which refuses an empty unit id at once and leaves the rest to
 * the main thread; the two queries answer directly. OnInit has to come first, since it stores the
 * configuration and picks the bridge. A failed load, a failed show or a close ends in Destroy,
 * which retires a client made for one request but leaves a shared one running.
 */
#include "VeltraMediation/Core/Styles/Client/BaseAdClient.h"

#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "VeltraMediation/Core/Database/UniqueIdGenerator.h"
#include "VeltraMediation/Core/Exception2/ExceptionHandler.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Core/Plugin/PluginAd.h"
#include "VeltraMediation/Core/Utils/Utils.h"
#include "VeltraMediation/Plugins/Android/AndroidAdBridge.h"
#include "VeltraMediation/Plugins/Simulated/BaseEditorAdClientBridge.h"

namespace VeltraMediation::Core {
namespace {

namespace VeltraSyncContext = Async::Dispatcher::VeltraSyncContext;

// Initialised at compile time, so a client created during static initialisation also gets its id
// from a ready generator.
constinit UniqueIdGenerator clientIds;

void CheckUnitId(const std::string& unitId) {
    Preconditions::CheckNotNullNotEmpty(unitId, "unitId can not be null or empty.");
}

// Accepts an error object or a JSON text. A null error, or a payload of another kind, is parsed as
// an empty text, so the hooks still get a result from the same parser.
ErrorClient ToError(const Payload& payload) {
    if (const auto* error = std::get_if<ErrorClient>(&payload); error && *error)
        return std::make_shared<AdErrorClient>(**error);
    const auto* text = std::get_if<std::string>(&payload);
    return AdErrorClient::FromJson(text ? *text : "");
}

// No text or an empty one means no extras. A malformed text throws, which ends the caller's step.
std::optional<ExtraParams> ToExtras(const Payload& payload) {
    const auto* text = std::get_if<std::string>(&payload);
    if (!text || text->empty()) return std::nullopt;
    return ExtraParams::FromJson(*text);
}

}  // namespace

BaseAdClient::BaseAdClient(Kind kind) : _kind(kind), _uniqueId(clientIds.Generate()) {}

// The captured self keeps the client alive until the step has run, which is why steps may capture
// a bare this. It needs a client owned by a shared_ptr, so it must not be called from a
// constructor.
void BaseAdClient::OnMainThread(std::function<void()> step) {
    VeltraSyncContext::Post([self = shared_from_this(), step = std::move(step)] { Contain(step); });
}

// The check is inside Contain, so a bad id is logged on the calling thread and nothing is posted.
void BaseAdClient::ForUnit(const std::string& unitId, std::function<void()> step) {
    Contain([&] {
        CheckUnitId(unitId);
        OnMainThread(std::move(step));
    });
}

template <class Operation, class... Args>
void BaseAdClient::Pass(Operation operation, const std::string& unitId, Args... args) {
    // Everything is captured by value, since the step may run after the caller has returned. The
    // destroyed flag is tested when the step runs, so an operation posted before a Destroy can
    // still be dropped.
    ForUnit(unitId, [=, this] {
        if (!_destroyed) std::invoke(operation, Bridge(), unitId, args...);
    });
}

IAdClientBridge& BaseAdClient::Bridge() const {
    if (!_bridge) throw std::logic_error("The ad client has no bridge.");
    return *_bridge;
}

void BaseAdClient::OnInit(ImmutableConf conf) {
    OnMainThread([this, conf] {
        // The flag is set before the bridge is made, so a later call returns even if the first one
        // threw.
        if (std::exchange(_initialized, true)) return;
        // AdStyle() and Platform() read this configuration, so it is stored before the bridge is
        // created and started.
        _conf = conf;
        _bridge = OrbelleMediation::UsePrefabAd() ? BaseEditorAdClientBridge::Create(shared_from_this())
                                                  : AndroidAdBridge::CreateClientBridge(shared_from_this());
        _bridge->OnInit(conf);
    });
}

void BaseAdClient::OnInstantUpdate(const AdParameter& adParam) {
    if (!OrbelleMediation::Instance().TestModeOrNot()) return;
    // A shared client keeps one entry for each requested unit. A client for one request uses a
    // single fixed key, so a later update overwrites the earlier one.
    _sdkUnitIds[IsSingleAdClient() ? adParam.ReqSdkUnitId : ""] = adParam.SdkUnitId();
}

// In test mode the lookup throws when no OnInstantUpdate came before. For a paid notice this ends
// the step after its hook has run and before the broadcast.
const std::string& BaseAdClient::MappingSdkUnitId(const std::string& reqSdkUnitId) const {
    if (!OrbelleMediation::Instance().TestModeOrNot()) return reqSdkUnitId;
    return _sdkUnitIds.at(IsSingleAdClient() ? reqSdkUnitId : "");
}

// A client without a working bridge fails its load through OnAdFailedToLoad, the same path as a
// network's failure. The hook therefore hears of it, and a client for one request is destroyed.
bool BaseAdClient::CanLoad(const std::string& unitId) {
    if (!_destroyed && _bridge && _bridge->AdClientCreated()) return true;
    OnAdFailedToLoad(unitId, _destroyed ? SimpleErrorClient::DestroyedErrorClient()
                                        : SimpleErrorClient::AdClientCreateFailureErrorClient());
    return false;
}

void BaseAdClient::LoadAd(const std::string& unitId, ADSize adSize, ADPosition position) {
    ForUnit(unitId, [=, this] {
        // The wrong overload for the format is only logged; it does not raise OnAdFailedToLoad.
        if (AdStyle() != ADStyle::Banner) throw NotSupported(Engine::EnumName(AdStyle()));
        if (CanLoad(unitId)) _bridge->LoadAd(unitId, adSize, position);
    });
}

void BaseAdClient::LoadAd(const std::string& unitId) {
    ForUnit(unitId, [=, this] {
        if (AdStyle() == ADStyle::Banner) throw NotSupported(Engine::EnumName(AdStyle()));
        if (CanLoad(unitId)) _bridge->LoadAd(unitId);
    });
}

void BaseAdClient::SetExtraParameter(const std::string& unitId, const std::string& key,
                                     const std::optional<std::string>& value) {
    // Both arguments are checked before anything is posted. Pass then copies the key and the value
    // for the later step.
    Contain([&] {
        CheckUnitId(unitId);
        Preconditions::CheckNotNullNotEmpty(key, "key can not be null or empty.");
        Pass(&IAccessProtocol::SetExtraParameter, unitId, key, value);
    });
}

// Nothing is contained here, so an empty unit id, a banner or a missing bridge throws to the
// caller. A destroyed client answers false without needing a bridge.
bool BaseAdClient::IsReady(const std::string& unitId) {
    CheckUnitId(unitId);
    VeltraSyncContext::CheckVeltraContext();
    if (AdStyle() == ADStyle::Banner) throw std::logic_error("Banner not support isReady");
    return !_destroyed && Bridge().IsReady(unitId);
}

void BaseAdClient::Show(const std::string& unitId) {
    Pass(&IAccessProtocol::Show, unitId);
}

void BaseAdClient::Hide(const std::string& unitId) {
    Pass(&IAccessProtocol::Hide, unitId);
}

void BaseAdClient::Destroy(const std::string& unitId) {
    ForUnit(unitId, [=, this] {
        if (IsSingleAdClient()) {
            if (OrbelleMediation::Instance().IsDebugMode()) L::W("SingleAdClient can not be destroy.");
        } else if (!std::exchange(_destroyed, true) && _bridge) {
            _bridge->Destroy(unitId);
        }
    });
}

void BaseAdClient::NotifyWin(const std::string& unitId) {
    Pass(&IAdNotifier::NotifyWin, unitId);
}

void BaseAdClient::NotifyLoss(const std::string& unitId) {
    Pass(&IAdNotifier::NotifyLoss, unitId);
}

void BaseAdClient::SetInterceptAdCreativeRequest(const std::string& unitId, bool isIntercept) {
    Pass(&IBiddingAdApi::SetInterceptAdCreativeRequest, unitId, isIntercept);
}

bool BaseAdClient::IsInterceptAdCreativeRequest(const std::string& unitId) {
    CheckUnitId(unitId);
    return !_destroyed && Bridge().IsInterceptAdCreativeRequest(unitId);
}

void BaseAdClient::NotifyLoadAdCreative(const std::string& unitId) {
    Pass(&IBiddingAdApi::NotifyLoadAdCreative, unitId);
}

void BaseAdClient::NotifyNotLoadAdCreative(const std::string& unitId) {
    Pass(&IBiddingAdApi::NotifyNotLoadAdCreative, unitId);
}

std::shared_ptr<IPluginAd> BaseAdClient::ToPluginAd(const std::string& unitId, const Payload& mediationAd) {
    // A simulated bridge hands over the finished record.
    if (const auto* record = std::get_if<std::shared_ptr<IPluginAd>>(&mediationAd)) return *record;
    return ToPluginAdImpl(unitId, mediationAd);
}

std::shared_ptr<IPluginAd> BaseAdClient::ToPluginAdImpl(const std::string&, const Payload&) {
    return EmptyPluginAd::Instance();
}

void BaseAdClient::OnAdBiddingSuccess(const std::string& unitId, const Payload& mediationAd) {
    // The record is made inside the posted step, so a conversion that throws is logged and the
    // hook is not called.
    ForUnit(unitId, [=, this] { OnAdBiddingSuccessImpl(unitId, ToPluginAd(unitId, mediationAd)); });
}

void BaseAdClient::OnAdBiddingFailure(const std::string& unitId, const Payload& errorClient) {
    ForUnit(unitId, [=, this] { OnAdBiddingFailureImpl(unitId, ToError(errorClient)); });
}

void BaseAdClient::OnAdLoaded(const std::string& unitId, const Payload& mediationAd) {
    ForUnit(unitId, [=, this] { OnAdLoadedImpl(unitId, ToPluginAd(unitId, mediationAd)); });
}

void BaseAdClient::OnAdFailedToLoad(const std::string& unitId, const Payload& errorClient) {
    ForUnit(unitId, [=, this] {
        OnAdFailedToLoadImpl(unitId, ToError(errorClient));
        // The hook runs before the destruction, so it still finds the client undestroyed unless it
        // was destroyed earlier.
        Destroy(unitId);
    });
}

void BaseAdClient::OnAdFailedToShow(const std::string& unitId, const Payload& errorClient) {
    ForUnit(unitId, [=, this] {
        OnAdFailedToShowImpl(unitId, ToError(errorClient));
        Destroy(unitId);
    });
}

void BaseAdClient::OnAdImpression(const std::string& unitId) {
    ForUnit(unitId, [=, this] { OnAdImpressionImpl(unitId); });
}

void BaseAdClient::OnAdPaid(const std::string& unitId, std::int64_t valueInMicros, const std::string& currencyCode,
                            const Payload& jsonExtraParams) {
    // The ad analytics broadcast an estimate in place of Facebook's own notices.
    if (Platform() == Platform::Facebook) return;
    ForUnit(unitId, [=, this] {
        // The amount is in millionths of the currency unit: 1500000 stands for 1.5.
        AdValue value{valueInMicros, currencyCode};
        const auto extras = ToExtras(jsonExtraParams);
        // The hook comes before the broadcast, which may raise the same value object in test mode,
        // so the client's own listeners get the amount as the network reported it.
        OnAdPaidImpl(unitId, value, extras);
        if (BroadcastsRevenueOf(unitId))
            OrbelleMediation::OnAdPaidEvent(MappingSdkUnitId(unitId), AdStyle(), Platform(), value, extras);
    });
}

void BaseAdClient::OnAdClicked(const std::string& unitId) {
    ForUnit(unitId, [=, this] { OnAdClickedImpl(unitId); });
}

void BaseAdClient::OnUserEarnedReward(const std::string& unitId) {
    ForUnit(unitId, [=, this] { OnUserEarnedRewardImpl(unitId, Reward{}); });
}

void BaseAdClient::OnAdClosed(const std::string& unitId) {
    ForUnit(unitId, [=, this] {
        OnAdClosedImpl(unitId);
        Destroy(unitId);
    });
}

void BaseAdClient::OnBannerDetailOpened(const std::string& unitId) {
    ForUnit(unitId, [=, this] { OnBannerDetailOpenedImpl(unitId); });
}

void BaseAdClient::OnBannerDetailClosed(const std::string& unitId) {
    ForUnit(unitId, [=, this] { OnBannerDetailClosedImpl(unitId); });
}

}  // namespace VeltraMediation::Core
