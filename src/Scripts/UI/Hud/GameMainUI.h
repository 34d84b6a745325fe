// What lies over a level: its name, its buttons and the guide's line. The level driver is its only caller.
// Main thread only.
#pragma once

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/Data/Models/LevelMode.h"
#include "Scripts/UI/Buttons/CubeButton.h"
#include "Scripts/UI/Hud/PropButtons.h"

namespace Quillmere::Scripts::UI {

// Its object carries a CanvasGroup, and an Animator whose first state is the entrance.
class GameMainUI final : public Component {
public:
    // Replaces the actions of an earlier call. `index` is the level's number, from 1. The groups and the guide's line
    // stay as they are.
    void InitUI(Action clickGameSetting, Action clickBack, Action clickRestart, Action clickUndo, Action clickAddBolt,
                Action clickHint, int index, LevelMode mode);

    // These two change only the opacity: a hidden HUD still takes taps.
    void Show() { _canvasGroup->alpha = 1; }
    void Hide() { _canvasGroup->alpha = 0; }
    // Plays the entrance.
    Task<> RebindAnimator();

    void VisibleLevel(bool show) { levelGroup->SetActive(show); }
    // A special level has its back button in place of the settings button.
    void VisibleSettings(bool show);
    void VisibleButtons(bool show) { propGroup->SetActive(show); }

    void ShowGuideText(std::string content);
    void HideGuideText() { guideText->SetEnabled(false); }

    void Read(Field fields) override;

    Ref<GameObject> levelGroup;
    Ref<Label> level;
    Ref<Label> levelIndex;
    Ref<Label> specialLevel;
    Ref<GameObject> settingGroup;
    Ref<CubeButton> setting;
    Ref<CubeButton> back;
    Ref<CubeButton> restart;
    Ref<GameObject> propGroup;
    Ref<UndoButton> undoButton;
    Ref<HintButton> hintButton;
    Ref<AddBoltButton> addBoltButton;
    Ref<Label> guideText;

private:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Animator> _enterAnimator;
    LevelMode _mode = LevelMode::Classic;
};

}  // namespace Quillmere::Scripts::UI
