// The game's handle on one interstitial placement. Main thread only.
//
// It loads nothing yet, so every trigger fails.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/EnumNames.h"
#include "VeltraMediation/Aider/VMSyncContextAwaiter.h"

namespace VeltraMediation::Aider {

class InterstitialLoader {
public:
    enum class TriggerResult { Success, Failure };
    // Is told whether there is an ad. The show waits for what it returns, unless that is null.
    using PreProcessingFunc = std::function<std::shared_ptr<VMSyncContextAwaiter>(bool hasAd)>;

    InterstitialLoader(std::string /*placementId*/, bool /*autoLoad*/) {}

    void Load(const std::string& /*scene*/) {}
    // `resultCallback` runs once.
    void Trigger(const std::string& /*scene*/, Engine::Delegate<TriggerResult> resultCallback,
                 PreProcessingFunc preProcessingFunc = {}) {
        if (preProcessingFunc) preProcessingFunc(false);
        resultCallback(TriggerResult::Failure);
    }
};
ENUM_NAMES(InterstitialLoader::TriggerResult, Success, Failure)

}  // namespace VeltraMediation::Aider
