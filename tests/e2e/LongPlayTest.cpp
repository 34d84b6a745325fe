#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "e2e/Playing.h"

namespace Quillmere::Scripts::UI {
namespace {

class LongPlay : public Playing {
protected:
    // Wins the level in play, and the special one if that follows.
    void WinLevel() {
        const int number = game.Level().number;
        do {
            game.Solve();
            game.WaitUntil([&] { return game.Look().ad || game.Look().HasPanel("Victory"); }, "the victory");
            game.GoOn();
        } while (game.Level().mode != "Classic");
        ASSERT_EQ(game.Level().number, number + 1);
    }

    // Watches an ad to its end if the stock is empty.
    void UseProp(std::string_view prop) {
        game.Click(prop);
        game.Wait(1.5);
        if (game.Look().ad) game.Wait(6);
        game.GoOn();
    }

    static long ResidentMegabytes() {
        long size = 0, resident = 0;
        std::ifstream("/proc/self/statm") >> size >> resident;
        return resident * sysconf(_SC_PAGESIZE) >> 20;
    }
};

// QUILLMERE_LEVELS=300 makes it the long check, whose memory figures are for reading.
TEST_F(LongPlay, AFreshInstallGoesOnWithPropsAdsAndVisitsHome) {
    const char* wanted = std::getenv("QUILLMERE_LEVELS");
    for (int number = 1; number <= (wanted ? std::atoi(wanted) : 8); ++number) {
        SCOPED_TRACE(number);
        if (number > 4) {
            constexpr const char* Props[] = {"hint", "addBolt", "undo"};
            UseProp(Props[number % std::size(Props)]);
        }
        if (number % 7 == 0) {
            game.Click("setting");
            game.Click("home");
            game.WaitForScene("GameHome");
            game.GoOn();
        }
        ASSERT_NO_FATAL_FAILURE(WinLevel());
        if (number % 50 == 0) fmt::print("After level {}: {} MB resident\n", number, ResidentMegabytes());
    }
}

TEST_F(LongPlay, LevelsGoOnPastTheLastAuthoredOne) {
    game.BeginAt(1999);
    for (int won = 0; won < 4; ++won) ASSERT_NO_FATAL_FAILURE(WinLevel());
    game.BeginAt(5001);
    WinLevel();
}

}  // namespace
}  // namespace Quillmere::Scripts::UI
