/*
 * Lists the supported languages as rows and applies the picked one on confirmation. Start builds
 * the rows from the prefab and marks the current language. A click on a row comes back through its
 * delegate to OnLanguageChanged, which only moves the mark and notes the choice. OnConfirm then
 * writes the choice to GlobalState and UserConfig, while OnClose pops the panel and writes
 * nothing.
 */
#include "Scripts/UI/Panels/LocaleView.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Wait.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Languages/Library/GlobalState.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/UserConfig.h"
#include "Scripts/Logic/Analysis/AnalysisManager.h"
#include "Scripts/UI/Buttons/CloseButton.h"
#include "Scripts/UI/Buttons/DuangButton.h"
#include "Scripts/Util/LocaleUtil.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::UI {

using Languages::Library::GlobalState;

void LocaleContent::Read(Field fields) {
    fields.Require("defaultBack", defaultBack);
    fields.Require("selectedBack", selectedBack);
}

void LocaleContent::Init(LocalLanguage language, Delegate<LocalLanguage> onClick) {
    _language = language;
    Owner().Child("localeText").Require<Label>().text = LocaleUtil::GetLocaleLanguageDescription(language);
    const auto click = [this, onClick] {
        AudioManager::Instance().PlayButtonClick();
        // _selected is read through this at the time of the click, so the check follows later
        // SetSelected calls and not the state at Init.
        if (!_selected) onClick(_language);
    };
    Owner().Require<Button>().OnClick += {this, click};
}

void LocaleContent::SetSelected(bool selected) {
    _selected = selected;
    Owner().Require<Image>().sprite = selected ? selectedBack : defaultBack;
    Owner().Child("tick").SetActive(selected);
}

void LocaleView::Read(Field fields) {
    TweenBasePanel::Read(fields);
    fields.Require("localePrefab", localePrefab);
}

void LocaleView::Start() {
    auto& confirmButton = Owner().Child("confirm").Require<DuangButton>();
    confirmButton.OnClick += {this, &LocaleView::OnConfirm};
    confirmButton.Once = true;
    Owner().Child("close").Require<CloseButton>().OnClose += {this, &LocaleView::OnClose};

    // Both start equal. _localLanguage then follows the clicks, while _lastLanguage keeps the
    // starting value for the analytics event.
    _localLanguage = _lastLanguage = GlobalState::Instance().LocaleLanguage();
    LogUtils::LanguageLog(fmt::format("current language is {}", EnumName(_localLanguage)));

    GameObject& localeParent = Owner().Child("LocaleView/Viewport/Content");
    for (const LocalLanguage language : LocaleUtil::GetSupportedLanguage()) {
        auto& row = localePrefab->Instantiate(&localeParent).Require<LocaleContent>();
        row.Owner().name = EnumName(language);
        row.Init(language, {this, &LocaleView::OnLanguageChanged});
        // If the current language is not among the supported ones, no row starts out selected.
        row.SetSelected(language == _localLanguage);
        _localeList.emplace_back(row);
    }
}

void LocaleView::OnLanguageChanged(LocalLanguage language) {
    _localLanguage = language;
    // Going over all the rows clears the old mark and sets the new one in one pass, so the
    // previous row need not be remembered.
    for (const auto& row : _localeList) row->SetSelected(row->Language() == language);
    _changed = true;
}

Task<> LocaleView::OnConfirm() {
    // When BeginClose refuses, the method ends before any sound, wait or save. OnClose asks it
    // too, so both ways out pass the same gate.
    if (!BeginClose()) co_return;
    AudioManager::Instance().PlayButtonClick();
    co_await Delay(0.2, DestroyToken());
    // Tests for a pick, not for a difference: going from A to B and back to A still saves A and
    // sends an event whose before and after codes are equal.
    if (_changed) {
        GlobalState::Instance().SetLocaleLanguage(_localLanguage);
        Data::GameArchives::GetConfig<Data::GameConfigs::UserConfig>().SetLocaleLanguage(_localLanguage);
        AnalysisManager::SendNormalEvent("settings_language",
                                         {{"language_before", LocaleUtil::GetLocaleLanguageCode(_lastLanguage)},
                                          {"language_after", LocaleUtil::GetLocaleLanguageCode(_localLanguage)}});
    }
    PopSelf();
}

void LocaleView::OnClose() {
    if (BeginClose()) PopSelf();
}

}  // namespace Quillmere::Scripts::UI
