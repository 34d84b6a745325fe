// From a tap to a selection, a move, and the win.
#include "Scripts/Logic/GameMain/GameController.h"

#include <algorithm>

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Input.h"
#include "Scripts/Architecture/ScreenController.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Data/Models/Entities/NutColorExtension.h"
#include "Scripts/Logic/Analysis/AnalysisMediation.h"
#include "Scripts/Logic/GameEntity/BoltEntity.h"
#include "Scripts/Util/LogUtils.h"
#include "Scripts/Util/RaycastUtilities.h"

namespace Quillmere::Scripts::Logic {

using GameEntity::BoltState;
using LogUtils::GameLog;
using LogUtils::InputLog;

// OnUpdate calls this once per update. A tap must pass the state, the UI and the prop lock before
// a bolt is looked for, and it ends in OnGuideSelect or OnSelect.
void GameController::InputCheck() {
    if (CurrentState() == GameState::StartLevel || CurrentState() == GameState::Victory) return;
    // A press made while a second finger is down is dropped.
    if (!Input::PointerDown() || Input::TouchCount() > 1) return;
    InputLog("检测到合法用户点击");

    const Vec2 pointer = Input::PointerPosition();
    if (RaycastUtilities::PointerIsOverUI(pointer)) {
        // A tap on the UI also shows that the player is active, so it closes the reminder and
        // restarts the idle count.
        CloseBoltGuide(true);
        return InputLog("用户点击被UI遮挡");
    }
    // PlayHintMove holds this lock while it plays. It calls OnSelect itself, so its own two
    // selections are not stopped here.
    if (PropLocking()) return InputLog("用户点击被道具锁屏蔽");

    Bolt* bolt = FindHitBolt(ScreenController::ActiveMainCamera()->ScreenToWorld({pointer, 0}));
    if (!bolt) return;
    // Only a tap that hits a bolt gets this far. One on empty ground leaves the reminder and its
    // timer alone.
    CloseBoltGuide(true);
    if (Data::Collections::LevelSettings::CurrentNormalLevel() == 0) {
        OnGuideSelect(Selection(*bolt));
    } else {
        OnSelect(Selection(*bolt));
    }
}

// Bolts are tried in list order and the first usable hit wins. Null means that no bolt was hit, or
// only complete ones.
GameController::Bolt* GameController::FindHitBolt(Vec2 worldPoint) const {
    for (std::size_t i = 0; i < _boltEntities.size(); ++i) {
        Bolt& bolt = *_boltEntities[i];
        if (!bolt.PosInRange(worldPoint)) continue;
        GameLog(fmt::format("click hit bolt [{}]", i));
        // A complete bolt does not end the search, so an unfinished one that overlaps it can still
        // be picked.
        if (!bolt.IsComplete()) return &bolt;
    }
    return nullptr;
}

void GameController::OnSelect(Selection<Bolt> selection) {
    // What it holds is about to change, so no count taken from it now would hold.
    if (selection.Target().IsReserved()) return GameLog("目标瓶正在操作状态，无法选择");

    // With nothing held, the tap picks a source, so an empty bolt is of no use. The selection is
    // stored only after Activate agrees, and a refusal leaves nothing held.
    if (!_lastSelection) {
        if (selection.Target().IsEmpty()) return GameLog("第一个选择的是空瓶，无效果");
        if (!selection.Activate(false)) return GameLog("目标瓶处于执行操作中，无法选中激活");
        _lastSelection = selection;
        GameLog("新选择了一个瓶");
    } else if (_lastSelection->IsSame(selection)) {
        // If the bolt refuses to be put down, it stays the held one, so the selection and the
        // bolt's state keep in step.
        if (!selection.Cancel(false)) return GameLog("目标瓶处于执行操作中，无法取消激活");
        _lastSelection.reset();
        AnalysisMediation::ActionInfo().FinishAction(GameAction::Cancel);
        SendGameAction();
        GameLog("目标相同取消选择");
    } else {
        NormalSelect(selection);
    }
    // The refusals above return before this line. NormalSelect comes here whatever it decided, so
    // the guides follow a switch as well as a move.
    RefreshGuideContent();
}

// Needs a held selection on another bolt. A full target or one with another top color becomes the
// new selection, while an empty or matching one receives the nuts.
void GameController::NormalSelect(Selection<Bolt> selection) {
    GameLog("开始选择第二个瓶");
    const Bolt& source = _lastSelection->Target();
    Bolt& target = selection.Target();

    // Fullness is tested before color, so a full bolt of the same color is switched to and not
    // moved onto.
    if (target.IsFull()) {
        if (SwitchSelection(selection)) GameLog("目标瓶满切换激活");
        return;
    }
    // An empty bolt has no top color to compare and takes any nuts.
    if (target.IsEmpty()) {
        GameLog("目标是空瓶");
    } else {
        GameLog(fmt::format("上一个选择的顶部颜色为{}, 当前选择的顶部颜色为{}", EnumName(source.TopColor()),
                            EnumName(target.TopColor())));
        if (source.TopColor() != target.TopColor()) {
            if (!SwitchSelection(selection)) return;
            AnalysisMediation::ActionInfo().FinishAction(GameAction::Switch);
            SendGameAction();
            return GameLog("异色切换激活");
        }
        GameLog("移动到目标瓶");
    }
    // With three equal nuts on top and two free slots the move is partial, and MoveSelectionTo
    // moves two. With three free slots it is a full success. The result is only recorded here, and
    // OnMoveEnd sends it.
    const bool fits = source.GetSameCount() <= target.FreeSize();
    AnalysisMediation::ActionInfo().FinishAction(fits ? GameAction::AllSuccess : GameAction::PartialSuccess);
    MoveSelectionTo(target);
}

// A bolt that receives nuts leaves the selection as it is. Any other refusal leaves none.
bool GameController::SwitchSelection(Selection<Bolt> selection) {
    if (selection.Target().State() != BoltState::Moving) {
        // The held selection is dereferenced unchecked, so callers must have one.
        std::exchange(_lastSelection, std::nullopt)->Cancel(false);
        if (selection.Activate(false)) {
            _lastSelection = selection;
            return true;
        }
    }
    GameLog("目标瓶正在操作状态，无法选择");
    return false;
}

// Needs a held selection, and leaves none.
void GameController::MoveSelectionTo(Bolt& target) {
    Bolt& source = std::exchange(_lastSelection, std::nullopt)->Target();
    // Three equal nuts and two free slots give 2, and one nut with two free slots gives 1.
    const int count = std::min(source.GetSameCount(), target.FreeSize());
    // The move goes on the stack before it is done, so Undo finds the latest one at the back.
    _actionStack.emplace_back(std::make_shared<Move>(source, target, count))->Do();
}

bool GameController::HasWaitingMove() const {
    return std::ranges::any_of(_boltEntities, [](const Ref<Bolt>& bolt) { return bolt->IsReserved(); });
}

void GameController::CancelSelection() {
    if (const auto held = std::exchange(_lastSelection, std::nullopt)) held->Cancel(true);
    // PlayHintMove waits on this token between its two selections. Cancelling it keeps the second
    // from being made once the first has been taken away.
    _selectionToken.Cancel();
}

void GameController::KillAllMoving() {
    CancelSelection();
    for (const Ref<Bolt>& bolt : _boltEntities) bolt->KillTween();
}

void GameController::OnMoveEnd(MoveContext moveContext) {
    SendGameAction();
    AnalysisMediation::OneRoundInfo().AddStep(moveContext.Complete);
    // An immediate move still counts as a step, but the nuts' sound is left as it is.
    if (moveContext.Immediate) return;
    for (const auto& nut : _nutEntities) nut->OpenSound();
}

// A bolt counts as open when it is neither complete nor empty. Four complete bolts and an empty
// one give no open bolt and win, while one half-sorted bolt is enough to go on.
void GameController::CheckVictory(NutColor endColor) {
    int complete = 0;
    int open = 0;
    for (const Ref<Bolt>& bolt : _boltEntities) {
        if (bolt->IsComplete()) {
            ++complete;
        } else if (!bolt->IsEmpty()) {
            ++open;
        }
    }
    // This is reported on each check, before it is known whether the level is won.
    AnalysisMediation::FinishInfo().OnFinish(complete, AnalysisMediation::OneRoundInfo().Step, [endColor] {
        SendFinish(Data::Models::Entities::NutColorExtension::ToChar(endColor));
    });
    if (open > 0) return;
    GameLog("检查到游戏胜利");
    // Only the flag is raised here. EndBoard lowers it for the next board.
    VictoryTrigger = true;
}

}  // namespace Quillmere::Scripts::Logic
