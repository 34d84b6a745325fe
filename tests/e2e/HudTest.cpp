/*
 * Plays levels and checks the HUD around the board: its buttons, the drop-down behind the setting
 * button, the way home and the overlays. Taps go in through the driver, while amounts, allowances
 * and some events are set directly; the results are read from the view, the stored settings and
 * the reported events. Several tests tap twice in a row, because a second tap must not repeat what
 * the first began.
 */
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/SettingConfig.h"
#include "Scripts/UI/Hud/GameMainUI.h"
#include "Scripts/Util/RaycastUtilities.h"
#include "e2e/Playing.h"

namespace Quillmere::Scripts::UI {
namespace {

using testing::ElementsAre;

class Hud : public Playing {
protected:
    GameMainUI& View() { return *GameController::Instance->mainUI; }
    // Probes one fixed screen point for UI, which shows whether something covers the board without
    // a tap that could play a move.
    bool BoardIsCovered() { return RaycastUtilities::PointerIsOverUI({270, 480}); }
};

TEST_F(Hud, ASecondInitReplacesEveryHandler) {
    game.BeginAt(3);
    std::string clicks;
    const auto note = [&](char mark) { return Action([&clicks, mark] { clicks += mark; }); };
    View().InitUI(note('s'), note('b'), note('r'), note('u'), note('a'), note('h'), 42, LevelMode::Classic);
    for (const char* button : {"setting", "restart", "undo", "addBolt", "hint"}) {
        game.Click(button);
        game.Wait(0.3);
    }
    // One letter per tap, in the order of the buttons above. A handler kept from the first init
    // would also send its events, which the last two lines rule out. The b is missing because this
    // level has no back button.
    EXPECT_EQ(clicks, "sruah");
    EXPECT_TRUE(game.Look().HasText("42"));
    EXPECT_FALSE(game.Look().FindButton("back"));
    EXPECT_TRUE(Events("item_click").empty());
    EXPECT_TRUE(Events("game_restart").empty());
}

TEST_F(Hud, PropButtonsFollowTheirAmountsAndTheAllowance) {
    game.BeginAt(3);
    const HintButton& hint = *View().hintButton;
    PropSettings::GetPropHint(4, "test", false, true);
    // Four more make seven, so the level began with three. Using all seven then swaps the amount
    // for the add icon.
    EXPECT_EQ(hint.amountText->text, "7");
    EXPECT_TRUE(hint.amountIcon->IsActive() && !hint.addIcon->IsActive());
    PropSettings::UsePropHint(7, "test", true);
    EXPECT_TRUE(!hint.amountIcon->IsActive() && hint.addIcon->IsActive());

    AddBoltButton& bolt = *View().addBoltButton;
    for (const bool allowed : {false, true}) {
        PropSettings::AddBoltLimit = allowed;
        GameEventHandler::Instance().PostEvent(EventID::OnPropBoltUpdate, 0);
        EXPECT_EQ(bolt.button->image->sprite, allowed ? bolt.normalBack : bolt.emptyBack);
        EXPECT_EQ(bolt.addIcon->Require<Image>().IsEnabled(), allowed);
    }

    const auto parts = bolt.Owner().Children().size();
    // Hiding first must create nothing, and the second show must reuse the guide of the first, so
    // the three events add a single child.
    for (const auto event : {EventID::HideMoreBoltGuide, EventID::ShowMoreBoltGuide, EventID::ShowMoreBoltGuide}) {
        GameEventHandler::Instance().PostEvent(event);
    }
    ASSERT_EQ(bolt.Owner().Children().size(), parts + 1);
    EXPECT_TRUE(bolt.Owner().Children().back()->IsActive());
    GameEventHandler::Instance().PostEvent(EventID::HideMoreBoltGuide);
    EXPECT_FALSE(bolt.Owner().Children().back()->IsActive());
}

TEST_F(Hud, TheDropDownOpensOnceAndStoresItsSwitches) {
    game.BeginAt(2);
    std::vector<bool> announced;
    GameEventHandler::Instance().Register<bool>(EventID::OnSoundEnable, [&](bool on) { announced.push_back(on); });
    const auto& config = Data::GameArchives::GetConfig<Data::GameConfigs::SettingConfig>();

    TapBoth("setting", "setting");
    game.Click("sound");
    // Tapped twice, so it ends on again with an "off" and an "on" reported, while the one tap on
    // sound leaves that off.
    TapBoth("vibrate", "vibrate");
    game.Wait(0.3);
    EXPECT_TRUE(BoardIsCovered());
    EXPECT_FALSE(config.SoundEnable());
    EXPECT_TRUE(config.VibrateEnable());
    EXPECT_TRUE(GameObject::Find("sound_ban")->Require<Image>().IsEnabled());
    EXPECT_FALSE(GameObject::Find("vibrate_ban")->Require<Image>().IsEnabled());
    EXPECT_THAT(announced, ElementsAre(false));
    EXPECT_THAT(Reported("settings_sound", "from"), ElementsAre("game"));
    EXPECT_THAT(Reported("settings_vibration", "result"), ElementsAre("off", "on"));

    for (const char* closer : {"mask", "gear"}) {
        game.Click(closer);
        game.Wait(0.4);
        EXPECT_FALSE(BoardIsCovered()) << closer;
        game.Click("setting");
        game.Wait(0.5);
    }
}

TEST_F(Hud, HomeKeepsTheLevelAndLeavesOnce) {
    game.BeginAt(2);
    game.Click("setting");
    TapBoth("home", "home");
    game.WaitForScene("GameHome");
    EXPECT_TRUE(LevelSettings::HaveStage());
    EXPECT_EQ(Events("home_back_click").size(), 1u);
}

TEST_F(Hud, HomeIsRefusedOnceTheLevelIsWon) {
    game.BeginAt(2);
    game.Click("setting");
    game.Wait(0.5);
    // The win comes while the drop-down is already open, so the home button is still there to tap.
    // It must then neither leave the scene nor store the stage.
    GameController::Instance->VictoryTrigger = true;
    game.Click("home");
    game.Wait(1);
    EXPECT_EQ(game.Look().scene, "GameMain");
    EXPECT_TRUE(Events("home_back_click").empty());
    EXPECT_FALSE(LevelSettings::HaveStage());
}

TEST_F(Hud, OverlaysBlockTheBoardOnlyWhileTheyShow) {
    auto& ui = UIManager::Instance();
    ui.Toast("Hello");
    game.Wait(0.4);
    EXPECT_FALSE(BoardIsCovered());

    for (const bool show : {true, false}) {
        ui.PropLoading(show);
        game.Wait(0.1);
        EXPECT_EQ(BoardIsCovered(), show);
    }
    for (const bool show : {true, false}) {
        ui.AdLoading(show);
        game.Wait(0.1);
        EXPECT_EQ(BoardIsCovered(), show);
    }
}

}  // namespace
}  // namespace Quillmere::Scripts::UI
