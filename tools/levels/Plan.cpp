#include "levels/Plan.h"

#include <algorithm>
#include <span>

#include "levels/Dice.h"

namespace Levels {
namespace {

constexpr std::string_view Lessons[] = {
    "4 aaa* a***",       // The guided move, from the second bolt to the first.
    "4 aab* bbb* aa**",  // Like goes on like. No bolt is empty, since the guide would mark it as wrong.
    "4 aaab bbba ****",  // An empty bolt takes any colour.
    "4 cbbc bccb **** ****",
};

// The hardest that the game gets by some level.
struct Milestone {
    int number;
    int colors;
    int stuck;
};

constexpr Milestone Milestones[] = {
    {5, 3, 0},     {7, 4, 5},      {10, 5, 15},
    {20, 6, 30},   {50, 9, 55},    {100, 10, 70},
    {200, 12, 80}, {1000, 12, 92}, {ClassicCount, 12, 92},
};

// One tooth of the saw, as a percentage of the way from an easy level to the hardest. It peaks on every fifth level.
constexpr int Tooth[] = {0, 30, 50, 70, 100};

int Mix(int from, int to, int part, int whole) {
    return (2 * (from * (whole - part) + to * part) + whole) / (2 * whole);
}

Milestone PeakAt(int number) {
    const auto next = std::ranges::lower_bound(std::span(Milestones).subspan(1), number, {}, &Milestone::number);
    const Milestone& last = next[-1];
    const int part = number - last.number;
    const int whole = next->number - last.number;
    return {number, Mix(last.colors, next->colors, part, whole), Mix(last.stuck, next->stuck, part, whole)};
}

// Every sixth level from the 14th; one earlier where that would take the place of a peak.
bool IsHideLevel(int number) {
    const auto isDue = [](int n) { return n >= 14 && n % 6 == 2; };
    const auto isPeak = [](int n) { return n % std::size(Tooth) == 0; };
    return (isDue(number) && !isPeak(number)) || (isDue(number + 1) && isPeak(number + 1));
}

}  // namespace

Recipe PlanClassic(int number) {
    if (number <= std::ssize(Lessons)) return {.board = Lessons[number - 1]};

    const Milestone peak = PeakAt(number);
    int effort = Tooth[(number - 1) % std::size(Tooth)];
    // So that no two teeth are quite the same.
    if (effort < 100) effort += Dice(number).Below(20);

    const int fewestColors = std::max(3, peak.colors - (peak.colors + 1) / 3);
    Recipe recipe{.colors = Mix(fewestColors, peak.colors, effort, 100), .stuck = peak.stuck * effort / 100};
    if (IsHideLevel(number)) {
        recipe.hide = true;
        recipe.colors = std::min(recipe.colors, 10);
        recipe.stuck = std::min(recipe.stuck / 4, 10);
    }
    return recipe;
}

Recipe PlanSpecial(int number) {
    using enum Recipe::Pattern;
    struct Kind {
        Recipe recipe;
        // The colours grow to this many. Tall boards stay within two rows on a phone, the extra bolt included.
        int mostColors;
    };
    static constexpr Kind kinds[] = {
        {{.height = 6, .colors = 4}, 7},
        {{.height = 3, .colors = 8}, 12},
        {{.height = 8, .colors = 4, .pattern = Banded}, 5},
        {{.height = 4, .colors = 4, .boltsPerColor = 2}, 6},
        {{.height = 6, .colors = 5, .pattern = Banded}, 7},
        {{.height = 3, .colors = 5, .spare = 1}, 8},
        {{.height = 8, .colors = 4}, 5},
        {{.height = 4, .colors = 6, .pattern = Scattered}, 10},
    };

    const auto& [first, mostColors] = kinds[(number - 1) % std::size(kinds)];
    const int round = (number - 1) / std::ssize(kinds);
    Recipe recipe = first;
    recipe.colors = std::min(first.colors + round, mostColors - Dice(number).Below(2));
    recipe.stuck = std::min(15 + 8 * round, 60);
    return recipe;
}

}  // namespace Levels
