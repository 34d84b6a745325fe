// Tells the game which group of each A/B experiment the player is in. Main thread only.
//
// It opens no experiments yet, so the player is in no group.
#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Core/Task.h"

namespace Foundation::Experiment {

// clang-format off
enum class ExperimentGroup : std::int32_t {
    Invalidate, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z
};
// clang-format on

struct InitialConfiguration {
    // How long the start waits for the remote configuration. Below 0 it waits until the fetch has ended.
    std::int64_t RemoteTimeoutInMs = -1;
};

namespace ExperimentClient {

// Once per process.
Engine::Task<> Initialize(InitialConfiguration configuration = {});
// Invalidate for an experiment that is not open.
ExperimentGroup WhichGroup(std::string_view experimentName);

}  // namespace ExperimentClient
}  // namespace Foundation::Experiment
