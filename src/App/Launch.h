// What the main functions of the game and of its test harness have in common.
#pragma once

#include <functional>

#include "App/Options.h"

namespace App {

// Reads the options, calls `run` with them on what is from then on the main thread, and gives the exit code.
//
// An exception from `run` is told in one line and fails the program. So does a bad asset, even one that is only logged
// by some flow of the game, which cannot be played without it: the application is then asked to quit.
int Launch(Program program, int argc, const char* const* argv, const std::function<void(const Options&)>& run);

}  // namespace App
