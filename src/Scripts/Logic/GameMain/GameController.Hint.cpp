// The hint prop: plays the first move of a solution. It is spent only when that move is played.
#include "Scripts/Logic/GameMain/GameController.h"

#include "Engine/Core/Wait.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Logic/Analysis/AnalysisMediation.h"
#include "Scripts/Logic/GameEntity/BoltEntity.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Logic {
namespace {

namespace PropSettings = Data::Collections::PropSettings;
using GameEntity::BoltEntity;
using GameMain::Solver::SolverState;

// Real seconds from the press until the spinner appears, and until the hint gives up.
constexpr double SpinnerAfter = 0.2;
constexpr double GiveUpAfter = 1.2;
// Once it has appeared it stays that long, so that it does not flicker.
constexpr double SpinnerSeconds = 0.5;

constexpr auto FailureToast = "Failed. Please try again later.";

// Holds one unit of a count for a scope. A new board zeroes the counts itself.
class Hold {
public:
    Hold(int& count, CancellationToken board) : _count(++count), _board(std::move(board)) {}
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() {
        if (!_board.IsCancelled()) --_count;
    }

private:
    int& _count;
    CancellationToken _board;
};

CancellationToken TimeLimit(double realSeconds, const CancellationToken& board) {
    const CancellationSource limit(board);
    limit.CancelAfter(realSeconds);
    return limit.Token();
}

// False when the wait is cancelled.
Task<bool> Succeeds(Task<> wait) {
    try {
        co_await wait;
        co_return true;
    } catch (const OperationCancelled&) {
        co_return false;
    }
}

bool CanPlay(const BoltEntity& from, const BoltEntity& to) {
    if (from.IsReserved() || to.IsReserved() || !from.CanActivate() || from.IsEmpty() || to.IsFull()) return false;
    return to.IsEmpty() || to.TopColor() == from.TopColor();
}

}  // namespace

void GameController::ClickHint() {
    AudioManager::Instance().PlayButtonClick();
    if (!IsIdle()) return LogUtils::PropLog("执行操作中");
    OnClickHint();
}

void GameController::OnClickHint() {
    const bool inStock = PropSettings::HintAmount() > 0;
    SendPropClick(GameAction::Hint, !inStock);
    if (inStock) {
        Hint();
        return;
    }
    LogUtils::PropLog("提示道具数不足");
    RequestReward(_hintRewarding, "hint", "广告申请中，无法提示", [this] {
        PropSettings::GetPropHint(1, "game", true, true);
        _isHintAdReward = true;
        LogUtils::PropLog("通过激励获得了提示道具");
        Hint();
    });
}

Task<> GameController::Hint() {
    CancelSelection();
    const CancellationToken board = _board.Token();
    const Hold busy(OperationCount, board);
    _solver.CalculateSolverAsync(SolverState::Of(GetSituationLevel()));
    const bool answered = co_await WaitForSolve(board);
    if (board.IsCancelled() || IsWon()) co_return;

    // The player may have moved or undone meanwhile, so the answer is looked up for the board as it is now.
    const SolverState now = SolverState::Of(GetSituationLevel());
    if (!answered || !_solver.HasCache(now)) co_return UIManager::Instance().Toast(FailureToast);
    const auto move = _solver.GetSolve(now);
    if (!move) {
        LogUtils::SolverLog("no solve");
        co_return UIManager::Instance().PushPanel(PanelType::NoMoreMove);
    }

    CancelSelection();
    const Ref<Bolt> from = _boltEntities.at(move.fromBottleIndex);
    const Ref<Bolt> to = _boltEntities.at(move.toBottleIndex);
    if (!CanPlay(*from, *to)) co_return UIManager::Instance().Toast(FailureToast);
    co_await PlayHintMove(from, to, board);
}

Task<bool> GameController::WaitForSolve(CancellationToken board) {
    const CancellationToken soon = TimeLimit(SpinnerAfter, board);
    const CancellationToken atLast = TimeLimit(GiveUpAfter, board);
    if (!co_await Succeeds(_solver.CheckSolve(soon)) && !board.IsCancelled()) {
        UIManager::Instance().PropLoading(true);
        co_await Succeeds(Delay(SpinnerSeconds, board));
    }
    const bool answered = co_await Succeeds(_solver.CheckSolve(atLast));
    if (!IsDestroyed()) UIManager::Instance().PropLoading(false);
    co_return answered;
}

Task<> GameController::PlayHintMove(Ref<Bolt> from, Ref<Bolt> to, CancellationToken board) {
    const Hold tapsRefused(_propLock, board);
    PropSettings::UsePropHint(1, "game", true);
    SendPropAction(GameAction::Hint, _isHintAdReward);
    ++AnalysisMediation::OneRoundInfo().HintCount;
    ++AnalysisMediation::OneLevelInfo().HintCount();
    AnalysisMediation::OneRoundInfo().InterruptCombo();

    OnSelect(Selection(*from));
    _selectionToken = CancellationSource(board);
    co_await WaitUntil([from] { return from->State() == GameEntity::BoltState::ActiveWaiting; },
                       _selectionToken.Token());
    OnSelect(Selection(*to));
}

}  // namespace Quillmere::Scripts::Logic
