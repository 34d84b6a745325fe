/*
 * Shows the welcome text with its two legal links and holds on to a callback until the player
 * accepts. Init supplies the callback and resolves the privacy service, which may be absent. Link
 * clicks open a page through that service, and OnAccept records the consent before it runs the
 * callback.
 */
#include "Scripts/UI/Panels/PrivacyView.h"

#include "Engine/Core/Wait.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/UserConfig.h"
#include "Scripts/Logic/Analysis/AnalysisManager.h"
#include "Scripts/UI/Buttons/DuangButton.h"
#include "Zelkor/Core/Zel.h"

namespace Quillmere::Scripts::UI {

using Zelkor::Analysis::PrivacyAgreementType;

void PrivacyView::Awake() {
    GameObject& content = Owner().Child("back_container/content_container");
    _privacyContent = content.Child("description_container/description").Require<Label>();
    auto& acceptButton = content.Child("button").Require<DuangButton>();
    acceptButton.OnClick += {this, &PrivacyView::OnAccept};
    acceptButton.Once = true;
    TweenBasePanel::Awake();
    AnalysisManager::SendNormalEvent("privacy_pv");
}

void PrivacyView::OnDestroy() {
    // _privacy is empty if Init never ran or found no service, so each use tests it first.
    if (_privacy) _privacy->ReleasePrivacyWeb();
}

void PrivacyView::Init(Action onComplete) {
    _onComplete = std::move(onComplete);
    _privacy = Zelkor::Core::Zel::Resolve<Zelkor::Analysis::IPrivacy>();
}

void PrivacyView::OnPointerClick(const PointerEvent& event) {
    const int link = _privacyContent->LinkAt(event.position);
    // Other results, such as a click beside the links, end here. Link 0 is the terms and link 1
    // the policy, the reverse of the order in SettingView.
    if (link != 0 && link != 1) return;
    const bool terms = link == 0;
    AnalysisManager::SendNormalEvent(terms ? "terms_of_service_click" : "privacy_policy_click",
                                     {{"click_scene", "welcome"}});
    if (_privacy) {
        _privacy->OpenPrivacyWeb(terms ? PrivacyAgreementType::TermsOfService : PrivacyAgreementType::PrivacyPolicy);
    }
}

Task<> PrivacyView::OnAccept() {
    if (!BeginClose()) co_return;
    AudioManager::Instance().PlayButtonClick();
    co_await Delay(0.2, DestroyToken());
    if (_privacy) _privacy->SetPrivacyIsRefused(false);
    Data::GameArchives::GetConfig<Data::GameConfigs::UserConfig>().SetIsPassWelcome(true);
    // Runs after the acceptance is stored, so the callback already finds IsPassWelcome set. Init
    // must have supplied it, as it is called without a test.
    _onComplete();
    AnalysisManager::SendNormalEvent("privacy_click");
    PopSelf();
}

}  // namespace Quillmere::Scripts::UI
