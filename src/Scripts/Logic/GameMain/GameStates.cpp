/*
 * Runs a level through building, waiting, executing and victory, steered by the triggers and the
 * operation count that the controller holds. A request for the next level or a restart first
 * closes the mask, and the building state is entered once the screen is covered. That state builds
 * the board, then opens the mask again. Waiting and executing alternate with the operation count
 * until a win is triggered.
 */
#include "Scripts/Logic/GameMain/GameStates.h"

#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Logic/GameMain/GameController.h"

namespace Quillmere::Scripts::Logic {
namespace {

GameController& Game() {
    return *GameController::Instance;
}

template <class State>
void GoTo() {
    Game().GameStateMachine.Transition(std::make_shared<State>());
}

// Reads and clears in one step, so that one request is acted on once.
bool Take(bool& trigger) {
    return std::exchange(trigger, false);
}

// The mask forgets what it is asked while it opens, so the trigger waits until it has.
template <class State>
bool RebuildOn(bool& trigger) {
    // The mask is tested first because Take would clear the trigger even when nothing could be
    // done with it yet.
    if (Game().IsUncovering() || !Take(trigger)) return false;
    Game().CoverScreen(&GoTo<State>);
    return true;
}

bool TryNextLevel() {
    return RebuildOn<CreateLevelStateModel>(Game().NextTrigger);
}

// Behind a cover that is already closing, it would turn the next level's start into a restart.
bool TryRestart() {
    return !Game().IsCovering() && RebuildOn<RestartLevelStateModel>(Game().RestartTrigger);
}

void UncoverAndEnter() {
    Game().UncoverScreen({&Game(), &GameController::DoEnter});
}

}  // namespace

void CreateLevelStateModel::Enter(StateContext context) {
    BaseStateModel::Enter(std::move(context));
    auto& bus = GameEventHandler::Instance();
    // A staged level has no entry to wait for, so it goes straight to waiting. A newly built one
    // stays in this state until DoEnter posts OnLevelStart.
    if (const auto stage = Data::Collections::LevelSettings::GetLevelStage()) {
        Game().ResumeLevel(*stage);
        ToNextState();
        Game().UncoverScreen();
    } else {
        Game().BuildLevel(false);
        UncoverAndEnter();
        bus.Register(EventID::OnLevelStart, this, &CreateLevelStateModel::ToNextState);
    }
    bus.PostEvent(EventID::OnLevelEnter);
}

void CreateLevelStateModel::Exit(GameState /*next*/) {
    // The entry after a restart posts OnLevelStart too, and must not reach a state that was left.
    GameEventHandler::Instance().Unregister(EventID::OnLevelStart, this, &CreateLevelStateModel::ToNextState);
}

void CreateLevelStateModel::ToNextState() {
    GoTo<WaitingStateModel>();
}

void RestartLevelStateModel::Enter(StateContext context) {
    BaseStateModel::Enter(std::move(context));
    Game().BuildLevel(true);
    UncoverAndEnter();
    // Does not wait for the entry, which begins when the mask has opened.
    GoTo<WaitingStateModel>();
}

void WaitingStateModel::Update() {
    GameController& game = Game();
    // Running operations go before a win here, but the trigger stays set and the executing state
    // looks at it first.
    if (game.OperationCount > 0) return GoTo<ExecutingStateModel>();
    if (Take(game.VictoryTrigger)) return GoTo<VictoryStateModel>();
    if (!TryNextLevel()) TryRestart();
}

void ExecutingStateModel::Update() {
    GameController& game = Game();
    // A win is taken even while operations are still counted. NextTrigger is not looked at here
    // and waits for another state.
    if (Take(game.VictoryTrigger)) return GoTo<VictoryStateModel>();
    if (TryRestart()) return;
    if (game.OperationCount == 0) GoTo<WaitingStateModel>();
}

void VictoryStateModel::Enter(StateContext context) {
    BaseStateModel::Enter(std::move(context));
    // Not awaited, so the state keeps updating while the win plays.
    Game().PlayVictory();
}

void VictoryStateModel::Update() {
    TryNextLevel();
}

}  // namespace Quillmere::Scripts::Logic
