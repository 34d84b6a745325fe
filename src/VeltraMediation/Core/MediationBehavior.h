// The SDK's one component, on an object that outlives scenes. It hosts the SDK's routines and reports the focus.
// Main thread only, except where noted.
#pragma once

#include <functional>

#include "Engine/Scene/Component.h"

namespace VeltraMediation::Core {

class MediationBehavior final : public Engine::Component {
public:
    // Made on first use, and again if it was destroyed.
    static MediationBehavior& Instance();

    // Queues `action` for the next frame. One that throws does not keep the others from running. Any thread.
    static void ExecuteInUpdate(std::function<void()> action);
    // At once on the main thread, and posted from any other. Throws invalid_argument for an empty action. Any thread.
    static void RunOnVeltraMainThread(std::function<void()> action);

    Engine::Event<bool> FocusChangedEvent;

private:
    void Update() override;
    void OnApplicationFocus(bool focused) override { FocusChangedEvent(focused); }
};

}  // namespace VeltraMediation::Core
