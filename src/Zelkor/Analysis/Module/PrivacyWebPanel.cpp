/*
 * Shows the buttons that go with a legal page and turns presses into the panel's close, agree and
 * refuse events. Init has to run before ChangeStyle, because it stores the configured type that
 * the choice of bar depends on. Each press closes the page and the panel before its event is
 * raised.
 */
#include "Zelkor/Analysis/Module/PrivacyWebPanel.h"

#include "Engine/Core/Screen.h"
#include "Engine/UI/CanvasScaler.h"
#include "Zelkor/Core/Utils/WebUtil.h"

namespace Zelkor::Analysis::Module {

void PrivacyWebPanel::Read(Engine::Field fields) {
    BasePanel::Read(fields);
    // Both containers are required because ShowBar uses them without a null test. The buttons may
    // be absent, since Listen skips a missing one.
    fields.Require("DefaultAgreeButtonContainer", _defaultAgreeButtonContainer);
    fields("defaultAgreeCloseButton", _defaultAgreeCloseButton);
    fields.Require("AgreeOrRefuseButtonContainer", _agreeOrRefuseButtonContainer);
    fields("AgreeButton", _agreeButton);
    fields("RefuseButton", _refuseButton);
    fields("agreeOrRefusedCloseButton", _agreeOrRefusedCloseButton);
}

// Call it once per panel: each call adds handlers, and a second would raise every event twice.
void PrivacyWebPanel::Init(const Setting::PrivacySetting& setting) {
    _privacyType = setting.PrivacyType;
    if (_privacyType == PrivacyType::AgreeOrRefused) Listen(_agreeOrRefusedCloseButton, OnCloseEvent);
    Listen(_defaultAgreeCloseButton, OnCloseEvent);
    Listen(_agreeButton, OnAgreeEvent);
    Listen(_refuseButton, OnRefuseEvent);
}

void PrivacyWebPanel::Listen(const Engine::Ref<Engine::Button>& button, const Engine::Event<>& answer) {
    if (!button) return;
    // The captured event is a member of this same panel, so the reference lasts as long as the
    // panel does.
    button->OnClick += {this, [this, &answer] {
                            Core::Utils::WebUtil::Close();
                            Exit();
                            answer();
                        }};
}

// Terms of service get the bar with just a close button, whatever type is configured; only the
// privacy policy can ask for an answer.
void PrivacyWebPanel::ChangeStyle(PrivacyAgreementType type) {
    ShowBar(type == PrivacyAgreementType::PrivacyPolicy ? _privacyType : PrivacyType::DefaultAgree);
}

void PrivacyWebPanel::ShowBar(PrivacyType style) {
    _defaultAgreeButtonContainer->Owner().SetActive(style == PrivacyType::DefaultAgree);
    _agreeOrRefuseButtonContainer->Owner().SetActive(style == PrivacyType::AgreeOrRefused);
}

int PrivacyWebPanel::BarHeight() const {
    const auto& scaler = Owner().Require<Engine::CanvasScaler>();
    const Engine::Vec2 scales = Engine::Screen::Get().Size() / scaler.referenceResolution;
    // Blends the width and height ratios by match. A 2000x3000 screen over a 1000x2000 reference
    // gives 2 and 1.5; with match 0.5 the scale is 1.75, so a bar 100 units high takes 175 pixels.
    const float scale = scales.x + (scales.y - scales.x) * std::clamp(scaler.match, 0.f, 1.f);
    const auto& bar =
        _privacyType == PrivacyType::DefaultAgree ? _defaultAgreeButtonContainer : _agreeOrRefuseButtonContainer;
    return static_cast<int>(scale * bar->Size().y);
}

}  // namespace Zelkor::Analysis::Module
