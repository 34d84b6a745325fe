// The undo and add-bolt props, and the advertisement that refills a prop.
#include "Scripts/Logic/GameMain/GameController.h"

#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Logic/Analysis/AnalysisMediation.h"
#include "Scripts/Logic/GameEntity/BoltEntity.h"
#include "Scripts/Logic/GameMain/Grid/SortGrid.h"
#include "Scripts/Util/LocaleUtil.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Logic {
namespace {

namespace PropSettings = Data::Collections::PropSettings;
using AnalysisMediation::OneLevelInfo;
using AnalysisMediation::OneRoundInfo;
using LogUtils::PropLog;

// What a level starts with, and what an advertisement gives.
constexpr int UndoStock = 5;

// The number of uses a level starts with, by mode. AddBoltLimit counts down from it.
int FullBoltLimit() {
    return GameController::LevelMode() == LevelMode::Special ? PropSettings::SpecialBoltLimit
                                                             : PropSettings::NormalBoltLimit;
}

// A special level's one use gives a whole bolt. In a classic level each use gives one slot.
int AdditionalBoltSize() {
    // AddBolt lowers the limit before asking. With a full limit of 3, the first use leaves 2 and
    // gives size 1, and the second leaves 1 and gives size 2.
    return GameController::LevelMode() == LevelMode::Special ? GameController::MaxSize
                                                             : FullBoltLimit() - PropSettings::AddBoltLimit;
}

}  // namespace

// The state alone lags a frame or more behind the tap that asks for a move.
bool GameController::IsIdle() const {
    // Hint holds OperationCount while it solves and plays, so a second hint or an extra bolt is
    // refused until it ends.
    return CurrentState() == GameState::Waiting && OperationCount == 0 && !IsWon() && !HasWaitingMove();
}

// `rewarding` is a member, which is set for as long as the request is open.
void GameController::RequestReward(bool& rewarding, std::string scene, std::string_view busyLog, Action onReward) {
    // Tests and sets the flag in one step, so a second click while the request is open is only
    // logged.
    if (std::exchange(rewarding, true)) return LogUtils::AdLog(busyLog);
    const Action close{this, [&rewarding] { rewarding = false; }};
    const auto reward = [close, onReward] {
        // The flag is lowered before the reward runs, so nothing that happens in the reward can
        // leave the prop blocked.
        close();
        onReward();
    };
    // `close` is also passed by itself, for a request that ends without a reward. Running it twice
    // does no harm, as it only sets the flag to false.
    AdManager::TriggerReward(scene, {this, reward}, close);
}

// Brings the stock back to UndoStock whichever way it is off: 3 left gives 2 more, 8 left takes 3
// away, and 5 changes nothing. Only BuildLevel calls this, so a resumed level keeps its stock.
void GameController::ResetProp() {
    _isHintAdReward = _isUndoAdReward = false;
    const int missing = UndoStock - PropSettings::UndoAmount();
    if (missing > 0) PropSettings::GetPropUndo(missing, "game", false, true);
    if (missing < 0) PropSettings::UsePropUndo(-missing, "game", true);
}

void GameController::ClickUndo() {
    AudioManager::Instance().PlayButtonClick();
    if (IsWon()) return PropLog("已经进入胜利判断逻辑，无法撤回");
    OnClickUndo();
}

void GameController::OnClickUndo() {
    const bool inStock = PropSettings::UndoAmount() > 0;
    // Undo needs a move on the stack, and this check provides for that. Nothing is spent when
    // there is none.
    if (inStock && _actionStack.empty()) {
        return UIManager::Instance().Toast(LocaleUtil::GetLocalText("Toast_NoRevoke").value_or(""));
    }
    SendPropClick(GameAction::Undo, !inStock);
    if (!inStock) {
        PropLog("撤回道具数不足");
        // The reward only refills the stock. Unlike the hint and the extra bolt, the undo is not
        // carried out then, and the player clicks again.
        return RequestReward(_undoRewarding, "undo", "广告申请中，无法撤回", [this] {
            PropSettings::GetPropUndo(UndoStock, "game", true, true);
            _isUndoAdReward = true;
            PropLog("通过激励获得了撤回道具");
        });
    }
    // The held bolt is put down first, since the undo may change what is on it. This also stops a
    // hint that is between its two selections.
    CancelSelection();
    Undo();
    PropSettings::UsePropUndo(1, "game", true);
    OneRoundInfo().InterruptCombo();
    ++OneRoundInfo().UndoCount;
    ++OneLevelInfo().UndoCount();
    SendPropAction(GameAction::Undo, _isUndoAdReward);
}

// The stack must not be empty. The move is taken off before it is undone, and the local pointer
// keeps it alive until then.
void GameController::Undo() {
    const std::shared_ptr<Move> move = std::move(_actionStack.back());
    _actionStack.pop_back();
    move->Undo();
}

void GameController::ClickAddBolt(bool playedSound) {
    if (!playedSound) AudioManager::Instance().PlayButtonClick();
    if (!IsIdle()) return PropLog("执行操作中");
    OnClickAddBolt();
    OneRoundInfo().InterruptCombo();
    // Places a bolt added from stock. An advertisement's reward comes later, so it calls Relocate
    // itself.
    Relocate();
}

void GameController::OnClickAddBolt() {
    // The level's uses are a separate limit from the stock. When they are gone, no advertisement
    // is offered either.
    if (PropSettings::AddBoltLimit <= 0) return;
    const bool inStock = PropSettings::AddBoltAmount() > 0;
    SendPropClick(GameAction::AddScrew, !inStock);
    if (inStock) {
        AddBolt();
        return SendPropAction(GameAction::AddScrew, false);
    }
    PropLog("加瓶道具数不足");
    RequestReward(_addTubeRewarding, "screw", "广告申请中，无法加管", [this] {
        // The reward adds one to the stock and AddBolt spends it at once, so the stock ends where
        // it began.
        PropSettings::GetPropAddBolt(1, "game", true, true);
        PropLog("通过激励获得加瓶道具");
        AddBolt();
        Relocate();
        SendPropAction(GameAction::AddScrew, true);
    });
}

void GameController::AddBolt() {
    CancelSelection();
    // Compares the value from before the decrement, so it is true only for the level's first use.
    // Later uses widen the bolt that is already in the grid.
    const bool first = PropSettings::AddBoltLimit-- == FullBoltLimit();
    if (first) {
        CreateAdditionalBolt(AdditionalBoltSize());
        sortGrid->AddItem(*_additionalBolt);
    } else {
        _additionalBolt->SetMaxSize(AdditionalBoltSize());
    }
    PropSettings::UsePropBolt(1, "game", true);
    ++OneRoundInfo().AddBoltCount;
    ++OneLevelInfo().AddBoltCount();
}

// The bolt has no nuts, and CreateBolt puts it at the end of the list.
void GameController::CreateAdditionalBolt(int maxSize) {
    _additionalBolt = CreateBolt({}, maxSize);
}

// A restart keeps the extra bolt, empty, and does not give its uses back.
void GameController::CheckAdditionalEntity(bool restart) {
    if (!restart) PropSettings::AddBoltLimit = FullBoltLimit();
    // A limit below the full one means that the extra bolt was in use, so it is made again at the
    // size it had reached. With a full limit of 3 and 1 left, that is 2. On a new level the two
    // are equal and no bolt is made.
    if (PropSettings::AddBoltLimit < FullBoltLimit()) CreateAdditionalBolt(AdditionalBoltSize());
}

}  // namespace Quillmere::Scripts::Logic
