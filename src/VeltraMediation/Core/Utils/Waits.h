// The SDK's own waits. A flow awaits them and a routine yields them. Main thread only.
#pragma once

#include <functional>

#include "Engine/Core/Task.h"

namespace VeltraMediation::Core {

// A delay in game time that can be cut short. Copies share it.
class CancellationWaitForSeconds {
public:
    explicit CancellationWaitForSeconds(float seconds) : _seconds(seconds) {}

    // Starts the delay. It ends normally also when cancelled.
    Engine::Task<> Wait() const;
    void Cancel() const { _source.Cancel(); }
    bool Canceled() const { return _source.IsCancelled(); }

private:
    float _seconds;
    Engine::CancellationSource _source;
};

// Real time for that many frames like the last one, at no more than 50 ms each.
Engine::Task<> WaitForFrames(int frameCount);

// Tests `condition` in the coming frame and then every `intervalSeconds` of game time, telling `onCheck` each result.
Engine::Task<> WaitUntilWithInterval(std::function<bool()> condition, float intervalSeconds,
                                     std::function<void(bool)> onCheck = nullptr);

}  // namespace VeltraMediation::Core
