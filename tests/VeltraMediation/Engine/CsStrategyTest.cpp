/*
 * Checks which units of a short list a Cs session asks, and how the outcome of two sessions moves
 * the level stored for that list. The tests store a level through AdPrefs, run scripted sessions
 * through Window, and compare the digits of the units asked or the level left behind. With ten
 * units, level 3 gives the window 345, so a lower level means a window nearer the front of the
 * list.
 */
#include "ScriptedUnits.h"
#include "VeltraMediation/Core/Engine/Request/Strategy/CsLevelUpdateCore.h"
#include "VeltraMediation/Core/Storage/AdPrefs.h"

namespace Testing {
namespace {

// The MD5 digest of "0,1,2,3,4,5,6,7,8,9".
const std::string Key = "E299F9BE23870B14CF475D5DFFE383F7";

class CsStrategy : public SdkTest {
protected:
    // Key is the digest of the ids that a count of 10 gives, so the tests that store a level under
    // it configure ten units.
    static void ConfigureAdmob(int count, ConcurrentMode mode = ConcurrentMode::CsV10) {
        std::vector<PlatformMedium> units;
        for (int index = 0; index < count; ++index) units.push_back(Unit(Platform::Admob, std::to_string(index)));
        Configure(mode, units);
    }

    // Runs a session in which the units named by the digits of `filling` fill, and gives those that were asked.
    static std::string Window(std::string_view filling = "") {
        std::map<std::string, Answer> answers;
        // Takes each character as a whole unit id, which holds only for ids 0 to 9. Units left out
        // of the map fail.
        for (const char digit : filling) answers[{digit}] = Fills(1);
        ScriptedLoad load(answers);
        load.Run();
        std::string asked;
        for (const std::string& id : load.Asked()) asked += id;
        return asked;
    }

    // Leaves a one-unit configuration installed, so a test has to call ConfigureAdmob after it.
    static void CacheWinnerOf(const std::string& unitId) {
        Configure(ConcurrentMode::Parallel, {Unit(Platform::Admob, unitId)});
        ScriptedLoad load({{unitId, Fills(1)}});
        load.Caching().Run();
        load.loaded.at(0)->SetDispatchSource(DispatchSource::Result);
    }
};

TEST_F(CsStrategy, TheDefaultWindowIsSpreadOverTheList) {
    for (const auto [count, window] : {std::pair(3, "012"), {4, "013"}, {5, "124"}, {6, "135"}, {8, "247"}}) {
        ConfigureAdmob(count);
        EXPECT_EQ(Window(), window);
    }
    ConfigureAdmob(10);
    // A window takes three units, so ten units allow levels 0 to 7: level 8 would need units 8, 9
    // and 10. An unfit level gives the default window.
    for (const int unfit : {-2, 8}) {
        AdPrefs::UpdateCsLevel(Key, unfit);
        EXPECT_EQ(Window(), "359");
    }
}

TEST_F(CsStrategy, TheLevelMovesWhenTwoSessionsInARowAgree) {
    // Level 4 asks 456. Unit 4 filling twice moves it to 3, and no fill followed by 6 alone moves
    // it to 5. When the level stays, the flag keeps the last session's preference, as at the ends
    // 0 and 7. From the default window 359, two fills of 5 lead to level 4, whose window has 5 in
    // the middle.
    const struct {
        int level;
        std::string first, second;
        int newLevel;
        std::string flag;
    } cases[]{
        {4, "4", "45", 3, ""},
        {4, "", "6", 5, ""},
        {4, "5", "5", 4, "4_PreferMiddleMapping"},
        {4, "4", "", 4, "4_PreferDowngrade"},
        {7, "", "", 7, "7_PreferDowngrade"},
        {0, "0", "0", 0, "0_PreferUpgrade"},
        {-1, "5", "5", 4, ""},
        {-1, "", "", 7, ""},
    };
    ConfigureAdmob(10);
    for (const auto& [level, first, second, newLevel, flag] : cases) {
        AdPrefs::UpdateCsLevel(Key, level);
        AdPrefs::UpdateCsPreferFlagWithLevel(Key, "");
        Window(first);
        EXPECT_EQ(AdPrefs::GetCsLevel(Key), level);
        Window(second);
        EXPECT_EQ(AdPrefs::GetCsLevel(Key), newLevel);
        EXPECT_EQ(AdPrefs::GetCsPreferFlagWithLevel(Key), flag);
    }
}

TEST_F(CsStrategy, OnlyCsV11ShiftsPastCachedUnits) {
    CacheWinnerOf("4");
    CacheWinnerOf("1");
    // Units 1 and 4 are cached. At level 3, CsV11 drops 4 from 345 and takes 2 in its place, while
    // level 0 keeps 012 although 1 is cached.
    const std::tuple<ConcurrentMode, int, std::string> cases[]{{ConcurrentMode::CsV10, 3, "345"},
                                                               {ConcurrentMode::CsV11, 3, "235"},
                                                               {ConcurrentMode::CsV11, 0, "012"},
                                                               {ConcurrentMode::CsV11, -1, "359"}};
    for (const auto& [mode, level, window] : cases) {
        ConfigureAdmob(10, mode);
        AdPrefs::UpdateCsLevel(Key, level);
        EXPECT_EQ(Window(), window);
    }
}

TEST_F(CsStrategy, AShiftedSessionMovesOneLevel) {
    CacheWinnerOf("4");
    ConfigureAdmob(10, ConcurrentMode::CsV11);
    for (const auto [filling, level] : {std::pair("2", 2), std::pair("5", 4)}) {
        AdPrefs::UpdateCsLevel(Key, 3);
        Window(filling);
        Window(filling);
        EXPECT_EQ(AdPrefs::GetCsLevel(Key), level);
    }
}

TEST(OptimizedCsLevelDecisionMaker, PicksTheUnitsThatSpeakForEachMove) {
    // In these rows the upgrade set holds the selected numbers up to 3, and the downgrade set
    // holds the selected ones among 3 and 4. A selected 5 is in neither.
    const std::tuple<std::vector<int>, std::set<int>, std::set<int>> cases[]{
        {{0, 1, 2}, {0, 1, 2}, {}},  {{1, 2, 3}, {1, 2, 3}, {3}}, {{1, 2, 4}, {1, 2}, {4}}, {{1, 2, 5}, {1, 2}, {}},
        {{2, 3, 4}, {2, 3}, {3, 4}}, {{2, 3, 5}, {2, 3}, {3}},    {{2, 4, 5}, {2}, {4}},    {{3, 4, 5}, {3}, {3, 4}}};
    for (const auto& [selection, up, down] : cases) {
        const OptimizedCsLevelDecisionMaker decision({3, 4, 5}, selection);
        EXPECT_EQ(decision.DetermineUpgradeUnits, up);
        EXPECT_EQ(decision.DetermineDowngradeUnits, down);
    }
}

}  // namespace
}  // namespace Testing
