// The host object behind IContext. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "Engine/Core/Event.h"
#include "Foundation/Initializer/SingletonComponent.h"

namespace Foundation::Initializer {

class VeltraHandlerContext final : public SingletonComponent<VeltraHandlerContext> {
public:
    Engine::Event<> OnStartEvent;
    // What IContext can start by name.
    std::map<std::string, std::function<Engine::Routine(std::any)>> namedRoutines;

    bool IsStarted() const { return _started; }

protected:
    std::string ObjectName() const override { return "VeltraHandlerContext"; }
    void Start() override;

private:
    bool _started = false;
};

// Relays the frame. It is on the host only while somebody listens.
class FrameComponent final : public Engine::Component {
public:
    Engine::Event<> UpdateEvent;

protected:
    void Update() override { UpdateEvent(); }
};

}  // namespace Foundation::Initializer
