// Hooks for tests of a whole app. Any thread.
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Task.h"

namespace VeltraMediation::Aider::TestSupport {

// Takes the cached interstitial and rewarded ads of these units out of their caches, on the main thread. They are
// not disposed.
Engine::Task<> RemoveCachedAds(std::vector<std::string> unitIds);

}  // namespace VeltraMediation::Aider::TestSupport
