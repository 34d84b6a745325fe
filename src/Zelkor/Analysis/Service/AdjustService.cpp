/*
 * Starts the Adjust SDK for the analytics module and forwards event tokens, transactions and
 * revenue to it. OnInit replays the stored campaign, creates the engine object and hands StartSdk
 * to StartBackEnd. StartSdk subscribes the track handlers only after Start, so none of them
 * reaches an SDK that was not started. Attribution comes back through a callback that is
 * marshalled before it touches the service; it is then stored, reported and sent on as an event.
 * The push token follows separately, once Firebase has answered.
 */
#include "Zelkor/Analysis/Service/AdjustService.h"

#include "Device/Firebase.h"
#include "Device/Services.h"
#include "Zelkor/Analysis/Log/AnalysisLogger.h"
#include "Zelkor/Core/Utils/FirebaseUtil.h"
#include "Zelkor/Core/Utils/SyncContextUtil.h"

namespace Zelkor::Analysis::Service {
namespace {

namespace Adjust = Device::Adjust;
using Core::Log::LogLevel;

// The engine object and the objectName given to the SDK share this constant, so the two cannot
// drift apart.
constexpr auto ObjectName = "Adjust";

Adjust::Sdk& Sdk() {
    return Device::Get<Adjust::Sdk>();
}

}  // namespace

AdjustService::AdjustService(const Setting::AdjustSetting& setting)
    : ServiceBase(&setting, Log::AnalysisLogger::ForService("ADJUST", setting)), _setting(setting) {}

void AdjustService::OnInit() {
    // A second call finds the object and returns, so the campaign is not replayed and the SDK is
    // not started twice.
    if (_adjustInstance) return;
    // Listeners hear the stored campaign before the SDK starts, without waiting for a new
    // attribution.
    ReplayCampaign(Platform::Adjust);
    _adjustInstance = Engine::GameObject::Create(ObjectName);
    _adjustInstance->KeepAcrossScenes();
    StartBackEnd([this] { StartSdk(); });
}

void AdjustService::StartSdk() {
    Sdk().Start({.appToken = _setting.AppToken,
                 .environment = _setting.AdjustEnvironment,
                 .allowSuppressLogLevel = _setting.AdjustLogLevel == Adjust::LogLevel::Suppress,
                 .logLevel = _setting.AdjustLogLevel,
                 .sendInBackground = true,
                 .eventBuffering = false,
                 .launchDeferredDeeplink = true,
                 .objectName = ObjectName,
                 .onAttribution = [this](const Adjust::Attribution& attribution) {
                     // The attribution is captured by value, since the marshalled lambda may run
                     // after the callback's reference has gone.
                     Core::Utils::SyncContextUtil::ThreadMarshaling(
                         [this, attribution] { OnAttribution(attribution); });
                 }});

    Module->OnTrackEvent += {this, &AdjustService::OnTrackEvent};
    Module->OnTrackTransaction += {this, &AdjustService::OnTrackTransaction};
    Module->OnTrackRevenueEvent += {this, &AdjustService::OnTrackRevenueEvent};
    Module->OnTrackAdjustAdRevenue += {this, &AdjustService::OnTrackAdRevenue};
    SetStatus(Core::ServiceStatus::Initialized);
    // Not awaited: the service already counts as initialized, and the token follows whenever
    // Firebase delivers it.
    PassPushToken();
}

Engine::Task<> AdjustService::PassPushToken() {
    if (co_await Core::Utils::FirebaseUtil::Init() == Core::InitResult::Failure) co_return;
    std::string token;
    // StartSdk drops this task, so a failed fetch has to be dealt with here.
    try {
        token = co_await Device::Get<Device::Firebase::Messaging>().GetToken();
    } catch (const std::exception&) {
        co_return;  // Adjust does without.
    }
    Sdk().SetDeviceToken(token);
}

void AdjustService::OnAttribution(const Adjust::Attribution& attribution) {
    // An absent campaign becomes empty text. SetCampaign ignores that, so an earlier stored
    // campaign survives, but the report still goes out with the empty value.
    const std::string campaign = attribution.campaign.value_or("");
    StoreAndReportCampaign(Platform::Adjust, campaign);
    Logger().Log("Adjust get campaign =>" + (campaign.empty() ? "null" : campaign), LogLevel::Info);
    // The event takes the optional campaign itself, not the text made above, so an absent one is
    // not turned into an empty one here.
    AnalysisExtension::SendEvent(*Module, "adjust_deeplink",
                                 {{"network", attribution.network},
                                  {"campaign", attribution.campaign},
                                  {"adgroup", attribution.adgroup},
                                  {"creative", attribution.creative},
                                  {"trackerName", attribution.trackerName},
                                  {"trackerToken", attribution.trackerToken}});
}

void AdjustService::OnTrackEvent(IAttribution&, const EventToken& token) {
    Logger().Log("TRACK_EVENT : " + token.ToString(), LogLevel::Info);
    Sdk().TrackEvent({token.Token});
}

void AdjustService::OnTrackTransaction(IAttribution&, const Transaction& transaction) {
    Logger().Log("TRACK_TRANSACTION : " + transaction.ToString(), LogLevel::Info);
    // The transaction's id goes along with the revenue; OnTrackRevenueEvent has none to give.
    Sdk().TrackEvent({transaction.EventToken, Adjust::Revenue{transaction.Revenue, transaction.Currency},
                      transaction.TransactionId});
}

void AdjustService::OnTrackRevenueEvent(IAttribution&, const RevenueEvent& event) {
    Logger().Log("TRACK_REVENUE_EVENT : " + event.ToString(), LogLevel::Info);
    Sdk().TrackEvent({event.EventToken, Adjust::Revenue{event.Value, event.Currency}});
}

void AdjustService::OnTrackAdRevenue(IAttribution&, const Adjust::AdRevenue& adRevenue) {
    Sdk().TrackAdRevenue(adRevenue);
    Logger().Log("Track ad adRevenue by adjust!", LogLevel::Debug);
}

}  // namespace Zelkor::Analysis::Service
