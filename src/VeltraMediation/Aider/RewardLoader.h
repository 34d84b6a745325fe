// The game's handle on one rewarded placement. Main thread only.
//
// It loads nothing yet, so every trigger fails.
#pragma once

#include <string>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/EnumNames.h"

namespace VeltraMediation::Aider {

class RewardLoader {
public:
    enum class TriggerResult { ShowAndRewarded, ShowNotRewarded, ShowFailure };

    RewardLoader(std::string /*placementId*/, bool /*autoLoad*/) {}

    void Load(const std::string& /*scene*/) {}
    // Waits up to `timeout` seconds for an ad, reporting from 0 to 1. `resultCallback` runs once.
    void TriggerWithProgress(const std::string& /*scene*/, float /*timeout*/,
                             Engine::Delegate<float> /*progressCallback*/,
                             Engine::Delegate<TriggerResult> resultCallback) {
        resultCallback(TriggerResult::ShowFailure);
    }
};
ENUM_NAMES(RewardLoader::TriggerResult, ShowAndRewarded, ShowNotRewarded, ShowFailure)

}  // namespace VeltraMediation::Aider
