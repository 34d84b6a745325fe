/*
 * Takes the player through the panels around a level: the victory banner and panel, the special
 * level's entry and quit, the panel for a board without moves, and the one for a lack of stars.
 * Many tests force a win or open a panel directly, tap two buttons in one go to prove that only
 * the first counts, and then compare the level, the amounts and the reported results. The last
 * test leaves this flow aside and builds panels one by one in every supported language.
 */
#include "Languages/Library/GlobalState.h"
#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Logic/Analysis/AnalysisMediation.h"
#include "Scripts/Logic/Guide/GuideActions.h"
#include "Scripts/UI/Hud/GameMainUI.h"
#include "Scripts/UI/Panels/StartBannerView.h"
#include "Scripts/UI/Panels/VictoryBannerView.h"
#include "Scripts/Util/LocaleUtil.h"
#include "drive/Home.h"
#include "e2e/Playing.h"

namespace Quillmere::Scripts::UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LevelPanels : public Playing {
protected:
    void SetUp() override {
        Playing::SetUp();
        AdManager::DebugNoAd = true;
    }

    // Forces the win without solving. It returns as soon as the panel is there, when its buttons
    // may not respond yet, as the test of nextButton shows.
    void Win() {
        GameController::DebugVictory();
        game.WaitForPanel("Victory");
    }

    // ReachSpecialEntry needs this before the level begins, since it goes on by nextButton. In the
    // test of the third win, where nothing skips the guide, that button is missing.
    void SkipHomeGuide() { Logic::Guide::FirstHomeBackGuideAction().CompleteGuide(); }

    // Wins the classic level that the first special level follows, and gives its number.
    int ReachSpecialEntry() {
        constexpr int number = 10;
        SkipHomeGuide();
        game.BeginAt(number);
        Win();
        game.Click("nextButton");
        game.WaitForPanel("SpecialEntry");
        return number;
    }
};

TEST_F(LevelPanels, AWinBurstsEveryFireworkAndThenStoresItsStar) {
    GameController::DebugVictory();
    game.WaitForPanel("VictoryBanner");
    game.Wait(0.2);
    EXPECT_TRUE(game.Look().HasText("BRAVO！"));
    for (const Fireworks& rocket : GameObject::FindOfType<VictoryBannerView>()->fireworksList) {
        game.WaitUntil([&] { return rocket.firework->ParticleCount() > 0; }, "a burst", 1);
        EXPECT_LT(glm::distance(rocket.firework->GetTransform().Position(), rocket.endPoint->transform.Position()),
                  0.01);
    }
    EXPECT_EQ(PropSettings::LevelStarAmount(), 0);

    // The board stays dimmed while one panel makes way for the other.
    auto& backdrop = UIManager::Instance().PanelCanvas->Owner().Require<Image>();
    // Ends at whichever comes first, the backdrop being switched off or Victory. If the backdrop
    // went off in between, Victory isn't there yet and the next line fails.
    game.WaitUntil([&] { return !backdrop.IsEnabled() || game.Look().HasPanel("Victory"); });
    EXPECT_THAT(game.Look().panels, ElementsAre("Victory"));
    EXPECT_EQ(PropSettings::LevelStarAmount(), 1);
    EXPECT_EQ(Events("all_color_finish").size(), 1u);
}

TEST_F(LevelPanels, NextWaitsForItsTimeFliesTheStarAndBeatsHome) {
    Win();
    game.Wait(1.3);
    // This submit goes to the button itself, 1.3 seconds after the panel was seen, and must be
    // ignored: two seconds later the panel still stands.
    GameObject::Find("nextButton")->Require<Button>().OnSubmit();
    game.Wait(2);
    EXPECT_TRUE(game.Look().HasText("YOU DID IT!"));

    // Next is tapped first and wins; the home tap and the further click on next must change
    // nothing.
    TapBoth("nextButton", "homeButton");
    game.Click("nextButton");
    const auto& counter = GameObject::Find("counter/text")->Require<Label>();
    EXPECT_EQ(counter.text, "0");
    game.WaitUntil([&] { return counter.text == "1"; }, "the star to land", 0.8);
    WaitForLevel(2);
    EXPECT_THAT(game.Look().panels, IsEmpty());
    EXPECT_EQ(PropSettings::LevelStarAmount(), 1);
    // The star has flown to its counter here, so the flag is off. The way home in the next test
    // leaves it on.
    EXPECT_FALSE(PropSettings::ShouldUpdateStar);
    EXPECT_FALSE(GameObject::Find("GetFX(Clone)"));
}

TEST_F(LevelPanels, TheThirdWinOffersOnlyTheWayHome) {
    game.BeginAt(3);
    Win();
    game.Wait(2.5);
    EXPECT_FALSE(game.Look().FindButton("nextButton"));
    TapBoth("homeButton", "homeButton");
    EXPECT_TRUE(PropSettings::ShouldUpdateStar);
    EXPECT_EQ(AnalysisMediation::HomeBackSign, 3);
    game.WaitForScene("GameHome");
}

TEST_F(LevelPanels, PlayThenSkipEntersTheSpecialLevelAndADoubleQuitSkipsNoLevel) {
    const int number = ReachSpecialEntry();
    TapBoth("playButton", "skipButton");
    WaitForLevel(1, LevelMode::Special);
    EXPECT_THAT(Reported("special_pop_click", "result"), ElementsAre("play"));
    EXPECT_TRUE(game.Look().HasText("Special Level"));
    // HasText compares whole texts, or the "Special Level" just found would match too.
    EXPECT_FALSE(game.Look().HasText("Level"));
    EXPECT_FALSE(game.Look().FindButton("setting"));

    TapBoth("back", "back");
    TapBoth("close", "close");
    game.Wait(0.5);
    EXPECT_THAT(game.Look().panels, IsEmpty());

    game.Click("back");
    const Vec2 close = game.WaitForButton("close");
    TapBoth("button", "button");
    // The point was taken while the button stood, as the quit under way may have removed it. This
    // tap must have no effect.
    game.Tap(close);
    // From 10 the way leads to 11; a quit that ran twice would reach 12. The win then stores 11,
    // so the special level isn't counted among the classic ones.
    WaitForLevel(number + 1);
    EXPECT_THAT(Reported("special_quit_click", "result"), ElementsAre("close", "ok"));
    EXPECT_EQ(Events("special_quit_show").size(), 2u);

    Win();
    EXPECT_EQ(LevelSettings::MaxNormalLevel(), number + 1);
}

TEST_F(LevelPanels, SkipGoesOnToTheNextClassicLevel) {
    const int number = ReachSpecialEntry();
    TapBoth("skipButton", "playButton");
    WaitForLevel(number + 1);
    EXPECT_THAT(Reported("special_pop_click", "result"), ElementsAre("skip"));
}

TEST_F(LevelPanels, NoMoreMovesAddsOneBoltForADoubleTap) {
    game.BeginAt(3);
    PropSettings::GetPropAddBolt(3, "test", false, true);
    const int held = PropSettings::AddBoltAmount();
    Open(PanelType::NoMoreMove);
    EXPECT_TRUE(game.Look().HasText("No more moves. Add a screw or restart the game."));
    EXPECT_FALSE(GameObject::Find("adIcon"));

    TapBoth("add_button", "add_button");
    game.Wait(1);
    EXPECT_EQ(PropSettings::AddBoltAmount(), held - 1);
    EXPECT_THAT(Reported("no_more_move_pop_click", "result"), ElementsAre("add_screw"));
    const Json shown = Events("no_more_move_pop_show").at(0);
    const Json expected = {{"activity_id", 0}, {"activity_name", "classic"}, {"levelid", 3},
                           {"rank_lid", 0},    {"is_add_screw", "true"},     {"is_ad", "false"}};
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(shown.at(key), value) << key;
}

TEST_F(LevelPanels, NoMoreMovesOffersOnlyWhatCanBeHad) {
    game.BeginAt(3);
    PropSettings::UsePropBolt(PropSettings::AddBoltAmount(), "test", true);
    Open(PanelType::NoMoreMove);
    EXPECT_TRUE(GameObject::Find("adIcon"));

    PropSettings::AddBoltLimit = 0;
    Open(PanelType::NoMoreMove);
    EXPECT_TRUE(game.Look().HasText("No more moves.Restart the game？"));
    EXPECT_FALSE(game.Look().FindButton("add_button"));
    // Two panels are stacked now, and the double tap may close only the upper one.
    TapBoth("close", "close");
    game.Wait(0.5);
    EXPECT_THAT(game.Look().panels, ElementsAre("NoMoreMove")) << "the panel below stays";

    TapBoth("restart_button", "close");
    game.Wait(3);
    EXPECT_EQ(Events("game_restart").size(), 1u);
    EXPECT_THAT(Reported("no_more_move_pop_show", "is_add_screw"), ElementsAre("true", "false"));
    // is_ad is true both times, as the stock is empty, even though the second panel offers no bolt
    // at all.
    EXPECT_THAT(Reported("no_more_move_pop_show", "is_ad"), ElementsAre("true", "true"));
    EXPECT_THAT(Reported("no_more_move_pop_click", "result"), ElementsAre("close", "restart"));
}

TEST(NotEnoughStars, ClosesOnceOrLeadsToTheNextLevel) {
    Drive::Driver game;
    Drive::Home::Install(game, {.stars = 0});
    Drive::Home::WaitUntilIdle(game);
    for (const char* button : {"close", "content_container/button"}) {
        Drive::Home::TapBubble(game);
        const Vec2 point = game.WaitForButton(button);
        // Both taps fall on the same point, and the second must not report again. The two rounds,
        // one closing and one playing on, thus give two clicks.
        game.Tap(point);
        game.Tap(point);
        game.Wait(0.3);
    }
    game.WaitForScene("GameMain");

    const auto clicks = Drive::Driver::Events("firebase", "not_enough_star_click");
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].at("result"), "close");
    EXPECT_EQ(clicks[1].at("result"), "play");
    EXPECT_EQ(clicks[1].at("scene_id"), 1);
    EXPECT_EQ(clicks[1].at("levelid"), LevelSettings::MaxNormalLevel() + 1);
    EXPECT_EQ(Drive::Driver::Events("firebase", "not_enough_star_show").size(), 2u);
}

TEST_F(LevelPanels, EveryTextFitsInEveryLanguage) {
    game.BeginAt(2200);
    const auto text = [](const char* key) { return LocaleUtil::GetLocalText(key).value(); };
    auto& hud = *GameController::Instance->mainUI;
    for (const auto language : LocaleUtil::GetSupportedLanguage()) {
        Languages::Library::GlobalState::Instance().SetLocaleLanguage(language);
        // Lets the new text be laid out before it is measured.
        const auto check = [&] {
            game.WaitFrames(4);
            EXPECT_THAT(game.Look().UnfitTexts(), IsEmpty()) << EnumName(language);
        };

        // Shows the special level's label in a classic level, so that its text is measured too.
        hud.specialLevel->SetEnabled(true);
        for (const char* key : {"LevelGuideText1A", "LevelGuideText1B", "LevelGuideText2"}) {
            hud.ShowGuideText(text(key));
            check();
        }
        UIManager::Instance().AdLoading(true);
        for (const char* key : {"Toast_NoAd", "Toast_NoRevoke"}) {
            UIManager::Instance().Toast(text(key));
            check();
        }
        for (const char* name : {"Privacy", "StartBanner", "VictoryBanner", "Victory", "SpecialEntry", "SpecialQuit",
                                 "NoMoreMove", "NoMoreStar"}) {
            GameObject& panel =
                LoadManager::Instantiate(LoadAddress::Panel, name, &UIManager::Instance().PanelCanvas->Owner());
            // The start banner has two forms. The classic one is checked here, the special one by
            // the check that all panels share.
            if (auto* banner = panel.GetComponent<StartBannerView>()) {
                banner->Init(2200, LevelMode::Classic);
                check();
                banner->Init(1, LevelMode::Special);
            }
            check();
            // Removed at once, so that the next look doesn't find this panel again.
            panel.DestroyImmediate();
        }
    }
}

}  // namespace
}  // namespace Quillmere::Scripts::UI
