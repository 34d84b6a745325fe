// What happens when one thing is asked for while another is still under way.
#include <algorithm>
#include <cstdlib>
#include <random>

#include "Engine/Core/Workers.h"
#include "LevelFixture.h"
#include "Scripts/Data/Models/Level/LevelText.h"
#include "Scripts/Logic/GameMain/Solver/Search.h"

namespace {

using namespace Quillmere::Scripts;
using namespace Data::Collections;
using Logic::GameEntity::BoltState;
using testing::IsEmpty;

// Four bolts of four slots, each written from the bottom up, with * for an empty slot. The top of
// bolt 0 is a run of three a and the top of bolt 1 a single a, so both can move to an empty bolt
// or onto each other's a.
constexpr auto Start = "baaa bbba **** ****";

class LevelRace : public Testing::LevelFixture {
protected:
    // The board goes into level 3 of a copied level set. The size in front of the bolts is added
    // here, so callers pass only the bolts.
    void Begin(const std::string& board = Start, bool hide = false) { game.BeginWith("4 " + board, 3, hide); }
    // Past the HUD and the mask, like a tap that they let through.
    static void Select(int bolt) { Controller().OnSelect(Logic::Selection(BoltAt(bolt))); }
    // Returns as soon as the uncovering begins, not when it ends, so what follows still falls
    // within the entry of the new board.
    void WaitForRebuild() {
        game.WaitUntil([] { return Controller().IsUncovering(); });
    }
};

// The lift takes a full second, so the move from 0 to 2 is still waiting when the other taps and
// the extra bolt are asked for. The board must end equal to Start, with four bolts, so none of
// those requests may leave a trace.
TEST_F(LevelRace, AMoveThatWaitsForTheLiftOwnsItsBoltsAndCanBeTakenBack) {
    Begin();
    Controller().tunings.activeDuration = 1;
    for (const int bolt : {0, 2, 1, 2, 0}) game.TapBolt(bolt);
    Controller().ClickAddBolt(true);
    Controller().StageLevel();
    // A waiting move is not yet an action, so a snapshot taken now must list none. It is cleared
    // at once to keep it from being resumed later.
    EXPECT_THAT(LevelSettings::GetLevelStage()->stagedActionIndexs, IsEmpty());
    LevelSettings::ClearStage();

    TapButton("undo");
    // Longer than the one-second lift, so a move that the undo failed to cancel would have taken
    // off by now.
    game.Wait(1.5);
    ExpectTidyBoard();
    game.TapBolt(0);
    game.Wait(1.5);
    EXPECT_EQ(game.Board(), Start);
}

// The first move brings one a to bolt 2 and the second, 0.2 seconds later, brings three more. The
// undo takes back only the later one, so bolt 2 must stay Moving for the nut that is still on its
// way.
TEST_F(LevelRace, UndoInMidFlightLeavesOtherMovesRunning) {
    Begin();
    Controller().tunings.moveDuration = 1;
    for (const int bolt : {1, 2, 0}) game.TapBolt(bolt);
    game.Wait(0.2);
    game.TapBolt(2);
    game.Wait(0.3);
    ASSERT_EQ(Controller().OperationCount, 2);
    TapButton("undo");
    EXPECT_EQ(Controller().OperationCount, 1);
    EXPECT_EQ(BoltAt(2).State(), BoltState::Moving);
    ExpectTidyBoard();
    EXPECT_EQ(game.Board(), "baaa bbb* a*** ****");
}

// Two late callbacks of bolt 0 are provoked while it receives nuts: the end of its own put-back,
// then the departure of its own last nut. Either would free the bolt too early if it reset the
// state without regard to the incoming move.
TEST_F(LevelRace, ABoltThatReceivesNutsStaysBusyThroughItsOwnLateCallbacks) {
    Begin("baa* bbb* aa** ****");
    Controller().tunings.moveDuration = 2;
    Controller().tunings.cancelDuration = Controller().tunings.moveDelay = 0.6f;
    // Its own nut is still dropping back.
    for (const int bolt : {0, 0, 2, 0}) game.TapBolt(bolt);
    // One second is past the 0.6 of the put-back but short of the 2 of the flight, so only the
    // incoming nut can keep the bolt busy.
    game.Wait(1);
    EXPECT_EQ(BoltAt(0).State(), BoltState::Moving);
    ExpectTidyBoard();

    // Its own last nut has yet to leave.
    for (const int bolt : {0, 3, 1}) game.TapBolt(bolt);
    game.Wait(0.2);
    game.TapBolt(0);
    // Bolt 0 has sent aaa to bolt 3 and now awaits bbb on its remaining b. At 1.3 seconds after
    // the tap, the flight of 2 seconds is not over.
    game.Wait(1.3);
    EXPECT_EQ(BoltAt(0).State(), BoltState::Moving);
    ExpectTidyBoard();
}

// Two moves are in the air when the restart comes. Operations that survived it would keep the
// count above zero or leave a reused bolt refusing taps.
TEST_F(LevelRace, ARestartInMidFlightLeavesNoBoltLocked) {
    Begin();
    Controller().tunings.moveDuration = 3;
    for (const int bolt : {0, 2, 1, 3}) game.TapBolt(bolt);
    game.Wait(0.2);
    TapButton("restartGroup/restart");
    WaitForRebuild();
    EXPECT_EQ(Controller().OperationCount, 0);
    ExpectTidyBoard();

    // Pooled bolts come back in another order, so each takes its turn as a target.
    for (const auto [from, to] : {std::pair{0, 2}, {1, 3}, {0, 1}, {3, 0}}) game.MoveNuts(from, to);
    // From Start the moves give "b*** bbba aaa* ****", then "b*** bbb* aaa* a***", then "**** bbbb
    // aaa* a***", and last this board.
    EXPECT_EQ(game.Board(), "a*** bbbb aaa* ****");
    ExpectTidyBoard();
}

// Restarts at thirteen moments from 0 to 1.56 seconds into the entry. The taps go straight to the
// controller, because the mask would swallow real ones.
TEST_F(LevelRace, AMoveAtAnyMomentOfTheEntryFinishesIt) {
    Begin(Start, true);
    for (double moment = 0; moment < 1.6; moment += 0.13) {
        SCOPED_TRACE(moment);
        Controller().ClickRestart();
        WaitForRebuild();
        game.Wait(moment);
        Select(0);
        Select(2);
        ExpectTidyBoard();
        // Only the uncovered top a of bolt 0 moves, although two more lie below it; the next one
        // is then uncovered in place.
        EXPECT_EQ(VisibleBoard(), "??a* ???a a*** ****");
    }
}

// Two frames after the restart the old board is still there and can be won. That victory belongs
// to a board about to be replaced, so neither its report nor its result may carry over.
TEST_F(LevelRace, AWinBehindTheCoverDoesNotReachTheNewBoard) {
    Begin("aaa* a***");
    Controller().ClickRestart();
    game.WaitFrames(2);
    Select(1);
    Select(0);
    game.WaitUntil([] { return Controller().CurrentState() == GameState::Victory; });
    WaitForRebuild();
    game.Wait(3);
    ExpectTidyBoard();
    EXPECT_EQ(game.Board(), "aaa* a***");
    EXPECT_THAT(game.Events("firebase", "game_win"), IsEmpty());
}

// VictoryTrigger is set before the state becomes Victory. In that gap undo, restart and staging
// must already be refused, or a won level could be reopened or saved as unfinished.
TEST_F(LevelRace, AWonBoardIsFinalBeforeTheStateSaysSo) {
    Begin("aaa* a***");
    game.TapBolt(1);
    game.TapBolt(0);
    game.WaitUntil([] { return Controller().VictoryTrigger; });
    Controller().ClickUndo();
    Controller().ClickRestart();
    Controller().StageLevel();
    EXPECT_FALSE(LevelSettings::HaveStage());
    game.WaitForPanel("VictoryBanner");
    EXPECT_EQ(game.Board(), "aaaa ****");
}

// Each entry pairs an interruption with the hints it should cost. The first three come while the
// search is held and cost nothing; the last waits until the prop has locked the board, when the
// hint is already spent.
TEST_F(LevelRace, AHintGivesWayToWhatChangesTheBoard) {
    const std::pair<std::function<void()>, int> interruptions[] = {
        {[&] { Controller().ClickUndo(); }, 0},
        {[&] { Controller().ClickRestart(); }, 0},
        {[&] { Select(1), Select(3); }, 0},
        {[&] {
             Workers::Hold(false);
             game.WaitUntil([] { return Controller().PropLocking(); });
             Controller().ClickUndo();
         },
         1},
    };
    for (const auto& [interrupt, spent] : interruptions) {
        Begin();
        // Gives the undo something to take back, and leaves "b*** bbba aaa* ****", where the
        // tapped move from 1 to 3 is still legal.
        game.MoveNuts(0, 2);
        const int stock = PropSettings::HintAmount();
        Workers::Hold(true);
        TapButton("hint");
        interrupt();
        game.Wait(0.6);
        // Lets the held search deliver its result late. By then the hint has been given up, so the
        // result must neither move a nut nor reduce the stock.
        Workers::Hold(false);
        ExpectTidyBoard();
        EXPECT_EQ(PropSettings::HintAmount(), stock - spent);
    }
}

// The second quit, the back call and the restart all arrive after the first quit has begun to
// leave. Level 11 has to follow; counting the exit twice would pass over it. A special level is
// also never staged.
TEST_F(LevelRace, QuittingASpecialLevelTwiceSkipsNothing) {
    game.BeginAtSpecial(1);
    Controller().StageLevel();
    EXPECT_FALSE(LevelSettings::HaveStage());
    game.Click("settingGroup/back");
    game.WaitForPanel("SpecialQuit");
    Controller().ClickSpecialQuit();
    game.Wait(0.1);
    Controller().ClickSpecialQuit();
    game.WaitUntil([&] { return game.Look().panels.empty(); });
    Controller().ClickSpecialBack();
    Controller().ClickRestart();
    game.GoOn();
    EXPECT_EQ(game.Events("firebase", "special_quit_show").size(), 1u);
    EXPECT_THAT(game.Events("firebase", "game_restart"), IsEmpty());
    EXPECT_EQ(game.Level().mode, "Classic");
    EXPECT_EQ(game.Level().number, 11);
    EXPECT_EQ(game.Events("firebase", "special_quit_click").size(), 1u);
}

TEST_F(LevelRace, DebugJumpsStayInsideTheLevels) {
    game.Begin();
    GameController::DebugLast();
    GameController::DebugTo(-3);
    // MaxNormalLevel counts from zero, so the first level is 0 and jumps to before it must not
    // make it negative.
    EXPECT_EQ(LevelSettings::MaxNormalLevel(), 0);
    game.BeginAt(6);
    game.BeginAt(11);
    game.BeginAt(2);
    // Reaching level 11 gives ten stars, and the jump back to 2 keeps them while MaxNormalLevel
    // drops to 1.
    EXPECT_EQ(PropSettings::LevelStarAmount(), 10);
    EXPECT_EQ(LevelSettings::MaxNormalLevel(), 1);
}

// Reduces a board to its nuts regardless of place: "4 ba** a***" becomes "aab". Digits, spaces and
// * all sort below 'a' and are dropped.
std::string SortedNuts(std::string board) {
    std::erase_if(board, [](char slot) { return slot < 'a'; });
    std::ranges::sort(board);
    return board;
}

// QUILLMERE_TAP_ROUNDS=500 makes it the long run.
TEST_F(LevelRace, RandomTapsNeverLoseANutOrBlockTheLevel) {
    const char* wanted = std::getenv("QUILLMERE_TAP_ROUNDS");
    const int rounds = wanted ? std::atoi(wanted) : 12;
    // The seed is the number of rounds, so a run with the same count draws the same numbers again.
    std::mt19937 random(rounds);
    // Gives 0 to bound - 1. The bound must not be zero, which is why the buttons are checked for
    // emptiness before one is drawn.
    const auto below = [&](std::size_t bound) { return static_cast<int>(random() % bound); };

    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        if (round % 4 == 3) {
            game.BeginAtSpecial(1 + below(8));
        } else {
            game.BeginAt(std::array{1, 2, 3, 4, 7, 10, 14, 19, 60}[below(9)]);
        }
        PropSettings::GetPropHint(2, "test", false, true);
        PropSettings::GetPropAddBolt(2, "test", false, true);

        // The pause stands in the loop's step so that a continue takes it too. Three times in four
        // it is no frames at all, which lets taps overlap running moves.
        for (int tap = 0; tap < 150; ++tap, game.WaitFrames(below(4) == 0 ? below(25) : 0)) {
            const Drive::State state = game.Look();
            if (!state.level) break;
            const auto built = GameController::LevelMode() == LevelMode::Special
                                   ? *LevelSettings::GetSpecialLevel(state.level->number - 1)
                                   : LevelSettings::GetNormalLevel(state.level->number - 1);
            // On the way out of a special level, the mode changes before the board does.
            if (!Controller().NextTrigger && !Controller().IsCovering() && !Controller().IsWon()) {
                ASSERT_EQ(SortedNuts(game.Board()), SortedNuts(Data::Models::Level::LevelText::FormatBoard(built)));
            }
            // A count below zero would mean that some operation had been ended twice.
            ASSERT_GE(Controller().OperationCount, 0);

            const auto& bolts = state.level->bolts;
            // Of twenty values, three tap a button, eight play the solver's next move and nine tap
            // any bolt. With no button in reach, the first three fall to the solver.
            const int kind = below(20);
            if (kind < 3 && !state.buttons.empty()) {
                game.Tap(state.buttons[below(state.buttons.size())].point);
            } else if (kind < 11) {
                // Blind taps alone would seldom win.
                namespace Solver = Logic::GameMain::Solver;
                const auto path = Solver::Solve(Solver::SolverState::Of(Controller().GetSituationLevel())).path;
                // The first entry of a path is the board as it stands, so the next move is the
                // second entry, and a shorter path has none.
                if (path.size() < 2) continue;
                game.Tap(bolts[path[1].move.fromBottleIndex].point);
                game.Tap(bolts[path[1].move.toBottleIndex].point);
            } else {
                game.Tap(bolts[below(bolts.size())].point);
            }
        }

        game.Wait(1.5);
        game.GoOn();
        ExpectTidyBoard();
        game.Click("restartGroup/restart");
        game.Wait(0.5);
        game.GoOn();
        // Winning after the random taps and a restart shows that no bolt or prop was left blocked.
        game.Solve();
        game.GoOn();
    }
}

}  // namespace
