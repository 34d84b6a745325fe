// A driver that knows the game: it gets into a level and plays it by taps.
//
//     Testing::Player game;
//     game.BeginAt(3);
//     game.Solve();
//     game.WaitForPanel("Victory");
#pragma once

#include <string>
#include <string_view>

#include "drive/Driver.h"

namespace Testing {

class Player : public Drive::Driver {
public:
    using Driver::Driver;

    // On a fresh install: accepts the terms, and waits for the first level.
    void Begin();
    // The same, unless a level is open already, and then a jump to the level of that number.
    void BeginAt(int number);
    void BeginAtSpecial(int number);
    // The same with another board in place of the classic level's, such as "4 aaab bbb* a***".
    void BeginWith(std::string_view board, int number = 3, bool hide = false);

    // Until a tap would reach a bolt, and nothing moves.
    void WaitUntilPlayable();
    // Taps through whatever stands before a playable level: panels, advertisements, the home screen and its guides. It
    // accepts a special level.
    void GoOn();
    // Bolts count from 0. Like any tap it takes two frames.
    void TapBolt(int bolt);
    // Both taps, and the wait for the nuts to land.
    void MoveNuts(int from, int to);
    // Plays the solver's moves until the level is won. Throws when there is no solution.
    void Solve();

    // Throws outside the level scene.
    Drive::State::Level Level() const { return Look().level.value(); }
    // Such as "aaab bbb* a***".
    std::string Board() const;

private:
    void Jump(void (*to)(int), int number);
};

}  // namespace Testing
