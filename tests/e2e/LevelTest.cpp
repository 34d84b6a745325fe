// The rules of a level, its props and its guides, played by taps.
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Workers.h"
#include "LevelFixture.h"
#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"

namespace {

using namespace Quillmere::Scripts;
using namespace Data::Collections;
using Logic::GameEntity::BoltState;
using testing::ElementsAre;
using testing::IsEmpty;

using Level = Testing::LevelFixture;
using Props = Testing::LevelFixture;
using Guides = Testing::LevelFixture;

// Won in two moves: b from bolt 0 to bolt 1, then the single a onto bolt 0.
constexpr auto Board1 = "4 aaab bbb* a***";
constexpr auto Restart = "restartGroup/restart";

TEST_F(Level, TapsSelectSwitchAndMoveByTheRules) {
    struct Case {
        std::vector<int> taps;
        std::string board;
        // The bolt whose nut is left lifted after the taps, or -1 for none.
        int held;
        Events events;
    };
    const std::string start = "baaa ba** bb** **** cccc bbba";
    const Case cases[] = {
        {{3}, start, -1, {}},                      // Empty.
        {{4}, start, -1, {}},                      // Complete.
        {{0, 0}, start, -1, {"game_action 1"}},    // Put back,
        {{0, 0, 0}, start, 0, {"game_action 1"}},  // and caught as it drops.
        {{0, 2}, start, 2, {"game_action 2"}},     // Another colour.
        {{0, 5}, start, 5, {}},                    // Full, though of the same colour.
        {{0, 1}, "ba** baaa bb** **** cccc bbba", -1, {"same_color_finish", "game_action 4"}},
        {{0, 3}, "b*** ba** bb** aaa* cccc bbba", -1, {"same_color_finish", "game_action 3"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.taps));
        game.BeginWith("4 " + start);
        // Drops the events of starting the level, so that the later comparison sees only those of
        // the taps.
        TakeEvents();
        // A move takes as much of the run as fits. For taps 0 and 1, bolt 1 has two free slots, so
        // two of the three a cross and "baaa ba**" becomes "ba** baaa".
        for (const int bolt : each.taps) game.TapBolt(bolt);
        ExpectTidyBoard();
        EXPECT_EQ(game.Board(), each.board);
        EXPECT_EQ(TakeEvents({"action_type"}), each.events);
        // Looks at all six bolts, so a second bolt left lifted fails as well as a missing one.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(BoltAt(i).State() == BoltState::ActiveWaiting, i == each.held) << i;
    }
}

// The winning a is still in the air after 0.25 seconds, yet the state is already Victory and the
// colour is already reported as finished. The last game_action and game_win follow only after the
// landing.
TEST_F(Level, AWinIsSeenAtTakeOffAndReportedAfterTheLanding) {
    game.BeginWith(Board1);
    TakeEvents();
    game.MoveNuts(0, 1);
    game.TapBolt(2);
    game.TapBolt(0);
    game.Wait(0.25);
    EXPECT_EQ(game.Level().state, "Victory");
    EXPECT_THAT(
        TakeEvents({"color", "step_num", "finish_times", "step_between_last_finish", "action_type", "status_later"}),
        ElementsAre("same_color_finish 'b' 0 1 0", "game_action 3 'aaa0, bbbb, a000'", "same_color_finish 'a' 1 2 1"));

    game.WaitUntil([] { return Controller().OperationCount == 0; });
    // Ends between two deadlines: at 0.45 seconds after the last landing the win has been reported
    // but no panel is up, and at 0.6 the banner is there.
    game.Wait(0.45);
    EXPECT_THAT(TakeEvents({"win_step", "game_start_scene", "pass_num", "win_num"}),
                ElementsAre("game_action", "game_win 2 'initialization' 1 1"));
    EXPECT_THAT(game.Look().panels, IsEmpty());
    game.Wait(0.15);
    EXPECT_THAT(game.Look().panels, ElementsAre("VictoryBanner"));
}

// Three a fill bolt 1 at once. The landings give one big hit and two small ones, and completion
// effects must come once for the move, not once for each nut.
TEST_F(Level, ACompletingMoveHitsSoundsAndSparklesOnce) {
    game.BeginWith("4 baaa a*** bbb* ****");
    std::string hits;
    GameEventHandler::Instance().Register<Vec3>(EventID::OnBigHitEffect, [&](Vec3) { hits += 'B'; });
    GameEventHandler::Instance().Register<Vec3>(EventID::OnSmallHitEffect, [&](Vec3) { hits += 's'; });
    int sounds = 0;
    const Connection listening = AudioSource::OnPlay().Connect([&](const AudioSource&) { ++sounds; });
    // Counted beforehand, because starting the level may have left messages there; the move itself
    // must add exactly one.
    const std::size_t told = game.Outbox("device").size();

    game.MoveNuts(0, 1);
    EXPECT_EQ(hits, "Bss");
    EXPECT_TRUE(BoltAt(1).foreCompleteParticle4->IsPlaying());
    EXPECT_EQ(BoltAt(1).completeColorParticleList.at(0)->startColor, Color::Hex(0xFA6251));
    game.Wait(0.2);
    EXPECT_EQ(sounds, 1 + 3 + 3 + 1);  // The lift, each nut's turning and landing, and the chime.
    EXPECT_EQ(game.Outbox("device").size(), told + 1);

    TapButton("undo");
    EXPECT_EQ(game.Board(), "baaa a*** bbb* ****");
    // A level starts with five undos, and taking back even a completing move costs one.
    EXPECT_EQ(PropSettings::UndoAmount(), 4);
    ExpectTidyBoard();
}

// A covered nut is shown as ? and does not move with the run above it. Once uncovered it stays so,
// even when an undo puts another nut back on top.
TEST_F(Level, CoveredNutsStayBehindAndAreNeverCoveredAgain) {
    game.BeginWith("4 bbaa aabb **** ****", 3, true);
    EXPECT_EQ(VisibleBoard(), "???a ???b **** ****");
    game.MoveNuts(0, 2);
    EXPECT_EQ(VisibleBoard(), "??a* ???b a*** ****");
    game.Click("undo");
    EXPECT_EQ(VisibleBoard(), "??aa ???b **** ****");
    game.MoveNuts(0, 2);
    // Both a of bolt 0 are visible by now, so this time they leave together and uncover the b
    // below.
    EXPECT_EQ(VisibleBoard(), "?b** ???b aa** ****");
    game.Solve();
}

// Three moves and one extra slot are made before leaving for home. Coming back has to resume the
// same attempt, with its covered nuts, its undo history and its counters, rather than start a new
// one.
TEST_F(Level, AVisitHomeKeepsTheBoardTheUndosAndTheAttempt) {
    game.BeginWith("4 abca bcab cabc **** ****", 3, true);
    game.MoveNuts(0, 3);
    game.MoveNuts(1, 4);
    game.MoveNuts(1, 3);
    game.Click("addBolt");
    const std::string left = VisibleBoard();
    game.Click("setting");
    game.Click("content/home");
    game.WaitForScene("GameHome");
    TakeEvents();
    // Long enough to stand out in the win's times, which must leave it out.
    game.Wait(100);
    game.GoOn();
    EXPECT_EQ(VisibleBoard(), left);
    EXPECT_THAT(TakeEvents(), testing::Not(testing::Contains("game_new_start")));

    game.Click("addBolt");
    for (int i = 0; i < 3; ++i) game.Click("undo");
    // Three undos take back the three moves made before the visit, but not the extra bolt, which
    // keeps the slot from each side of the visit.
    EXPECT_EQ(game.Board(), "abca bcab cabc **** **** **");
    ExpectTidyBoard();
    game.Wait(20);
    game.Solve();
    game.WaitForPanel("VictoryBanner");
    const Json win = game.Events("firebase", "game_win").back();
    EXPECT_EQ(win["level_start_num"], 1);
    EXPECT_EQ(win["add_screw_num"], 2);
    for (const char* key : {"win_time", "level_time"}) {
        // The 20 seconds waited on the board count and the 100 spent at home do not, so both times
        // must lie between those figures.
        EXPECT_THAT(std::stod(win[key].get<std::string>()), testing::AllOf(testing::Gt(20), testing::Lt(100))) << key;
    }
}

// Plays one level through a move, a pause, a restart and a win, so that each event in the table is
// sent at least once. Names, order and text or number type are compared, not the values.
TEST_F(Level, EventsHaveTheirParametersInOrder) {
    game.BeginWith(Board1);
    game.MoveNuts(0, 1);
    game.Pause();
    game.Resume();
    game.Click(Restart);
    game.WaitForPanel("StartBanner");
    game.WaitUntilPlayable();
    game.Solve();
    game.WaitForPanel("Victory");

    // Only the parameters particular to an event are listed; the common ones before and after them
    // are added at the comparison.
    const std::pair<const char*, const char*> formats[] = {
        {"game_new_start", "scene'"},
        {"game_restart",
         "retract_num add_screw_num game_start_scene' hint_num level_restart_num level_start_num last_time last_move"},
        {"game_continue",
         "step_num retract_num add_screw_num hint_num level_restart_num level_hint_num level_start_num level_status'"},
        {"game_win",
         "game_start_scene' level_restart_num level_start_num retract_num add_screw_num level_add_screw_num "
         "level_hint_num hint_num level_time' win_time' win_step pass_num win_num"},
        {"same_color_finish",
         "step_num finish_times step_between_last_finish time_between_last_finish' level_restart_num color' "
         "level_start_num"},
        {"game_action", "action_type level_restart_num level_start_num pause_time' status_later'"},
        {"item_click", "use_time move_num level_restart_num level_start_num is_free' action_type"},
        {"item_action", "action_type use_time' move_num level_restart_num level_start_num is_free'"},
    };
    // A text is marked with a quote.
    const auto format = [&](const char* event) {
        // Takes the first event of that name and throws if there is none. The expected lists are
        // not alphabetical, so this relies on Json keeping the order in which keys were added.
        const Json params = game.Events("firebase", event).at(0);
        std::string keys;
        for (const auto& [key, value] : params.items()) keys += key + (value.is_string() ? "' " : " ");
        return keys;
    };
    for (const auto& [event, own] : formats) {
        // Compares only the beginning, so parameters after rank_lid are free to vary.
        EXPECT_THAT(format(event),
                    testing::StartsWith(fmt::format("activity_id activity_name' levelid {} rank_lid", own)));
    }
    // Checked apart from the table because is_ad comes before the common parameters here.
    EXPECT_THAT(format("all_color_finish"), testing::StartsWith("is_ad' activity_id activity_name' levelid rank_lid"));
    EXPECT_THAT(TakeEvents({"scene", "game_start_scene", "last_move", "win_num"}),
                testing::IsSupersetOf({"game_new_start 'initialization'", "game_new_start 'new'",
                                       "game_new_start 'item'", "game_restart 'new' 1", "game_win 'restart' 0"}));
}

// The move count is 1 when undo is pressed and 2 when it has acted, so an undo adds a step instead
// of removing one. With nothing left to undo, a press shows a message, sends no event and costs
// nothing.
TEST_F(Props, UndoTakesBackOneMoveAndCountsAsAStep) {
    game.BeginWith("4 baaa ba** bb**");
    game.MoveNuts(0, 1);
    TakeEvents();
    game.Click("undo");
    EXPECT_THAT(TakeEvents({"action_type", "move_num", "status_later"}),
                ElementsAre("item_click 2 1", "game_action 4 'baaa, ba00, bb00'", "item_action 2 2"));
    game.Click("undo");
    game.WaitForText("No steps to undo");
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(PropSettings::UndoAmount(), 4);

    // Undos that were gained do not carry over: 4 are left and 5 are added, but the next level
    // starts with 5, not 9.
    PropSettings::GetPropUndo(5, "test", false, true);
    game.BeginAt(4);
    EXPECT_EQ(PropSettings::UndoAmount(), 5);
}

// Each press on a normal level adds one slot to the same extra bolt, up to the size of the others.
// A restart empties that bolt but keeps its slots.
TEST_F(Props, TheExtraBoltGrowsToItsLimitAndOutlastsARestart) {
    AdManager::DebugNoAd = true;
    game.BeginWith(Board1);
    game.Click("addBolt");
    game.Click("addBolt");
    ExpectTidyBoard();
    game.MoveNuts(2, 3);
    EXPECT_EQ(game.Board(), "aaab bbb* **** a*");
    game.Click(Restart);
    game.WaitForPanel("StartBanner");
    EXPECT_EQ(game.Board(), "aaab bbb* a*** **");
    // The bolt has two slots and takes two more, so the third call finds it full and must change
    // nothing.
    for (int i = 0; i < 3; ++i) Controller().ClickAddBolt(true);
    EXPECT_EQ(game.Board(), "aaab bbb* a*** ****");
    EXPECT_EQ(PropSettings::AddBoltAmount(), 0);
    ExpectTidyBoard();

    game.BeginAtSpecial(1);
    const std::string special = game.Board();
    for (int i = 0; i < 2; ++i) Controller().ClickAddBolt(true);
    // The extra bolt of a special level has six slots, and two calls still give only one bolt.
    EXPECT_EQ(game.Board(), special + " ******");
}

TEST_F(Props, AnEmptyStockIsRefilledByAnAdvertisement) {
    AdManager::DebugNoAd = true;
    game.BeginWith("4 aaab bbba ****");
    // Uses up all three stocks, so the first press of each prop has to be served by an
    // advertisement.
    PropSettings::UsePropUndo(5, "test", true);
    PropSettings::UsePropBolt(2, "test", true);
    PropSettings::UsePropHint(3, "test", true);
    TakeEvents();
    // Undo comes first while there is no move, so that press only refills the stock. The last
    // press takes back the hint's move from that stock, which leaves 4 of 5; the extra slot stays.
    for (const char* prop : {"undo", "addBolt", "hint", "undo"}) {
        game.Click(prop);
        game.WaitUntilPlayable();
    }
    EXPECT_THAT(TakeEvents({"action_type", "is_free"}),
                ElementsAre("item_click 2 'False'", "item_click 1 'False'", "item_action 1 'False'",
                            "item_click 4 'False'", "item_action 4 'False'", "game_action 3", "item_click 2 'True'",
                            "game_action 3", "item_action 2 'False'"));
    EXPECT_EQ(game.Board(), "aaab bbba **** *");
    EXPECT_EQ(PropSettings::UndoAmount(), 4);
    EXPECT_EQ(PropSettings::HintAmount(), 0);
}

// The first board has a move, so the hint plays it and the stock falls from 3 to 2. In the second
// both bolts are full, so the search finds nothing, a panel says so, and the stock stays at 2.
TEST_F(Props, AHintIsSpentOnlyOnAMove) {
    game.BeginWith(Board1);
    TakeEvents();
    game.Click("hint");
    ExpectTidyBoard();
    EXPECT_EQ(game.Board(), "aaa* bbbb a***");
    EXPECT_EQ(PropSettings::HintAmount(), 2);
    EXPECT_THAT(TakeEvents({"action_type", "is_free"}),
                ElementsAre("item_click 4 'True'", "item_action 4 'True'", "same_color_finish", "game_action 3"));

    game.BeginWith("4 abab baba");
    TakeEvents();
    game.Click("hint");
    game.WaitForPanel("NoMoreMove");
    EXPECT_THAT(TakeEvents(), ElementsAre("item_click", "no_more_move_pop_show"));
    EXPECT_EQ(PropSettings::HintAmount(), 2);
    EXPECT_EQ(Controller().OperationCount, 0);
}

TEST_F(Props, ASlowSearchShowsTheSpinnerThenGivesUpAndServesTheNextPress) {
    game.BeginWith(Board1);
    Workers::Hold(true);
    TapButton("hint");
    game.Wait(0.4);
    EXPECT_EQ(game.Look().FindButton("undo"), nullptr);
    game.Wait(0.7);
    EXPECT_EQ(game.Level().state, "Executing");
    game.Wait(0.3);
    EXPECT_TRUE(game.Look().HasText("Failed. Please try again later."));
    EXPECT_EQ(PropSettings::HintAmount(), 3);

    // Also lets the abandoned search finish. The board after the next press shows a single hint
    // move, so the old result must not be played as well.
    Workers::Hold(false);
    game.Click("hint");
    ExpectTidyBoard();
    EXPECT_EQ(game.Board(), "aaa* bbbb a***");
}

TEST_F(Guides, TheFirstLevelTakesOnlyTheTapsThatTheHandShows) {
    // Dereferences the hand without a check, so it may be called only while the guide is up; its
    // absence is tested by the search alone.
    const auto handX = [] { return GameObject::Find("GuideHand(Clone)")->transform.Position().x; };
    game.Begin();
    EXPECT_EQ(game.Look().buttons.size(), 1u);  // Only restart.
    // The hand points at bolt 1, right of the centre, so a tap on bolt 0 is ignored and the text
    // does not advance.
    game.TapBolt(0);
    EXPECT_EQ(BoltAt(0).State(), BoltState::Waiting);
    EXPECT_TRUE(game.Look().HasText("Click to select the nuts"));
    EXPECT_GT(handX(), 0);

    game.TapBolt(1);
    // A second tap would normally put the nut back, but here the guide accepts only bolt 0 next,
    // so the nut stays lifted.
    game.TapBolt(1);
    EXPECT_TRUE(game.Look().HasText("Click to move the nuts"));
    EXPECT_LT(handX(), 0);
    game.TapBolt(0);
    EXPECT_EQ(GameObject::Find("GuideHand(Clone)"), nullptr);
    game.WaitForPanel("VictoryBanner");
}

TEST_F(Guides, TheSecondLevelMarksWhereTheHeldNutFits) {
    // One character for each bolt: + where the held nut fits, x where it does not, F for a full
    // bolt, a dot for no mark. F wins over an icon that is active as well.
    const auto marks = [] {
        std::string text;
        for (const Ref<Bolt>& bolt : Controller().Bolts()) {
            const char icon = bolt->guideIcon->sprite == bolt->rightSprite ? '+' : 'x';
            text += bolt->fullText->IsActive() ? 'F' : bolt->guideIcon->IsActiveAndEnabled() ? icon : '.';
        }
        return text;
    };
    game.BeginAt(2);
    ASSERT_EQ(game.Board(), "aab* bbb* aa**");
    EXPECT_EQ(game.Look().FindButton("undo"), nullptr);
    // Lifts the b of bolt 0: bolt 1 has b on top and a free slot, bolt 2 has a on top. After the
    // move bolt 1 is full, so lifting an a later marks it F.
    game.TapBolt(0);
    EXPECT_EQ(marks(), ".+x");
    game.TapBolt(1);
    EXPECT_EQ(marks(), "...");
    game.WaitUntilPlayable();
    game.TapBolt(2);
    EXPECT_EQ(marks(), "+F.");
}

// The reminder needs level 6 or later and a board without a move, so the first two boards give
// none. It then comes after about four seconds without a tap.
TEST_F(Guides, AStuckPlayerIsRemindedOfTheExtraBoltTwice) {
    int reminders = 0;
    GameEventHandler::Instance().Register(EventID::ShowMoreBoltGuide, [&] { ++reminders; });
    // Taps first, so the idle time is measured from a known moment. The count runs on over all the
    // boards.
    const auto afterIdling = [&](double seconds) {
        game.TapBolt(0);
        game.Wait(seconds);
        return reminders;
    };
    game.BeginWith("4 abab baba", 5);
    EXPECT_EQ(afterIdling(5), 0);
    game.BeginWith("4 abab baba ****", 6);
    EXPECT_EQ(afterIdling(5), 0);
    game.BeginWith("4 abab baba", 6);
    EXPECT_EQ(afterIdling(3.8), 0);
    // Ten idle seconds still give only one reminder: the next one needs another tap before it, and
    // after the second there are no more.
    EXPECT_EQ(afterIdling(10), 1);
    EXPECT_EQ(afterIdling(4.1), 2);
    EXPECT_EQ(afterIdling(5), 2);
}

}  // namespace
