// The level driver's life, and its hold on the transition mask.
#include "Scripts/Logic/GameMain/GameController.h"

#include "Engine/Scene/Input.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/LifeCircleManager.h"
#include "Scripts/Architecture/Timer/Timer.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Logic/Analysis/AnalysisMediation.h"
#include "Scripts/Logic/GameMain/GamePoolCollection.h"
#include "Scripts/Logic/GameMain/GameStates.h"
#include "Scripts/Logic/GameMain/Grid/SortGrid.h"
#include "Scripts/UI/Hud/GameMainUI.h"
#include "Scripts/UI/Hud/GameSettingView.h"
#include "Scripts/UI/TransferMask.h"

namespace Quillmere::Scripts::Logic {

namespace LevelSettings = Data::Collections::LevelSettings;

// `_levelIndex` is static and outlasts the driver, so its value counts only while there is an
// Instance.
int GameController::LevelIndex() {
    return Instance ? _levelIndex : LevelSettings::MaxNormalLevel() + 1;
}

// Without a driver the mode is Classic, whatever the last level was.
LevelMode GameController::LevelMode() {
    return Instance ? _levelMode : LevelMode::Classic;
}

// Empty covers the time before Init and after OnDestroy, when there is no state model.
GameState GameController::CurrentState() const {
    return GameStateMachine.CurrentStateModel ? GameStateMachine.CurrentStateModel->State() : GameState::Empty;
}

void GameController::Read(Field fields) {
    fields.Require("mainUI", mainUI);
    fields.Require("gameSetting", gameSetting);
    fields.Require("sortGrid", sortGrid);
    fields.Require("gamePoolCollection", gamePoolCollection);
    fields.Require("tunings", tunings);
    // Read without Require, unlike the fields above.
    fields("completeColors", completeColors);
}

void GameController::Start() {
    Input::SetMultiTouch(false);
    // Each start begins at the furthest normal level reached, not at the one played last.
    LevelSettings::SetCurrentNormalLevel(LevelSettings::MaxNormalLevel());
    gamePoolCollection->Initialize();
    sortGrid->Initialize();
    // A staged level goes on with its attempt.
    if (!LevelSettings::HaveStage()) InitAnalysisData();

    // The timer is registered under its id and OnDestroy only resets it, so one from an earlier
    // driver is used again if found.
    _clickTimer = TimerController::FindTimer(GameClickTimerID);
    if (!_clickTimer) _clickTimer = Timer::CreateAndRegisterTimer(GameClickTimerID);

    // All of these drop out by themselves when the driver is destroyed.
    _clickTimer->OnTime += {this, &GameController::ShowMoreBoltGuide};
    LifeCircleManager::Instance().OnFocusHasAd += {this, &GameController::OnFocusHasAd};
    // This drives both the input and the state machine.
    LifeCircleManager::Instance().OnUpdate += {this, &GameController::OnUpdate};
    auto& bus = GameEventHandler::Instance();
    bus.Register(EventID::OnLevelStart, this, &GameController::ChangeGuideContent);
    bus.Register(EventID::OnMoveEnd, this, &GameController::OnMoveEnd);
    // Effects go straight to the pool, and the driver takes no part in them.
    bus.Register(EventID::OnCombo, gamePoolCollection.Get(), &GamePoolCollection::GetCombo);
    bus.Register(EventID::OnSmallHitEffect, gamePoolCollection.Get(), &GamePoolCollection::GetSmallHit);
    bus.Register(EventID::OnBigHitEffect, gamePoolCollection.Get(), &GamePoolCollection::GetBigHit);
    bus.Register(EventID::CheckVictory, this, &GameController::CheckVictory);

    // Comes last, so that the first state finds the pool, the grid, the timer and the handlers
    // ready.
    GameStateMachine.Init(std::make_shared<CreateLevelStateModel>());
}

void GameController::OnDestroy() {
    Input::SetMultiTouch(true);
    // Entries, guides and hints wait on this board's token, so the cancel ends their waits before
    // they touch a destroyed driver.
    _board.Cancel();
    // The mask is reached through its own Instance and does not belong to the driver. A transition
    // still running would otherwise call back into it.
    _covering.Disconnect();
    _uncovering.Disconnect();
    GameStateMachine.CurrentStateModel = nullptr;
    // The timer is set only in Start, so it can still be null here.
    if (_clickTimer) _clickTimer->Reset();
    AnalysisMediation::OneLevelInfo().OnBack();
    AnalysisMediation::OneRoundInfo().PauseRound();
}

void GameController::OnUpdate() {
    // Input goes first, so the states are updated in the same pass with the tap already handled.
    InputCheck();
    GameStateMachine.Update();
}

void GameController::OnFocusHasAd(bool hasAd) {
    if (!hasAd) SendGameContinue();
}

void GameController::CoverScreen(Action whenCovered) {
    auto& mask = UI::TransferMask::Instance();
    mask.TransferIn();
    _covering = mask.OnTransferInEnd.Connect([this, whenCovered] {
        // The connection serves once. It is dropped before the callback runs, because
        // `whenCovered` may call CoverScreen again, and a later Disconnect would then cut the new
        // connection.
        _covering.Disconnect();
        whenCovered();
    });
}

// Mirrors CoverScreen, with a connection of its own, so covering and uncovering do not overwrite
// each other's callback.
void GameController::UncoverScreen(Action whenClear) {
    auto& mask = UI::TransferMask::Instance();
    mask.TransferOut();
    _uncovering = mask.OnTransferOutEnd.Connect([this, whenClear] {
        _uncovering.Disconnect();
        whenClear();
    });
}

}  // namespace Quillmere::Scripts::Logic
