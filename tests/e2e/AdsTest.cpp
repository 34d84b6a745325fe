/*
 * Plays through rewarded and interstitial ads and checks what the player gets and what is
 * reported. A fixture on top of Playing waits for an ad and closes it after a given time. Both
 * tests compare the counts of session events before and after, so that an ad is not taken for
 * leaving and reopening the game.
 */
#include "e2e/Playing.h"

namespace Quillmere::Scripts::UI {
namespace {

using testing::ElementsAre;

class Ads : public Playing {
protected:
    // Zero seconds closes the ad as soon as it shows. The wait after the close gives the game time
    // to act on the result.
    void WatchAd(std::string_view kind, double seconds) {
        game.WaitUntil([&] { return game.Look().ad == kind; }, "an ad");
        game.Wait(seconds);
        game.Click("safe/close");
        game.Wait(3);
    }

    auto Sessions() { return std::pair(Events("app_open").size(), Events("app_quit").size()); }
};

TEST_F(Ads, EachPropIsEarnedByWatchingToTheEndAndNoneByClosingEarly) {
    game.BeginAt(6);
    // Spends the whole stock, so that a click on a prop has to go through an ad.
    PropSettings::UsePropUndo(PropSettings::UndoAmount(), "test", true);
    PropSettings::UsePropBolt(PropSettings::AddBoltAmount(), "test", true);
    PropSettings::UsePropHint(PropSettings::HintAmount(), "test", true);
    const auto sessions = Sessions();
    // What the player has: the stock, and the board on which a prop may be used at once.
    const auto owned = [&] {
        return std::tuple(PropSettings::UndoAmount(), PropSettings::AddBoltAmount(), PropSettings::HintAmount(),
                          game.Board());
    };

    for (const char* prop : {"undo", "addBolt", "hint"}) {
        SCOPED_TRACE(prop);
        const auto before = owned();
        game.Click(prop);
        WatchAd("reward", 0);
        EXPECT_EQ(owned(), before);
        game.Click(prop);
        WatchAd("reward", 6);
        EXPECT_NE(owned(), before);
    }
    // Two views for each of the three props: one closed at once, one after six seconds.
    EXPECT_THAT(Reported("reward_ad_over", "rewarded"), ElementsAre("False", "True", "False", "True", "False", "True"));
    EXPECT_EQ(Sessions(), sessions);
}

TEST_F(Ads, TheFifthWinIsTheFirstWithAnInterstitialAndHasOneVictoryPanel) {
    game.BeginAt(4);
    game.Solve();
    game.WaitForPanel("Victory");
    EXPECT_TRUE(Events("interstitial_ad_show").empty());
    game.GoOn();
    ASSERT_EQ(game.Level().number, 5);

    const auto sessions = Sessions();
    game.Solve();
    WatchAd("interstitial", 1);
    EXPECT_THAT(game.Look().panels, ElementsAre("Victory"));
    EXPECT_EQ(Events("interstitial_ad_show").size(), 1);
    EXPECT_EQ(Sessions(), sessions);
}

}  // namespace
}  // namespace Quillmere::Scripts::UI
