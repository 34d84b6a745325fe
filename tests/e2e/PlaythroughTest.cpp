/*
 * Plays a fresh install by taps in an earlier process, then starts the game again on what that
 * left behind. The second run must come up at level 13, and still finds the events of the first in
 * the outbox.
 */
#include <gmock/gmock.h>

#include "Player.h"
#include "Support/Support.h"

namespace {

TEST(Playthrough, AFreshInstallIsPlayedThroughLevel12AndARestartGoesOnFromThere) {
    Testing::RunEarlierProcess([] {
        Testing::Player game;
        game.Begin();
        std::string played;
        // Thirteen rounds are twelve classic levels and one special, which comes after classic
        // level 10. Hence 13 wins below, the last of them with rank 12.
        for (int level = 0; level < 13; ++level) {
            played += fmt::format("{}{} ", game.Level().mode.front(), game.Level().number);
            game.Solve();
            game.GoOn();
        }
        EXPECT_EQ(played, "C1 C2 C3 C4 C5 C6 C7 C8 C9 C10 S1 C11 C12 ");
        EXPECT_EQ(game.Look().errors, 0);
    });

    Testing::Player game;
    game.WaitForScene("GameHome");
    game.GoOn();
    EXPECT_EQ(game.Level().number, 13);
    const auto wins = game.Events("firebase", "game_win");
    ASSERT_EQ(wins.size(), 13u);
    EXPECT_EQ(wins.back()["rank_lid"], 12);
    game.Solve();
    game.WaitForPanel("VictoryBanner");
    EXPECT_EQ(game.Look().errors, 0);
}

}  // namespace
