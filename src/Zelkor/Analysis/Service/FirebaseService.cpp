/*
 * Connects the analytics module to Firebase Analytics and Crashlytics and asks Java helpers for
 * the install referrer and campaign. Connect subscribes to crash keys, waits for Firebase and sets
 * the status, upon which OnInitSucceed or OnInitFailed runs. Crash keys and user ids that come too
 * early wait in queues of this class, beside the base's own, and are flushed back through the
 * method that held them. The campaign is stored and reported directly, while the raw referrer
 * returns through the module as an event.
 */
#include "Zelkor/Analysis/Service/FirebaseService.h"

#include <fmt/format.h>

#include "Device/Firebase.h"
#include "Device/Java.h"
#include "Device/Services.h"
#include "Zelkor/Analysis/Log/AnalysisLogger.h"
#include "Zelkor/Core/Utils/FirebaseUtil.h"
#include "Zelkor/Core/Utils/SyncContextUtil.h"
#include "Zelkor/Core/Zel.h"

namespace Zelkor::Analysis::Service {
namespace {

using Core::Log::LogLevel;
using Log::AnalysisLogger;
using OptionalText = std::optional<std::string>;

// Firebase takes no longer parameter.
constexpr std::size_t ReferrerPieceLength = 100;

void SendReferrer(const std::string& referrer) {
    AnalysisLogger::Instance().Log("ANDROID_CALLBACK : Success : " + referrer, LogLevel::Info);
    EventParameters pieces;
    // An ASCII referrer of 250 characters becomes referrer_0 and referrer_1 with 100 each and
    // referrer_2 with 50. The size is read before the piece is added, so the numbers start at 0.
    for (const std::string_view piece : Engine::Strings::ChunkUtf16(referrer, ReferrerPieceLength)) {
        pieces.emplace_back(fmt::format("referrer_{}", pieces.size()), piece);
    }
    AnalysisExtension::SendEvent(Core::Zel::Require<IAnalysis>(), "analysis_referrer", std::move(pieces));
}

// Neither handler captures the service, so a late answer depends on no FirebaseService object.
struct FirebaseReferrerCallback : Device::Java::Proxy {
    FirebaseReferrerCallback() : Proxy("com.game.util.firebase.referrer.CallBack") {
        On("onSuccess", [](OptionalText referrer) {
            // The text is copied into the marshalled lambda because SendReferrer uses the module,
            // which belongs to the main thread. A null referrer is sent on as empty text.
            Core::Utils::SyncContextUtil::ThreadMarshaling([referrer] { SendReferrer(referrer.value_or("")); });
        });
        On("onError", [](OptionalText message) {
            AnalysisLogger::Instance().Log("ANDROID_CALLBACK : Error   : " + message.value_or(""), LogLevel::Error);
        });
    }
};

}  // namespace

FirebaseService::FirebaseService(const Setting::FirebaseSetting& setting)
    : AnalysisServiceBase(&setting, AnalysisLogger::ForService("FIREBASE", setting)) {}

Engine::Task<> FirebaseService::Connect() {
    // Subscribed before the wait, so that crash keys set while Firebase starts reach OnSetCrashKey
    // and are queued.
    Module->OnSetCrashKey += {this, &FirebaseService::OnSetCrashKey};
    const bool available = co_await Core::Utils::FirebaseUtil::Init() == Core::InitResult::Success;
    SetStatus(available ? Core::ServiceStatus::Initialized : Core::ServiceStatus::InitializeFailed);
}

void FirebaseService::OnInitSucceed() {
    // Guarded, so that a failing Java call cannot keep the queues below from being flushed.
    Engine::LogExceptions([this] { RequestReferrerAndCampaign(); });
    Flush(_crashKeyWaitQueue, [this](const CrashKey& key) { OnSetCrashKey(*Module, key); });
    Flush(_crashUserIdWaitQueue, [this](const std::string& identifier) { OnSetUserId(identifier); });
    AnalysisServiceBase::OnInitSucceed();
}

void FirebaseService::OnInitFailed() {
    // The base clears only its own queues, so these are emptied here.
    _crashKeyWaitQueue = {};
    _crashUserIdWaitQueue = {};
    AnalysisServiceBase::OnInitFailed();
}

void FirebaseService::RequestReferrerAndCampaign() {
    // Comes before the new request, which may overwrite the stored value. Listeners can thus hear
    // the old campaign first and the new one after it.
    ReplayCampaign(Platform());

    const Device::Java::Class manager("com.game.util.firebase.referrer.Manager");
    manager.New();
    manager.CallStatic("getReferrer", std::make_shared<FirebaseReferrerCallback>());

    const Device::Java::Class client("com.game.util.firebase.referrer.CampaignClient");
    // A null from Java becomes empty text, which is logged as NULL and reported as empty but not
    // stored.
    const std::string campaign = client.CallStatic<OptionalText>("getCampaign").value_or("");
    Logger().Log("Firebase get campaign =>" + (campaign.empty() ? "NULL" : campaign), LogLevel::Info);
    StoreAndReportCampaign(Platform(), campaign);
}

void FirebaseService::OnSetCrashKey(ICrash&, const CrashKey& key) {
    // A flushed key passes through here a second time and then gets beyond this check.
    if (!InitSucceed()) {
        LogHeld("CRASH_KEY_NO_SET", key.Key, "crashKey");
        return Hold(_crashKeyWaitQueue, key);
    }
    LogSet("CRASH_KEY_SET", key.Key, key.Value);
    Device::Get<Device::Firebase::Crashlytics>().SetCustomKey(key.Key, key.Value);
}

void FirebaseService::OnSetUserId(const std::string& identifier) {
    if (!InitSucceed()) {
        LogHeld("CRASH_USER_ID_NO_SET", identifier, "identifier");
        // Early ids are all kept, not just the newest; as they are replayed in order, the last one
        // set stays in force.
        return Hold(_crashUserIdWaitQueue, identifier);
    }
    LogSet("CRASH_USER_ID_SET", identifier, std::nullopt);
    Device::Get<Device::Firebase::Crashlytics>().SetUserId(identifier);
}

void FirebaseService::Deliver(const std::string& eventName, const Device::Parameters& parameters) {
    Device::Get<Device::Firebase::Analytics>().LogEvent(eventName, parameters);
}

void FirebaseService::Deliver(const PropertyInfo& property) {
    Device::Get<Device::Firebase::Analytics>().SetUserProperty(property.Key, property.Value);
}

}  // namespace Zelkor::Analysis::Service
