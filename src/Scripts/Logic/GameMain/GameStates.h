// The steps in the flow of a level. The level driver owns the machine, and they reach it through its Instance.
// Main thread only.
//
// A trigger that a state does not look at stays set for a later one. While the screen is being covered the machine goes
// on as usual, and the new board is built from whatever state is current by then.
#pragma once

#include "Scripts/Architecture/StateMachine/StateMachine.h"
#include "Scripts/Data/Models/GameState.h"

namespace Quillmere::Scripts::Logic {

// Builds a new level and waits for its entry, or resumes the staged one.
class CreateLevelStateModel final : public BaseStateModel<GameState> {
public:
    GameState State() const override { return GameState::StartLevel; }
    void Enter(StateContext context) override;
    void Exit(GameState next) override;

private:
    void ToNextState();
};

// Builds the same level again, which takes taps from the first.
class RestartLevelStateModel final : public BaseStateModel<GameState> {
public:
    GameState State() const override { return GameState::StartLevel; }
    void Enter(StateContext context) override;
};

class WaitingStateModel final : public BaseStateModel<GameState> {
public:
    GameState State() const override { return GameState::Waiting; }
    void Update() override;
};

// A move or a hint is running.
class ExecutingStateModel final : public BaseStateModel<GameState> {
public:
    GameState State() const override { return GameState::Executing; }
    void Update() override;
};

class VictoryStateModel final : public BaseStateModel<GameState> {
public:
    GameState State() const override { return GameState::Victory; }
    void Enter(StateContext context) override;
    void Update() override;
};

}  // namespace Quillmere::Scripts::Logic
