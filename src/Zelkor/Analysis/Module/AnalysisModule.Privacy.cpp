/*
 * Stores the player's consent and runs the one panel around a legal page. Opening a document loads
 * or reuses the panel, picks its buttons, opens the page and shows the panel. A press on agree or
 * refuse comes back through Answer, which stores the choice and reports it as an event.
 */
#include "Zelkor/Analysis/Module/AnalysisModule.h"

#include "Zelkor/Analysis/Module/PrivacyWebPanel.h"
#include "Zelkor/Core/Utils/WebUtil.h"

namespace Zelkor::Analysis::Module {

namespace WebUtil = Core::Utils::WebUtil;

void AnalysisModule::SetPrivacyIsRefused(bool refused) {
    _privacyIsAgreed.SetBool(!refused);
    // Marks these terms as answered. After an answer to version 2, raising the setting to 3 makes
    // 2 >= 3 false, so the player counts as not having answered.
    _privacyAgreedVersion.SetFloat(PrivacyVersion());
}

IPrivacyWeb* AnalysisModule::LoadPrivacyWeb() {
    if (_privacyWebPanelCache) return _privacyWebPanelCache.Get();

    const Setting::PrivacySetting& setting = _setting->PrivacySetting;
    auto* panel =
        setting.PrivacyWebPanel ? setting.PrivacyWebPanel->Instantiate().GetComponent<PrivacyWebPanel>() : nullptr;
    if (!panel) {
        Logger().Log("预制体 PrivacySetting.PrivacyWebPanel 上没有组件 <PrivacyWebPanel>", Core::Log::LogLevel::Error);
        return nullptr;
    }
    panel->Init(setting);
    // Subscribed once per panel, since a cached one returns above; a second subscription would
    // record and report each answer twice. Closing alone records nothing.
    panel->OnRefuseEvent += [this] { Answer(true); };
    panel->OnAgreeEvent += [this] { Answer(false); };
    _privacyWebPanelCache = panel;
    return panel;
}

void AnalysisModule::Answer(bool refused) {
    SetPrivacyIsRefused(refused);
    AnalysisExtension::SendEvent(*this, refused ? "privacy_decline" : "privacy_agree");
}

IPrivacyWeb& AnalysisModule::OpenPrivacyWeb(PrivacyAgreementType privacyAgreementType) {
    const bool isPolicy = privacyAgreementType == PrivacyAgreementType::PrivacyPolicy;
    if (!isPolicy && privacyAgreementType != PrivacyAgreementType::TermsOfService)
        throw std::out_of_range("privacyAgreementType");

    LoadPrivacyWeb();
    PrivacyWebPanel& panel = *_privacyWebPanelCache;
    panel.ChangeStyle(privacyAgreementType);

    const Setting::PrivacySetting& setting = _setting->PrivacySetting;
    WebUtil::OpenUrl(isPolicy ? setting.PrivacyPolicyUrl : setting.TermsOfServiceUrl, Core::Utils::OpenMode::Inner);
    // Keeps the page clear of the buttons. The page has to be on display first, so this follows
    // OpenUrl.
    if (WebUtil::WebViewIsDisplaying()) WebUtil::SetMargins(0, 0, 0, panel.BarHeight(), true);
    panel.Enter();
    return panel;
}

void AnalysisModule::ReleasePrivacyWeb() {
    if (!_privacyWebPanelCache) return;
    WebUtil::Close();
    _privacyWebPanelCache->Owner().DestroyImmediate();
}

}  // namespace Zelkor::Analysis::Module
