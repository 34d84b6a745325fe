// Short cuts on the home screen, for tests and benchmarks. Main thread only.
#pragma once

#include "drive/Driver.h"

namespace Drive::Home {

// Buttons, as the driver names them.
inline constexpr auto Bubble = "ItemStarPopup(Clone)/back";
inline constexpr auto Play = "HomeViewAni/play";
inline constexpr auto Left = "sceneSwitcher/left";
inline constexpr auto Right = "sceneSwitcher/right";

struct Progress {
    // As `built`: all of the diorama's items but one.
    static constexpr int AllButLast = -1;

    // Those before it are complete.
    int diorama = 1;
    int built = 0;
    int stars = 20;
    bool guidesDone = true;
};

// Makes a fresh install that of a player who has come so far, and lets it start up. Returns in the home scene's first
// frame.
void Install(Driver& game, Progress progress = {});
// Until the home screen is uncovered, a diorama is active and nothing holds the lock.
void WaitUntilIdle(Driver& game);
// Taps the price bubble, which never stands still, once it can be reached.
void TapBubble(Driver& game);

}  // namespace Drive::Home
