/*
 * Fills the HUD for a level and shows or hides its parts. Read binds the authored references,
 * which the other methods rely on. InitUI then sets the actions, prop amounts and labels for a
 * level, and stores the mode that VisibleSettings consults later.
 */
#include "Scripts/UI/Hud/GameMainUI.h"

#include "Engine/Core/Wait.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"

namespace Quillmere::Scripts::UI {
namespace {

namespace PropSettings = Data::Collections::PropSettings;

// Clearing first lets InitUI run again for another level; otherwise one tap would also run the
// previous level's action. It drops every subscriber of the button's OnClick, not just those added
// here.
void Bind(CubeButton& button, Action action) {
    button.OnClick.Clear();
    button.OnClick += std::move(action);
}

}  // namespace

void GameMainUI::Read(Field fields) {
    fields.Require("levelGroup", levelGroup);
    fields.Require("level", level);
    fields.Require("levelIndex", levelIndex);
    fields.Require("specialLevel", specialLevel);
    fields.Require("settingGroup", settingGroup);
    fields.Require("setting", setting);
    fields.Require("back", back);
    fields.Require("restart", restart);
    fields.Require("propGroup", propGroup);
    fields.Require("undoButton", undoButton);
    fields.Require("hintButton", hintButton);
    fields.Require("addBoltButton", addBoltButton);
    fields.Require("guideText", guideText);
    fields.Blame([&] {
        _canvasGroup = Owner().Require<CanvasGroup>();
        _enterAnimator = Owner().Require<Animator>();
    });
}

void GameMainUI::InitUI(Action clickGameSetting, Action clickBack, Action clickRestart, Action clickUndo,
                        Action clickAddBolt, Action clickHint, int index, LevelMode mode) {
    Bind(*setting, std::move(clickGameSetting));
    Bind(*back, std::move(clickBack));
    Bind(*restart, std::move(clickRestart));
    // The three amounts are read at the moment of this call and handed over as plain values.
    undoButton->Init(std::move(clickUndo), PropSettings::UndoAmount());
    addBoltButton->Init(std::move(clickAddBolt), PropSettings::AddBoltAmount());
    hintButton->Init(std::move(clickHint), PropSettings::HintAmount());

    _mode = mode;
    const bool classic = mode == LevelMode::Classic;
    const bool special = mode == LevelMode::Special;
    // The two modes are tested separately, so a mode that is neither classic nor special would get
    // neither button.
    setting->Owner().SetActive(classic);
    back->Owner().SetActive(special);
    levelIndex->text = std::to_string(index);
    level->SetEnabled(classic);
    levelIndex->SetEnabled(classic);
    specialLevel->SetEnabled(special);
}

Task<> GameMainUI::RebindAnimator() {
    _enterAnimator->SetEnabled(true);
    _enterAnimator->Rebind();
    // Read after the rebind, so the wait lasts as long as the entrance, the animator's first
    // state. The animator is switched off again afterwards.
    co_await Delay(_enterAnimator->CurrentState().length, DestroyToken());
    _enterAnimator->SetEnabled(false);
}

void GameMainUI::VisibleSettings(bool show) {
    settingGroup->SetActive(show);
    // Showing the group must not bring back the settings button in a special level: with show true
    // and mode Special it stays off.
    setting->Owner().SetActive(show && _mode == LevelMode::Classic);
}

void GameMainUI::ShowGuideText(std::string content) {
    guideText->text = std::move(content);
    guideText->SetEnabled(true);
}

}  // namespace Quillmere::Scripts::UI
