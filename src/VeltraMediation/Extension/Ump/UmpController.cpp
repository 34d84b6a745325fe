/*
 * Takes the player through a consent update, a form if one is required, and a completion. One
 * Gathering object lives as long as the process and keeps the state between the SDK's callbacks,
 * each of which runs through Step so that an exception ends the run. Complete is the common exit:
 * it either waits for the network and starts again at Update, or refreshes Firebase's consent mode
 * and then calls the caller back.
 */
#include "VeltraMediation/Extension/Ump/UmpController.h"

#include "Device/Services.h"
#include "Foundation/Async.Dispatcher/VeltraSyncContext.h"
#include "VeltraMediation/Core/Exception2/ExceptionHandler.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/Storage/AdPrefs.h"
#include "VeltraMediation/Core/Utils/Utils.h"
#include "VeltraMediation/Core/Utils/Waits.h"
#include "VeltraMediation/Extension/Analytics/AnalysisModule.h"
#include "VeltraMediation/Plugins/Core/PluginManagerHelper.h"
#include "Zelkor/Core/Utils/FirebaseUtil.h"

namespace VeltraMediation::Core::UmpController {
namespace {

using Extension::Analytics::AnalysisModule::SendEvent;
using Zelkor::Analysis::EventParameter;
using Zelkor::Analysis::EventParameters;
using Status = Device::ConsentStatus;
using MaybeError = std::optional<Device::FormError>;

Device::Consent& Sdk() {
    return Device::Get<Device::Consent>();
}

EventParameter CurrentStatus() {
    return {"consent_status", static_cast<int>(ConsentStatus())};
}

EventParameter TimeConsuming() {
    return {"time_consuming", static_cast<std::int64_t>(Engine::Clock::Realtime())};
}

const char* Flag(bool value) {
    return value ? "true" : "false";
}

// Firebase takes its consent mode from the stored answer when it starts.
void UpdateConsentMode() {
    Zelkor::Core::Utils::FirebaseUtil::Init();
}

class Gathering {
public:
    void Start(bool firstOpen, Device::Consent::Callback onComplete) {
        _firstOpen = firstOpen;
        // The held completion doubles as the mark of a running gathering. A call dropped here has
        // still replaced the first-open flag.
        if (_onComplete) return;
        _onComplete = std::move(onComplete);
        Step([&] { Update(); });
    }

private:
    // A failure ends the gathering, so that the next one is not dropped.
    void Step(const std::function<void()>& step) {
        try {
            step();
        } catch (...) {
            // The completion is discarded without being called, so after an exception the caller
            // hears nothing.
            _onComplete = nullptr;
            _showing = false;
            ReportUnobserved(std::current_exception());
        }
    }

    void Update() {
        // Capturing this is enough, since the one Gathering is never freed.
        Sdk().Update([this](const MaybeError& error) { Step([&] { OnUpdated(error); }); });
        if (std::exchange(_firstUpdate, false))
            SendEvent("UMP_status_app_open", {{"last_consent", _firstOpen ? -1 : static_cast<int>(ConsentStatus())}});
        // Stored consent completes at once, without waiting for the update. When the update's
        // callback arrives later it reaches Complete again, which by then finds no completion to
        // call a second time.
        if (CanRequestAds()) Complete(std::nullopt);
    }

    void OnUpdated(const MaybeError& updateError) {
        // The count is raised after it is read, so the first update reports 0. A failed update is
        // only reported; the form is still tried below.
        EventParameters parameters{
            CurrentStatus(), {"update", Flag(!updateError)}, TimeConsuming(), {"retry_count", _updateInfoRetryCount++}};
        if (updateError) parameters.emplace_back("error", updateError->Message);
        SendEvent("UMP_status_update", std::move(parameters));

        if (CanRequestAds()) return Complete(std::nullopt);
        // A later gathering can start another update while a form is open, and its callback must
        // not open a second form.
        if (std::exchange(_showing, true)) return;
        SendFormEvent("UMP_show_dialog");
        // The status is saved before the form opens, so that OnFormDismissed can tell an answer
        // given in this form (Required to Obtained) from a status that was already settled.
        Sdk().LoadAndShowConsentFormIfRequired([this, before = ConsentStatus()](const MaybeError& error) {
            Step([&] { OnFormDismissed(before, error); });
        });
    }

    void OnFormDismissed(Status before, const MaybeError& error) {
        _showing = false;
        if (before == Status::Required && ConsentStatus() == Status::Obtained) SendFormEvent("UMP_dialog_result");
        // Raised only after the result is reported, so the show and result events of one form
        // carry the same number.
        ++_showFormRetryCount;
        Complete(error);
    }

    void Complete(const MaybeError& error) {
        // While this waits the completion stays held, so new gatherings are dropped, and the error
        // at hand is not passed on. When the device is online the completion runs even without
        // consent, so callers have to check CanRequestAds themselves.
        if (!CanRequestAds() && !NetworkUtils::NetAvailable()) {
            L::I("Wait until net available");
            WaitUntilWithInterval(NetworkUtils::NetAvailable, 1).Then([this] { Step([&] { Update(); }); });
            return;
        }
        // The flag is set only once ads are allowed, because the right side is not evaluated
        // before that. The event is thus sent at most once per process.
        if (CanRequestAds() && !std::exchange(_consentObtained, true))
            SendEvent("UMP_SDK_init", {CurrentStatus(), TimeConsuming()});
        // Comes before the completion, which may start requesting ads, and is contained so that a
        // failure here cannot keep the completion from running.
        Contain(UpdateConsentMode);
        // Taken first, and contained by itself: the completion may start the next gathering.
        if (const auto onComplete = std::exchange(_onComplete, nullptr)) Contain([&] { onComplete(error); });
    }

    void SendFormEvent(const char* name) const {
        SendEvent(name, {CurrentStatus(), {"retry_count", _showFormRetryCount}, TimeConsuming()});
    }

    Device::Consent::Callback _onComplete;  // Set while a gathering runs.
    int _updateInfoRetryCount = 0;
    int _showFormRetryCount = 0;
    bool _firstOpen = false;
    bool _firstUpdate = true;
    bool _showing = false;
    bool _consentObtained = false;
};

}  // namespace

bool CanRequestAds() {
    return Sdk().CanRequestAds();
}

Status ConsentStatus() {
    return Sdk().Status();
}

bool PrivacyOptionsRequired() {
    return Sdk().PrivacyOptionsRequirement() == Device::PrivacyOptionsRequirementStatus::Required;
}

void GatherConsent(bool firstOpen, Device::Consent::Callback onComplete) {
    Async::Dispatcher::VeltraSyncContext::CheckVeltraContext();
    L::I("Gathering consent.");
    static auto& gathering = *new Gathering;
    gathering.Start(firstOpen, std::move(onComplete));
}

void ShowPrivacyOptionsForm(Device::Consent::Callback onDismissed) {
    L::I("Showing privacy options form.");
    Sdk().ShowPrivacyOptionsForm([onDismissed = std::move(onDismissed)](const MaybeError& error) {
        // The player may have changed the answer in the form, so the mode is refreshed before the
        // caller goes on, even when the form reports an error.
        Contain(UpdateConsentMode);
        if (onDismissed) onDismissed(error);
    });
}

void ResetConsentInformation() {
    Sdk().Reset();
}

void UpdateIOSAttApprovalStatus() {
    const Status status = ConsentStatus();
    // An unsettled status returns before the report is marked as made, so a later call can still
    // make it.
    if (status != Status::NotRequired && status != Status::Obtained) return;
    const std::string purposes = AdPrefs::GetTcfPurposeStatus();
    // Where consent is not required the purposes do not matter. With consent obtained, a single 0,
    // as in "11111111110", or an empty string means not allowed.
    const bool allowed = status == Status::NotRequired || purposes == "11111111111";
    // Only true is ever passed; a refusal leaves the plug-in's status as it was.
    if (allowed) PluginManagerHelper::SetIOSAttAllowedStatus(true);

    if (AdPrefs::AttStatusReported()) return;
    AdPrefs::SetAttStatusReported(true);
    EventParameters parameters{CurrentStatus(), {"att_status", Flag(allowed)}};
    if (!purposes.empty()) parameters.emplace_back("purpose_status", purposes);
    SendEvent("UMP_status_ATT_status", std::move(parameters));
}

}  // namespace VeltraMediation::Core::UmpController
