// Main thread only.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Time.h"
#include "Foundation/Initializer/SingletonComponent.h"

namespace Zelkor::Extension {

// Ticks every 60 seconds of game time, counted from its making. Each `Listener` has a ticker of its own.
template <class Listener>
class BasicMinuteTicker final : public Foundation::Initializer::SingletonComponent<BasicMinuteTicker<Listener>> {
public:
    // For the phase before the first scene.
    static void Init() { BasicMinuteTicker::Instance(); }

    void CheckTime() { EveryMinuteEvent(); }

    Engine::Event<> EveryMinuteEvent;

private:
    static constexpr double Period = 60;

    std::string ObjectName() const override { return "UserValueEventUtil"; }

    void Update() override {
        if (Engine::Time::Now() < _nextTick) return;
        _nextTick += Period;
        CheckTime();
    }

    double _nextTick = Engine::Time::Now() + Period;
};

}  // namespace Zelkor::Extension
