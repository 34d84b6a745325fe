/*
 * Tests the puzzle solver from single bottles up to the hints a player gets. Boards are written as
 * text, and the bottle and board tests pin scores, hashes and sort order. The search is compared
 * with a second, simple model of the rules that tries everything on random boards. The hint solver
 * runs its searches on workers, which some tests hold back to decide when a job runs. Its cache
 * goes by the board's hash, so the same bolts in another order share one answer.
 */
#include <random>
#include <set>

#include "Engine/Core/Workers.h"
#include "Scripts/Data/Models/Level/LevelText.h"
#include "Scripts/Logic/GameMain/Solver/HintSolver.h"
#include "Scripts/Logic/GameMain/Solver/Search.h"
#include "Support/Support.h"

namespace Quillmere::Scripts::Logic::GameMain::Solver {
namespace {

using enum SearchResult::Outcome;
namespace Workers = Engine::Workers;

// The text starts with the height of a complete bolt, then gives each bolt from bottom to top with
// * for a free slot. The length of a word is that bolt's capacity, so "4 aab* ab" has a second
// bolt with room for two.
SolverState Board(std::string_view text) {
    return SolverState::Of(Data::Models::Level::LevelText::ParseBoard(text));
}

SolverBottleData Bottle(std::string_view slots, int height = 4) {
    return {slots, height};
}

// The game's rules, written apart from the solver's model.
struct Rules {
    using Bolt = std::pair<std::size_t, std::string>;  // The capacity and the nuts.

    // An empty bolt does not count as complete: its first character reads as the null character,
    // and a row of those is not an empty string. A bolt shorter than the height cannot be complete
    // either.
    bool IsComplete(const Bolt& bolt) const { return bolt.second == std::string(height, bolt.second[0]); }
    bool IsWon() const {
        return std::ranges::all_of(bolts, [&](const Bolt& bolt) { return bolt.second.empty() || IsComplete(bolt); });
    }

    // Moves as many nuts of the top colour as fit and tells whether any moved. From abb onto a
    // bolt of two that holds b, one nut goes over and leaves ab and bb. A complete bolt stays
    // locked.
    bool Move(int from, int to) {
        std::string& source = bolts[from].second;
        auto& [capacity, target] = bolts[to];
        if (from == to || IsComplete(bolts[from])) return false;
        const std::size_t before = target.size();
        while (!source.empty() && target.size() < capacity && (target.empty() || target.back() == source.back())) {
            target += source.back();
            source.pop_back();
        }
        return target.size() > before;
    }

    // Searches depth first. The bolts are sorted so that boards differing only in their order
    // count as one, which also changes this object: callers who still need the indices must pass a
    // copy. After a failure, seen holds each board that can be reached.
    bool CanWin(std::set<std::vector<Bolt>>& seen) {
        std::ranges::sort(bolts);
        if (IsWon()) return true;
        if (!seen.insert(bolts).second) return false;
        for (int from = 0; from < std::ssize(bolts); ++from) {
            for (int to = 0; to < std::ssize(bolts); ++to) {
                // Each try works on its own copy, while the set of seen boards is shared by all of
                // them.
                if (Rules next = *this; next.Move(from, to) && next.CanWin(seen)) return true;
            }
        }
        return false;
    }

    std::string Text() const {
        std::string text = std::to_string(height);
        for (const auto& [capacity, nuts] : bolts) text += " " + nuts + std::string(capacity - nuts.size(), '*');
        return text;
    }

    std::size_t height;
    std::vector<Bolt> bolts;
};

// Two to five colours with little room, some of it on up to two extra bolts that may hold nuts already.
Rules RandomTightBoard(std::mt19937& random) {
    Rules rules{3 + random() % 2};
    const std::size_t colors = 2 + random() % 4;
    // As many bolts of full height as colours, or one more. They alone can hold all the nuts, so
    // the dealing below always finds room and ends.
    rules.bolts.assign(colors + random() % 2, {rules.height, ""});
    for (auto extras = random() % 3; extras > 0; --extras) rules.bolts.emplace_back(1 + random() % rules.height, "");
    for (std::size_t dealt = 0; dealt < colors * rules.height;) {
        auto& [capacity, nuts] = rules.bolts[random() % rules.bolts.size()];
        if (nuts.size() == capacity) continue;
        // Deals the colours in turn, so each gets exactly as many nuts as a bolt is high: two
        // colours and height 3 give a, b, a, b, a, b. A full bolt is skipped before the count
        // moves on, so no nut is lost.
        nuts.insert(random() % (nuts.size() + 1), 1, static_cast<char>('a' + dealt++ % colors));
    }
    return rules;
}

TEST(SolverBottle, ScoresItsDisorder) {
    // Equal nuts cost more the more often the colour changes: aabb has 20 and abab 48. A bolt that
    // is full of one colour costs nothing, even one with only two slots.
    const std::pair<std::string_view, int> scores[] = {
        {"****", 0},  {"a***", 3},  {"aa**", 5},  {"aaa*", 7},  {"aaaa", 0},  {"ab**", 12},
        {"aab*", 16}, {"aba*", 27}, {"abab", 48}, {"aabb", 20}, {"abba", 33}, {"aa", 0},
    };
    for (const auto& [slots, score] : scores) EXPECT_EQ(Bottle(slots).CalcComplexity(), score) << slots;

    SolverBottleData bottle = Bottle("aab*");
    bottle.CalcComplexity();
    // The text ends with the score, which has to be calculated first.
    EXPECT_EQ(bottle.ToString(), "a,a,b,*,16|");
}

TEST(SolverBottle, KeepsToItsCapacity) {
    SolverBottleData bottle = Bottle("a*");
    for (const char color : {'m', 'c'}) bottle.SetColorToUp_Add(color);
    // The bottle has two slots, so m fills it and c is dropped without an error.
    EXPECT_EQ(bottle.ToHashString(), "am");
    // One more than there are nuts: clearing an empty bottle does nothing.
    for (int i = 0; i < 3; ++i) bottle.SetColorToUp_Clear();
    EXPECT_EQ(bottle.ToHashString(), "**");

    EXPECT_TRUE(Bottle("aaaa").IsDone());
    EXPECT_TRUE(Bottle("mmmmmmmmmmmmmmm", 15).IsDone());
    EXPECT_FALSE(Bottle("aaaa", 5).IsDone());
    EXPECT_FALSE(Bottle("****").IsDone());
    // In turn: no slots, a gap below a nut, a colour that is not accepted, and sixteen slots where
    // fifteen still work.
    for (const auto slots : {"", "a*b*", "az**", "aaaaaaaaaaaaaaaa"})
        EXPECT_THROW(Bottle(slots), std::invalid_argument);
}

TEST(SolverBottle, SortsByFreeSlotsThenByGreaterText) {
    // With different room the result is the other's free slots minus its own, here 1 - 3, so the
    // emptier bottle comes first.
    EXPECT_EQ(Bottle("a***").CompareTo(Bottle("aab*")), -2);
    EXPECT_EQ(Bottle("ab**").CompareTo(Bottle("aa**")), -1);
    EXPECT_EQ(Bottle("aa**").CompareTo(Bottle("ab**")), 1);
    // Equal bottles give 1 and not 0, so the result cannot be used to test for equality.
    EXPECT_EQ(Bottle("ab**").CompareTo(Bottle("ab**")), 1);
}

TEST(SolverBoard, HashIgnoresOnlyTheOrderOfBolts) {
    EXPECT_EQ(Board("4 aab* aa** ab** ****").CalcHash(), "****,ab**,aa**,aab*");
    EXPECT_EQ(Board("4 ab abab a***").CalcHash(), Board("4 a*** abab ab").CalcHash());
    // Put together without the commas, both boards would read cbbaa.
    EXPECT_NE(Board("4 c bbaa").CalcHash(), Board("4 cbba a").CalcHash());
}

TEST(SolverBoard, EstimateFavoursTheMovedColourAtTheBottom) {
    SolverState board = Board("4 aaaa aa** ab** ba** a");
    // The terms are those of aa**, ab** and ba**. The complete bolt and the one with a single slot
    // add 0.
    EXPECT_EQ(board.CalcComplexity(NoColor), 5 + 12 + 12);
    // Nothing is taken off while the total is still 0, nor added for a single slot.
    EXPECT_EQ(board.CalcComplexity('a'), (5 - 1) + (12 + 3) + (12 + 2));
}

TEST(SolverBoard, PicksTheColourToGather) {
    const std::pair<std::string_view, char> cases[] = {
        {"4 ab** cb** db** ****", 'b'},
        {"4 abbb ca**", NoColor},                            // A first bottle counts 1.
        {"4 ab** cb** b***", NoColor},                       // The colour has a bottle of its own.
        {"4 b*** ab** cb**", NoColor},                       // Or had one earlier.
        {"4 abbb ab** ac** acc*", 'c'},                      // Later bottles count their run.
        {"4 ab** ac** ac** ab**", 'b'},                      // A tie goes to the first place,
        {"4 ab** ac** b*** ad** ac** ad**", 'd'},            // which may have been freed,
        {"4 ab** ac** b*** c*** ad** ae** ad** ae**", 'e'},  // and the last freed is taken first.
    };
    for (const auto& [text, color] : cases) EXPECT_EQ(GetMaxCountColor(Board(text).bottles), color) << text;
}

TEST(Search, AgreesWithExhaustiveSearchAndPlaysByTheRules) {
    std::mt19937 random(1);
    int solvable = 0;
    for (int i = 0; i < 1500; ++i) {
        Rules rules = RandomTightBoard(random);
        SCOPED_TRACE(rules.Text());
        const SearchResult result = Solve(Board(rules.Text()));
        std::set<std::vector<Rules::Bolt>> seen;
        // Runs on a copy, because CanWin sorts the bolts and the moves of the path below go by the
        // original places.
        ASSERT_EQ(result.outcome, Rules(rules).CanWin(seen) ? Solved : Unsolvable);
        if (result.outcome == Unsolvable) {
            // Every reachable board was tried once; the start perhaps twice.
            ASSERT_THAT(result.expansions - std::ssize(seen), testing::AnyOf(0, 1));
            continue;
        }
        ++solvable;
        for (const SolverTransition& step : result.path) {
            // The first entry is the start and has no move. Each later one is replayed on the
            // simple model, which must accept it and reach the same board.
            ASSERT_TRUE(!step.move || rules.Move(step.move.fromBottleIndex, step.move.toBottleIndex));
            ASSERT_EQ(step.doneSolverState.bottles, Board(rules.Text()).bottles);
        }
        ASSERT_TRUE(rules.IsWon());
    }
    // Keeps the random boards useful: both outcomes have to turn up at least 300 times among the
    // 1500.
    EXPECT_THAT(solvable, testing::AllOf(testing::Gt(300), testing::Lt(1200)));
}

TEST(Search, GathersFirstAndStaysOnThatLine) {
    const SolverPath path = Solve(Board("4 bcca acab cbab **** ****")).path;
    ASSERT_GT(path.size(), 4u);
    // Entry 0 is the start, so this is the first move. b lies on top of two bolts and is gathered
    // on the first empty one, which earns the bonus of -100.
    EXPECT_EQ(path[1].move, (SolverMove{1, 3}));
    EXPECT_EQ(path[1].recheckComplexity, -100);
    for (int step = 2; step < std::ssize(path); ++step) {
        SolverState board = path[step].doneSolverState;
        // After the move, the top of the target bolt is the colour that was moved.
        const int complexity = board.CalcComplexity(board.bottles[path[step].move.toBottleIndex].GetColorToUp());
        EXPECT_EQ(path[step].f, step + complexity + path[step].recheckComplexity);
        // Two empty bolts allow gathering up to the third move.
        if (step > 3) EXPECT_EQ(path[step].recheckComplexity, path[step - 1].recheckComplexity - 5);
    }

    const SolverPath cramped = Solve(Board("4 aab* aab* bb**")).path;
    ASSERT_FALSE(cramped.empty());
    // Without an empty bolt there is nowhere to gather, so the bonus stays 0 up to the end.
    EXPECT_EQ(cramped.back().recheckComplexity, 0);
}

TEST(Search, EndsAtTheStepLimitOrWhenAsked) {
    const SolverState board = Board("4 aaab bbba ****");
    // Three moves are needed: b to the empty bolt, a onto aaa, then b back onto bbb. The limit
    // includes the last move, and one less gives TooDeep, which is not the same as Unsolvable.
    EXPECT_EQ(Solve(board, 3).outcome, Solved);
    EXPECT_EQ(Solve(board, 2).outcome, TooDeep);
    EXPECT_EQ(Solve(board, NoStepLimit, [] { return true; }).outcome, Stopped);

    HintSolver shallow;
    shallow.canSolveStep = 1;
    // A search that hits the limit leaves the question open and counts as solvable. The second
    // board has no move at all, so it is refused even with a limit of 1.
    EXPECT_TRUE(shallow.IsCanSolve(board));
    EXPECT_FALSE(shallow.IsCanSolve(Board("4 abab baba")));
}

TEST(HintSolver, SearchesEachBoardOnceAndAnswersInAnyBoltOrder) {
    HintSolver solver;
    const SolverState board = Board("4 aaab bbb* a***");
    const SolverState reordered = Board("4 a*** aaab bbb*");
    // Held jobs run only through RunNext, so the test can look at the solver before there is an
    // answer.
    Workers::Hold(true);
    solver.CalculateSolverAsync(board);
    solver.CalculateSolverAsync(reordered);
    const auto answered = solver.CheckSolve({});
    Testing::RunFrames(2);
    EXPECT_FALSE(answered.IsCompleted());
    EXPECT_FALSE(solver.GetSolve(board));

    EXPECT_TRUE(Workers::RunNext());
    // The reordered board has the same hash and did not add a second job.
    EXPECT_FALSE(Workers::RunNext());
    Testing::Await(answered);
    EXPECT_EQ(solver.GetSolve(board), (SolverMove{0, 1}));
    // The same move of b onto bbb, given in the places of the board that is asked about.
    EXPECT_EQ(solver.GetSolve(reordered), (SolverMove{1, 2}));

    solver.Clear();
    EXPECT_FALSE(solver.HasCache(board));
    solver.CalculateSolverAsync(board);
    // After Clear the board is unknown again, so there is a new job to run.
    EXPECT_TRUE(Workers::RunNext());
}

TEST(HintSolver, MovesBetweenEqualBoltsOrNotAtAll) {
    HintSolver solver;
    for (const auto text : {"4 abab baba", "4 aaaa ****", "4 aa** aa** bbbb"}) {
        solver.CalculateSolverAsync(Board(text));
        Testing::Await(solver.CheckSolve({}));
    }
    // A board without a solution is remembered too. Having no move is thus an answer, and HasCache
    // is what tells it from a search not yet done.
    EXPECT_TRUE(solver.HasCache(Board("4 abab baba")));
    EXPECT_FALSE(solver.GetSolve(Board("4 abab baba")));
    EXPECT_FALSE(solver.GetSolve(Board("4 aaaa ****")));
    // The board was searched with the equal bolts first. Here they come last, and the move has to
    // name two different ones.
    EXPECT_EQ(solver.GetSolve(Board("4 bbbb aa** aa**")), (SolverMove{1, 2}));
}

TEST(HintSolver, MayBeDestroyedDuringASearch) {
    Workers::Hold(true);
    auto solver = std::make_unique<HintSolver>();
    solver->CalculateSolverAsync(Board("4 aaab bbba ****"));
    const auto answered = solver->CheckSolve({});
    solver.reset();
    Workers::Hold(false);
    // Whoever waits for the answer must still be released after the solver has gone, or this would
    // not return.
    Testing::Await(answered);
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
}

TEST(HintSolver, GivesUpWhenTheProgramQuits) {
    // No colour has four nuts, and there is so much room that trying everything would take for ever.
    const SolverState endless = Board("4 abcd efgh ijkl abcd efgh ijkl lkji hgfe dcba **** **** **** **** ****");
    HintSolver solver;
    solver.CalculateSolverAsync(endless);
    // The search has to notice the end of the program by itself.
    Workers::Shutdown();
    // A search that was broken off must not leave an answer behind.
    EXPECT_FALSE(solver.HasCache(endless));
}

}  // namespace
}  // namespace Quillmere::Scripts::Logic::GameMain::Solver
