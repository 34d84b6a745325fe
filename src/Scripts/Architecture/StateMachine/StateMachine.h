// A state machine over an enum T, whose states are objects. Main thread only.
#pragma once

#include <memory>
#include <stdexcept>

#include "Scripts/Prelude.h"

namespace Quillmere::Scripts {

// What a state is handed on entry. Derive from it to hand over something.
struct StateMachineContext {
    virtual ~StateMachineContext() = default;
};
using StateContext = std::shared_ptr<StateMachineContext>;

template <class T>
class BaseStateMachine;

// Shared, so that a state's coroutines keep it alive and its delegates end with it.
template <class T>
class IStateModel : public std::enable_shared_from_this<IStateModel<T>> {
public:
    virtual ~IStateModel() = default;

    virtual T State() const = 0;
    virtual void Enter(StateContext context) = 0;
    virtual void Update() = 0;
    virtual void Exit(T next) = 0;

    // Runs on every tick, before Update.
    Action OnUpdate;
    // Set on entry. A state that outlives the machine's owner must not use it.
    Scripts::BaseStateMachine<T>* BaseStateMachine = nullptr;
};

template <class T>
class BaseStateModel : public IStateModel<T> {
public:
    void Enter(StateContext context) override {
        Context = std::move(context);
        LoadAsset();
    }
    void Update() override {}
    void Exit(T /*next*/) override { UnLoadAsset(); }

    virtual void LoadAsset() {}
    virtual void UnLoadAsset() {}

    StateContext Context;
};

// A state may ask for a transition from inside any of its hooks: each is called through a copy of the pointer, so
// the state lasts until the hook returns.
template <class T>
class BaseStateMachine {
public:
    using StatePtr = std::shared_ptr<IStateModel<T>>;

    // Enters `start` without leaving anything.
    void Init(StatePtr start, StateContext context = nullptr) {
        CurrentStateModel = start;
        start->BaseStateMachine = this;
        start->Enter(std::move(context));
    }

    // Does nothing before Init. When OnUpdate makes a transition, the new state gets the tick.
    void Update() {
        if (const StatePtr state = CurrentStateModel) state->OnUpdate();
        if (const StatePtr state = CurrentStateModel) state->Update();
    }

    // If the old state's Exit throws, it stays current.
    void Transition(StatePtr next, StateContext context = nullptr) {
        const StatePtr current = CurrentStateModel;
        if (!current) throw std::logic_error("The state machine has not been initialised.");
        current->Exit(next->State());
        Init(std::move(next), std::move(context));
    }

    StatePtr CurrentStateModel;
};

}  // namespace Quillmere::Scripts
