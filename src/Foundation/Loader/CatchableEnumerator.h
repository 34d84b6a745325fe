// Catches the failures of a routine. Main thread only.
#pragma once

#include <exception>
#include <functional>

#include "Engine/Core/Routine.h"

namespace Foundation::Loader {

// An exception from `routine`, or from a routine nested in it at any depth, ends them all and goes to `onFailure`
// instead of the log. Where `routine` yields another CatchableEnumerator, that one hears of its own failure first.
struct CatchableEnumerator {
    Engine::Routine routine;
    std::function<void(std::exception_ptr)> onFailure;

    // The routine to start in place of `routine`.
    Engine::Routine Run() const;
};

}  // namespace Foundation::Loader
