/*
 * Checks the level files that are shipped, together with the tools that make, compare and solve
 * levels. The shipped text is parsed into levels, which are solved, measured for difficulty,
 * fingerprinted to find duplicates and compared with what the generator yields. Small boards
 * written in the tests cover the fingerprint and the solve command. In a board's text the number
 * is the bolt height, each letter a nut's colour and each star a free place.
 */
#include <set>
#include <sstream>

#include "Engine/Assets/Assets.h"
#include "Scripts/Data/Models/Level/LevelText.h"
#include "Scripts/Logic/GameMain/Solver/Search.h"
#include "Support/Support.h"
#include "levels/Difficulty.h"
#include "levels/Generator.h"
#include "levels/SolveCommand.h"

namespace Levels {
namespace {

using namespace Quillmere::Scripts::Data::Models::Level;
using namespace Quillmere::Scripts::Logic::GameMain::Solver;

std::vector<NormalLevel> Classics() {
    return LevelText::ParseClassicLevels(Engine::Assets::ReadFile("levels/classic.txt"), "classic");
}

std::vector<SpecialLevel> Specials() {
    return LevelText::ParseSpecialLevels(Engine::Assets::ReadFile("levels/special.txt"), "special");
}

int ColorCount(const NormalLevel& level) {
    std::set<Quillmere::Scripts::NutColor> colors;
    for (const auto& bolt : level.bolts) {
        for (const auto& nut : bolt.nuts) {
            if (!nut.IsFree()) colors.insert(nut.color);
        }
    }
    return static_cast<int>(colors.size());
}

TEST(ShippedLevels, AreAllSolvableAndUnlikeEachOther) {
    std::vector<NormalLevel> levels = Classics();
    ASSERT_GE(levels.size(), 2000u);
    for (const NormalLevel& level : levels) ASSERT_EQ(level.boltHeight, 4);

    std::set<int> heights;
    for (const auto& [condition, level] : Specials()) {
        // A special level's condition follows from its index: index 3 goes with 30.
        EXPECT_EQ(condition, 10 * level.levelIndex);
        // Taller bolts limit how many a board may have: nine at height 6 and seven at any other
        // height above 4.
        if (level.boltHeight > 4) EXPECT_LE(level.bolts.size(), level.boltHeight == 6 ? 9u : 7u);
        heights.insert(level.boltHeight);
        levels.push_back(level);
    }
    EXPECT_GE(levels.size(), 2200u);
    EXPECT_THAT(heights, testing::ElementsAre(3, 4, 6, 8));

    // One set serves classic and special levels alike. Since a fingerprint ignores bolt order and
    // colour names, a shuffled or recoloured copy is caught too.
    std::set<std::uint64_t> seen;
    for (const NormalLevel& level : levels) {
        SCOPED_TRACE(LevelText::FormatLevel(level));
        const SolverState board = SolverState::Of(level);
        const SearchResult result = Solve(board);
        ASSERT_FALSE(result.path.empty());
        ASSERT_LE(result.expansions, MostExpansions);
        ASSERT_LE(level.bolts.size(), 14u);
        // No bolt may be finished before the first move.
        ASSERT_TRUE(std::ranges::none_of(board.bottles, &SolverBottleData::IsDone));
        ASSERT_TRUE(seen.insert(Fingerprint(level)).second);
    }
}

TEST(ShippedLevels, RiseInASawToothWithForgivingHideLevels) {
    const auto levels = Classics();
    EXPECT_EQ(LevelText::FormatBoard(levels[0]), "4 aaa* a***");
    // Indexes count from 0, so these are levels 10, 50 and 200.
    EXPECT_EQ(std::tuple(ColorCount(levels[9]), ColorCount(levels[49]), ColorCount(levels[199])), std::tuple(5, 9, 12));

    const auto firstHide = std::ranges::find_if(levels, &NormalLevel::isHideLevel);
    EXPECT_NEAR(firstHide->levelIndex, 15, 2);
    // One level in six hides nuts: of 2000 levels about 333, give or take 10.
    EXPECT_NEAR(std::ranges::count_if(levels, &NormalLevel::isHideLevel), levels.size() / 6., 10);

    // Measured afresh, with other luck than the generator had.
    Dice dice(99);
    // Takes level numbers, which count from 1. The dice are shared by all calls, so each result
    // depends on the calls made before it.
    const auto stuck = [&](int number) { return StuckPercent(SolverState::Of(levels[number - 1]), 50, dice); };
    // Peaks lie 95 apart: 100, 195 and so on up to 1905. The level right after each must get stuck
    // less often by more than 20 percentage points.
    for (int peak = 100; peak < 2000; peak += 95) EXPECT_GT(stuck(peak), stuck(peak + 1) + 20) << peak;
    for (int number = 1; number <= 200; ++number) {
        if (number < 5 || levels[number - 1].isHideLevel) EXPECT_LE(stuck(number), 30) << number;
    }
}

TEST(ShippedLevels, AreWhatTheGeneratorMakes) {
    const auto classics = Classics();
    const auto specials = Specials();
    Generator generator;
    for (int number = 1; number <= 20; ++number) EXPECT_EQ(generator.Classic(number).level, classics[number - 1]);
    // The same generator jumps from 20 to 1500, so a level must depend on its number and not on
    // those made before it.
    EXPECT_EQ(generator.Classic(1500).level, classics[1499]);
    for (int number = 1; number <= 8; ++number)
        EXPECT_EQ(generator.Special(number).level, specials[number - 1].levelData);
}

TEST(Fingerprint, IgnoresBoltOrderAndColourNames) {
    const auto of = [](std::string_view board) { return Fingerprint(LevelText::ParseBoard(board)); };
    // With a as l, b as k and c as d the bolts match one for one, only in another order.
    EXPECT_EQ(of("4 abca bcab ccab ****"), of("4 **** ddlk lkdl kdlk"));
    EXPECT_NE(of("4 abca bcab ccab ****"), of("4 abca bcab ccba ****"));
}

TEST(SolveCommand, AnswersEachBoardUntilABadLine) {
    std::istringstream input("4 aaab bbb* a***\n# A comment\n4 abab baba\n4 aaaa\n4 aa?a\n4 aaaa\n");
    std::ostringstream output;
    EXPECT_THAT([&] { SolveBoards(input, output); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 5: ")));
    // Once the b has completed bolt 1, the a's can be joined in either direction.
    EXPECT_THAT(output.str(), testing::MatchesRegex("solved 0>1 (0>2|2>0)\nunsolvable\nsolved\n"));
}

}  // namespace
}  // namespace Levels
