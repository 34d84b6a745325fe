/*
 * Runs the home settings panel: sound and vibration switches, language and feedback buttons, and
 * texts with links. Awake finds the parts, sets them from SettingConfig and subscribes to language
 * changes, which rewrite the links. A toggle saves its value first and then slides its parts and
 * reports. Pointer clicks go to three handlers, each of which asks its own label whether a link
 * was hit.
 */
#include "Scripts/UI/Panels/SettingView.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Wait.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UITweens.h"
#include "Languages/Library/GlobalState.h"
#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/SettingConfig.h"
#include "Scripts/Logic/Analysis/AnalysisManager.h"
#include "Scripts/UI/Buttons/CloseButton.h"
#include "Scripts/UI/Buttons/DuangButton.h"
#include "Scripts/Util/ExternalUtil.h"
#include "Scripts/Util/LocaleUtil.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "Zelkor/Analysis/IPrivacy.h"
#include "Zelkor/Core/Zel.h"

namespace Quillmere::Scripts::UI {
namespace {

using Languages::Library::GlobalState;
using Languages::Library::LocalLanguage;
using VeltraMediation::Core::OrbelleMediation;
using Zelkor::Analysis::PrivacyAgreementType;

// BindSwitch sets this height once; Slide moves the knob along x only.
constexpr float KnobY = -4;

Data::GameConfigs::SettingConfig& Config() {
    return Data::GameArchives::GetConfig<Data::GameConfigs::SettingConfig>();
}

std::string Text(std::string_view key) {
    // A key without a translation gives an empty string, so the link is still built, with no
    // visible text.
    return LocaleUtil::GetLocalText(key).value_or("");
}

// Wraps the text in a rich-text link with this id and underlines it.
std::string Link(std::string_view id, std::string_view text) {
    return fmt::format(R"(<link="{}"><u>{}</u></link>)", id, text);
}

void ReportSwitch(std::string event, bool on) {
    AnalysisManager::SendNormalEvent(std::move(event), {{"result", on ? "on" : "off"}, {"from", "home"}});
}

// A plain function rather than a lambda, so that OpenLegalPage can name the same handler again to
// remove it.
void ShowBannerAgain() {
    AdManager::ShowBanner("");
}

void OpenLegalPage(std::string event, PrivacyAgreementType type) {
    AnalysisManager::SendNormalEvent(std::move(event), {{"click_scene", "settings"}});
    // The banner stays hidden while the page is open. Close, agree and refuse each bring it back,
    // so whichever way the page ends, the banner returns.
    AdManager::HideBanner();
    auto& page = Zelkor::Core::Zel::Require<Zelkor::Analysis::IPrivacy>().OpenPrivacyWeb(type);
    for (Event<>* closed : {&page.OnCloseEvent, &page.OnAgreeEvent, &page.OnRefuseEvent}) {
        // The page is kept for the next time, with its handlers.
        *closed -= ShowBannerAgain;
        *closed += ShowBannerAgain;
    }
}

}  // namespace

void SettingView::Read(Field fields) {
    TweenBasePanel::Read(fields);
    fields.Require("toggleOff", toggleOff);
    fields.Require("moveDuration", moveDuration);
    fields.Require("moveOffset", moveOffset);
    fields.Require("moveEase", moveEase);
}

void SettingView::Awake() {
    TweenBasePanel::Awake();
    // The labels must be found before WriteLinks runs below, because it writes to all three.
    _umpLink = Owner().Child("link_ump").Require<Label>();
    _termsLink = Owner().Child("link_terms").Require<Label>();
    _soundLink = Owner().Child("link_sound").Require<Label>();
    // The link shows only where the consent platform requires its privacy options; OnClickUmp
    // tests this same active state.
    _umpLink->Owner().SetActive(OrbelleMediation::UmpPrivacyOptionsRequired());

    _sound = BindSwitch("soundToggle", Config().SoundEnable(), {this, &SettingView::OnToggleSound});
    _vibrate = BindSwitch("vibrateToggle", Config().VibrateEnable(), {this, &SettingView::OnToggleVibrate});

    auto& languageButton = Owner().Child("language").Require<DuangButton>();
    auto& feedbackButton = Owner().Child("feedback").Require<DuangButton>();
    languageButton.OnClick += {this, &SettingView::OnClickLanguage};
    feedbackButton.OnClick += {this, &SettingView::OnClickFeedback};
    languageButton.Once = feedbackButton.Once = true;
    Owner().Child("close").Require<CloseButton>().OnClose += {this, &SettingView::PopSelf};

    WriteLinks();
    // The link texts are put together in code from translated pieces, so they have to be rebuilt
    // when the language changes.
    GlobalState::Instance().OnLocalLanguageChangedEvent += {this, [this](LocalLanguage) { WriteLinks(); }};
    AnalysisManager::SendNormalEvent("home_settings_show", {{"from", "home"}});
}

SettingView::Switch SettingView::BindSwitch(std::string_view name, bool on, Delegate<bool> onToggle) {
    GameObject& object = Owner().Child(name);
    auto& toggle = object.Require<Toggle>();
    toggle.OnValueChanged += std::move(onToggle);
    // Sets the starting value without raising OnValueChanged, so opening the panel does not run
    // the toggle handler just added.
    toggle.SetIsOnWithoutNotify(on);

    const Switch parts{.forward = object.Child("back/forward").Require<RectTransform>(),
                       .knob = object.Child("toggle").Require<RectTransform>()};
    // The parts are placed directly at their end positions, so the panel opens without a slide.
    // Slide uses the same ForwardX and KnobX, which keeps both in agreement.
    parts.forward->SetAnchoredPosition({ForwardX(on), 0});
    parts.knob->SetAnchoredPosition({KnobX(on), KnobY});
    object.Child("back").Require<Image>().sprite = toggleOff;
    return parts;
}

void SettingView::Slide(const Switch& parts, bool on) {
    // A quick second toggle can arrive during a slide. Ending the old tweens first keeps two of
    // them from pulling the same part towards different ends.
    Tweens::Kill(*parts.forward);
    Tweens::Kill(*parts.knob);
    Tweens::AnchoredMoveX(*parts.forward, ForwardX(on), moveDuration).SetEase(moveEase);
    Tweens::AnchoredMoveX(*parts.knob, KnobX(on), moveDuration).SetEase(moveEase);
}

void SettingView::WriteLinks() {
    _umpLink->text = Link("01", Text("SettingPage_PrivacySettings"));
    // The order matters: OnClickTerms takes link 0 as the policy, written first, and link 1 as the
    // terms, written second. Swapping them here without swapping the branches there would open the
    // wrong page.
    _termsLink->text = Link("01", Text("SettingPage_Link_PP")) + "\nand " + Link("02", Text("SettingPage_Link_TOS"));
    // Shows the host as the link's text, while OnClickSound opens the full soundCreditsUrl.
    _soundLink->text = Text("SettingPage_Link_SoundFrom") + "\n" + Link("01", LinkSetting::Get()->soundCreditsHost);
}

void SettingView::OnToggleSound(bool value) {
    // A value that equals the stored one is dropped, so the sound, the slide and the report happen
    // only on a real change.
    if (value == Config().SoundEnable()) return;
    // Played before the new value is stored, so the click still falls under the old setting.
    AudioManager::Instance().PlayButtonClick();
    Config().SetSoundEnable(value);
    // Sent after the save, so a listener that reads the config finds the new value. Vibration has
    // no such event.
    GameEventHandler::Instance().PostEvent(EventID::OnSoundEnable, value);
    Slide(_sound, value);
    ReportSwitch("settings_sound", value);
}

void SettingView::OnToggleVibrate(bool value) {
    if (value == Config().VibrateEnable()) return;
    AudioManager::Instance().PlayButtonClick();
    Config().SetVibrateEnable(value);
    Slide(_vibrate, value);
    ReportSwitch("settings_vibration", value);
}

void SettingView::OnClickLanguage() {
    AudioManager::Instance().PlayButtonClick();
    UIManager::Instance().PushPanel(PanelType::Locale);
}

Task<> SettingView::OnClickFeedback() {
    // The first click sets the flag and goes on; another within the 0.2 seconds finds it set and
    // leaves. It is cleared after the wait, so the mail can be asked for again.
    if (std::exchange(_draftingMail, true)) co_return;
    AudioManager::Instance().PlayButtonClick();
    co_await Delay(0.2);
    _draftingMail = false;
    ExternalUtil::OnFeedback(Data::Collections::LevelSettings::CurrentNormalLevel());
    AnalysisManager::SendNormalEvent("settings_contact");
}

void SettingView::OnPointerClick(const PointerEvent& event) {
    // The same click goes to all three handlers. A position outside a label's links matches none
    // of its branches, so no handler needs to know about the others.
    OnClickUmp(event);
    OnClickTerms(event);
    OnClickSound(event);
}

void SettingView::OnClickUmp(const PointerEvent& event) {
    // A hidden link must not react, and the handler is called for each click on the panel, so the
    // state is tested before the position.
    if (!_umpLink->Owner().IsActiveSelf()) return;
    const int link = _umpLink->LinkAt(event.position);
    LogUtils::PanelLog(fmt::format("click ump link id is {}", link));
    if (link == 0) OrbelleMediation::ShowUmpPrivacyOptionsForm();
}

void SettingView::OnClickTerms(const PointerEvent& event) {
    const int link = _termsLink->LinkAt(event.position);
    LogUtils::PanelLog(fmt::format("click terms link id is {}", link));
    // The click event's name and the page type are chosen together here, so the report names the
    // page that opens.
    if (link == 0) OpenLegalPage("privacy_policy_click", PrivacyAgreementType::PrivacyPolicy);
    if (link == 1) OpenLegalPage("terms_of_service_click", PrivacyAgreementType::TermsOfService);
}

void SettingView::OnClickSound(const PointerEvent& event) {
    const int link = _soundLink->LinkAt(event.position);
    LogUtils::PanelLog(fmt::format("click sound link id is {}", link));
    // This label holds a single link, so 0 is the only hit.
    if (link != 0) return;
    AnalysisManager::SendNormalEvent("sound_from_click");
    ExternalUtil::OnOpenUrl(LinkSetting::Get()->soundCreditsUrl);
}

}  // namespace Quillmere::Scripts::UI
