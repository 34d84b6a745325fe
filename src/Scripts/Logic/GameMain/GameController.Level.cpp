// Building a board from level data or from a snapshot, and taking that snapshot.
#include "Scripts/Logic/GameMain/GameController.h"

#include <algorithm>

#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Architecture/Timer/Timer.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Logic/Analysis/AnalysisMediation.h"
#include "Scripts/Logic/GameMain/GamePoolCollection.h"
#include "Scripts/Logic/GameMain/Grid/SortGrid.h"
#include "Scripts/UI/Hud/GameMainUI.h"
#include "Scripts/UI/Hud/GameSettingView.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Logic {
namespace {

namespace LevelSettings = Data::Collections::LevelSettings;
using Data::Collections::LevelStage;
using GameEntity::NutEntity;

// Each bolt has that many sorting orders for its nuts.
constexpr int OrdersPerBolt = 100;

}  // namespace

// Builds a new or restarted level from its data. The order matters: the old board ends first, the
// level info is set before anything that reads the mode or the size, and the entities exist before
// they are placed.
void GameController::BuildLevel(bool restart) {
    EndBoard();
    const NormalLevel level = GetLevelData();
    SetLevelInfo(level);
    SendGameNewStart(restart);
    // Uses the mode and index that GetLevelData and SetLevelInfo have just set.
    LevelSettings::UpdateFirstArrive(_levelMode, _levelIndex);
    ResetAnalysisData(restart);
    ResetEntities();
    ResetProp();
    // The solver's answers are looked up by the state of the board, so those found before a
    // restart still hold after it.
    if (!restart) _solver.Clear();
    // Must come before CreateEntities, which numbers the sorting orders on from the value set
    // here.
    ResetData();
    CreateEntities(level.bolts);
    // Comes after the level's own bolts, so that the extra one is last in the list. RelinkOnStage
    // counts on that.
    CheckAdditionalEntity(restart);
    Relocation();
    ResetUI();
    PreEnter();
}

// Rebuilds a board that StageLevel has stored. Props are not reset and no entry is played, so the
// player goes on where the attempt stopped.
void GameController::ResumeLevel(const LevelStage& stage) {
    EndBoard();
    SetLevelInfo(stage.stagedLevelData);
    ResetEntities();
    ResetData();
    CreateEntities(stage.stagedLevelData.bolts);
    RelinkOnStage(stage);
    Relocation();
    ResetUI();
    // No OnLevelStart is posted on this path, so the guide is asked for directly.
    ChangeGuideContent();
    // `stage` is a reference, so the stored stage is cleared only after its last use.
    LevelSettings::ClearStage();
    AnalysisMediation::OneLevelInfo().Resume();
    AnalysisMediation::OneRoundInfo().StartRound();
}

// Whatever was begun on the old board, even behind the cover, must not reach the new one.
void GameController::EndBoard() {
    // The new source is in place before the old one is cancelled, so code that wakes up on the
    // cancel and asks for a token gets one of the new board.
    std::exchange(_board, {}).Cancel();
    KillAllMoving();
    // A Hold whose board is cancelled does not count down. A count of 1 is set to 0 here and stays
    // 0 when that Hold ends, where it would otherwise fall to -1.
    OperationCount = _propLock = 0;
    NextTrigger = RestartTrigger = VictoryTrigger = false;
    _quittingSpecial = false;
}

// Also sets `_levelMode`, which the sizes and limits of the extra bolt depend on.
GameController::NormalLevel GameController::GetLevelData() {
    _levelMode = ArriveSpecial ? LevelMode::Special : LevelMode::Classic;
    // Without a special level, value() throws std::bad_optional_access.
    return ArriveSpecial ? LevelSettings::CurrentSpecialLevelData().value() : LevelSettings::CurrentNormalLevelData();
}

void GameController::SetLevelInfo(const NormalLevel& level) {
    _levelIndex = level.levelIndex;
    MaxSize = level.boltHeight;
    IsHideLevel = level.isHideLevel;
    LogUtils::LevelLog(fmt::format("创建关卡数据，当前关卡id{}，最大管长{}，为特殊关-{}", _levelIndex, MaxSize,
                                   Strings::ToText(IsHideLevel)));
}

void GameController::ResetEntities() {
    // Each list is emptied before its entities go back to the pool, so no recycled bolt can be
    // reached through it meanwhile.
    for (const auto& bolt : std::exchange(_boltEntities, {})) gamePoolCollection->RecycleBolt(*bolt);
    for (const auto& nut : std::exchange(_nutEntities, {})) gamePoolCollection->RecycleNut(*nut);
    // It pointed at one of the bolts just recycled.
    _additionalBolt = nullptr;
}

void GameController::ResetData() {
    _orderIndex = 1;
    _lastSelection.reset();
    _guideStep = 0;
    _actionStack.clear();
    _clickTimer->Reset();
}

void GameController::CreateEntities(std::span<const Data::Models::Entities::BoltData> boltData) {
    LogUtils::GameLog(fmt::format("init bolts, maxSize is {}", MaxSize));
    for (const auto& bolt : boltData) {
        // Marks where this bolt's nuts begin in the shared list. If the first bolt has four nuts
        // and the second three, `first` is 0 and then 4.
        const std::size_t first = _nutEntities.size();
        for (const auto& nutData : bolt.nuts) {
            // Free slots get no entity. They count only through the size passed to the bolt.
            if (!nutData.IsFree()) _nutEntities.emplace_back(gamePoolCollection->GetNut())->Initialize(nutData);
        }
        // The span is taken after all the nuts of this bolt are added, since growing the vector
        // can move its storage.
        CreateBolt(std::span(_nutEntities).subspan(first), bolt.Size());
    }
}

GameController::Bolt& GameController::CreateBolt(std::span<const Ref<NutEntity>> nuts, int maxSize) {
    Bolt& bolt = gamePoolCollection->GetBolt();
    bolt.Initialize(nuts, maxSize, _orderIndex);
    // With a start of 1 the bolts get 1, 101, 201 and so on, so a bolt's nuts do not run into the
    // orders of the next.
    _orderIndex += OrdersPerBolt;
    _boltEntities.emplace_back(bolt);
    return bolt;
}

void GameController::Relocation() {
    // Entities come from a pool and are reused, so their scale is set anew for each board.
    for (const Ref<Bolt>& bolt : _boltEntities) bolt->ScaleTo(Vec3(1));
    for (const Ref<NutEntity>& nut : _nutEntities) nut->ScaleTo(Vec3(1));
    // Fills the grid from the whole list, so the extra bolt must have been created by now.
    sortGrid->FillItems(std::vector<Ref<GridItem>>(_boltEntities.begin(), _boltEntities.end()));
    Relocate();
}

// Enough by itself after AddBolt, which has already put a new bolt into the grid.
void GameController::Relocate() {
    sortGrid->ScreenAdapt();
    sortGrid->Relocation();
}

void GameController::ResetUI() {
    mainUI->InitUI({this, &GameController::ClickSetting}, {this, &GameController::ClickSpecialBack},
                   {this, &GameController::ClickRestart}, {this, &GameController::ClickUndo},
                   {this, [this] { ClickAddBolt(false); }}, {this, &GameController::ClickHint}, _levelIndex,
                   _levelMode);
    // Settings are hidden on level 0, and the buttons on levels 0 and 1, the two that have guides.
    mainUI->VisibleSettings(LevelSettings::CurrentNormalLevel() > 0);
    mainUI->VisibleButtons(LevelSettings::CurrentNormalLevel() > 1);
    mainUI->HideGuideText();
    AdManager::ShowBanner("");
}

GameController::NormalLevel GameController::GetNormalLevelData() {
    return LevelSettings::CurrentNormalLevelData();
}

std::optional<GameController::NormalLevel> GameController::GetSpecialLevelData() {
    return LevelSettings::CurrentSpecialLevelData();
}

void GameController::ClickSetting() {
    if (IsWon()) return LogUtils::PropLog("已经进入胜利判断逻辑，无法打开设置");
    gameSetting->OpenOrClose();
}

void GameController::ClickSpecialBack() {
    if (IsWon()) return LogUtils::PropLog("已经进入胜利判断逻辑，无法返回");
    // The question must not outlast the level, which is on its way out, or may be won by a move that has yet to start.
    if (_quittingSpecial || HasWaitingMove()) return;
    UIManager::Instance().PushPanel(PanelType::SpecialQuit, true);
}

// Serves both the solver and the stage. Bolts keep the order of `_boltEntities`, so an index in a
// solver's answer can be used on that list directly.
GameController::NormalLevel GameController::GetSituationLevel() const {
    NormalLevel level{.levelIndex = _levelIndex, .isHideLevel = IsHideLevel, .boltHeight = MaxSize};
    for (const Ref<Bolt>& bolt : _boltEntities) level.bolts.push_back(bolt->GetSituation());
    return level;
}

// Special levels and won boards are not stored.
void GameController::StageLevel() {
    if (_levelMode == LevelMode::Special || IsWon()) return;
    // Entities do not outlive the board, so a stage names bolts by their position in the list.
    const auto indexOf = [&](const Ref<Bolt>& bolt) {
        return static_cast<int>(std::ranges::find(_boltEntities, bolt) - _boltEntities.begin());
    };
    LevelStage stage{.stagedLevelData = GetSituationLevel()};
    for (const auto& move : _actionStack) {
        // A move that still waits is left out of the stored undo history.
        if (!move->IsWaiting())
            stage.stagedActionIndexs.push_back({indexOf(move->Last), indexOf(move->Cur), move->Count});
    }
    for (const Ref<Bolt>& bolt : _boltEntities) stage.stagedNutStates.push_back({indexOf(bolt), bolt->GetHideStates()});
    LevelSettings::StageLevel(std::move(stage));
}

void GameController::RelinkOnStage(const LevelStage& stage) {
    // If there is an extra bolt it is the last, and if there is none this is never looked at.
    _additionalBolt = _boltEntities.back();
    // The bolts are created as they stood after these moves, so the moves are pushed without being
    // done again. Keeping their order lets Undo take back the latest first.
    for (const auto& [from, to, count] : stage.stagedActionIndexs) {
        _actionStack.push_back(std::make_shared<Move>(*_boltEntities.at(from), *_boltEntities.at(to), count));
    }
    // An index that is not in the rebuilt list makes at() throw.
    for (const auto& [bolt, covered] : stage.stagedNutStates) _boltEntities.at(bolt)->RelinkNutStates(covered);
}

}  // namespace Quillmere::Scripts::Logic
