#pragma once

#include <exception>
#include <functional>

#include "Engine/Core/Routine.h"

namespace Foundation::Loader {

// A routine that runs `routine`. An exception from that, or from a routine nested in it at any depth, ends them all
// and goes to `onFailure` instead of the log. Main thread only.
Engine::Routine CatchableEnumerator(Engine::Routine routine, std::function<void(std::exception_ptr)> onFailure);

}  // namespace Foundation::Loader
