/*
 * Plays the consent service from a few scripted settings and a stored status. Update and the two
 * form calls each start a task and return, and Answer passes the outcome to the callback later.
 * The status lives in AdPreferences rather than in the object, so each query reads it afresh and
 * Reset only has to remove the keys. Update has to set a status before a form can be shown.
 */
#include "Device/Consent.h"

#include "Device/Services.h"
#include "Device/System.h"
#include "Engine/Core/Wait.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "StandIns/Ads/Ads.h"
#include "StandIns/Outbox.h"
#include "StandIns/Script.h"

namespace StandIns {
namespace {

using namespace Engine;
using Device::ConsentStatus;
using Device::FormError;
using MaybeError = std::optional<FormError>;

constexpr auto StatusKey = "consent_status";
constexpr auto PurposesKey = "IABTCF_PurposeConsents";

class ConsentStandIn final : public Device::Consent {
public:
    explicit ConsentStandIn(Field section)
        : _update(Script::Of(section, "consent")),
          _required(section.Get("required", false)),
          _formFails(section.Get("formFails", false)),
          _refusalBlocksAds(section.Get("refusalBlocksAds", false)) {}

    void Update(Callback answered) override {
        _update.Enter();
        Answer(AskServer(), std::move(answered));
    }

    bool CanRequestAds() const override {
        return Status() == ConsentStatus::NotRequired || Status() == ConsentStatus::Obtained;
    }

    // A missing key reads as 0, which is also the state after Reset.
    ConsentStatus Status() const override { return ConsentStatus(AdPreferences().Get(StatusKey, 0)); }

    Device::PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override {
        using enum Device::PrivacyOptionsRequirementStatus;
        // Once consent is obtained the options still count as required, so the player can reopen
        // them and change the choice.
        if (Status() == ConsentStatus::Unknown) return Unknown;
        return Status() == ConsentStatus::NotRequired ? NotRequired : Required;
    }

    void LoadAndShowConsentFormIfRequired(Callback dismissed) override {
        Answer(ShowConsentForm(), std::move(dismissed));
    }

    void ShowPrivacyOptionsForm(Callback dismissed) override {
        const bool offered = PrivacyOptionsRequirement() == Device::PrivacyOptionsRequirementStatus::Required;
        Answer(offered ? ShowForm("PrivacyOptions") : Refuse({3, "Privacy options are not required."}),
               std::move(dismissed));
    }

    void Reset() override {
        AdPreferences().Remove(StatusKey);
        AdPreferences().Remove(PurposesKey);
    }

private:
    static Task<> Answer(Task<MaybeError> outcome, Callback callback) {
        // Both parameters are taken by value, because the coroutine outlives the call that started
        // it. The extra frame keeps the callback from running inside that call, even when the
        // outcome is there at once.
        const MaybeError error = co_await outcome;
        co_await NextFrame();
        callback(error);
    }

    static Task<MaybeError> Refuse(FormError error) { co_return error; }
    static FormError NoConnection() { return {2, "The consent server could not be reached."}; }
    static bool IsOffline() { return Device::InternetReachability() == Device::Reachability::NotReachable; }
    static void SetStatus(ConsentStatus status) { AdPreferences().Set(StatusKey, static_cast<int>(status)); }

    Task<MaybeError> AskServer() const {
        // The network is checked after the wait, so a connection lost meanwhile counts as well. A
        // failure leaves the stored status as it was.
        if (!co_await _update.Answer() || IsOffline()) co_return NoConnection();
        // Without the requirement even an earlier Obtained becomes NotRequired. With it, Obtained
        // stays, and the player is not asked again.
        if (!_required) {
            SetStatus(ConsentStatus::NotRequired);
        } else if (Status() != ConsentStatus::Obtained) {
            SetStatus(ConsentStatus::Required);
        }
        co_return std::nullopt;
    }

    Task<MaybeError> ShowConsentForm() {
        // Only a status of Required gets past both checks to the form. A player who is already
        // through gets no form and no error.
        if (CanRequestAds()) return CompletedTask(MaybeError());
        if (Status() == ConsentStatus::Unknown) return Refuse({3, "There is no consent information."});
        return ShowForm("ConsentForm");
    }

    Task<MaybeError> ShowForm(std::string name) {
        // One form at a time. Nothing resets _form after the choice, so this relies on the Ref
        // reading as empty once its object is destroyed.
        if (_form) co_return FormError{3, "A form is already showing."};
        if (_formFails || IsOffline()) co_return NoConnection();

        _form = Assets::Load<Template>("standins/Consent/" + name)->Instantiate();
        _form->KeepAcrossScenes();
        // Each handler holds its own copy, and a press on either completes the one task awaited
        // below.
        const CompletionSource<bool> choice;
        _form->Child("card/accept").Require<Button>().OnClick += [choice] { choice.SetResult(true); };
        _form->Child("card/refuse").Require<Button>().OnClick += [choice] { choice.SetResult(false); };
        const bool accepted = co_await choice.GetTask();
        _form->DestroyImmediate();

        Outbox::Append("ads", {{"call", "consent"}, {"form", name}, {"accepted", accepted}});
        // One digit for each purpose, all eleven alike: the form offers no choice between them.
        AdPreferences().Set(PurposesKey, std::string(11, accepted ? '1' : '0'));
        // A refusal is still an answer and counts as Obtained, unless refusalBlocksAds is set.
        // Then the status stays Required, CanRequestAds says no, and the form comes up again at
        // the next request.
        SetStatus(accepted || !_refusalBlocksAds ? ConsentStatus::Obtained : ConsentStatus::Required);
        co_return std::nullopt;
    }

    const Script _update;
    const bool _required;
    const bool _formFails;
    const bool _refusalBlocksAds;
    Ref<GameObject> _form;
};

}  // namespace

void InstallConsent(Field device) {
    WithSection(device, "consent",
                [](Field section) { Device::Provide<Device::Consent>(std::make_shared<ConsentStandIn>(section)); });
}

}  // namespace StandIns
