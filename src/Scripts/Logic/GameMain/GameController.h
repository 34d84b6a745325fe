// The level driver: owns the board in play, turns taps into moves, and takes the player from level to level.
// Main thread only.
//
// Each concern is defined in a GameController.CONCERN.cpp, named in the comments below.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Scripts/Architecture/StateMachine/StateMachine.h"
#include "Scripts/Data/Collections/LevelStage.h"
#include "Scripts/Data/Models/GameState.h"
#include "Scripts/Data/Models/LevelMode.h"
#include "Scripts/Logic/Actionable.h"
#include "Scripts/Logic/Analysis/LevelInfo.h"
#include "Scripts/Logic/GameMain/ColorSet.h"
#include "Scripts/Logic/GameMain/LevelTunings.h"
#include "Scripts/Logic/GameMain/Solver/HintSolver.h"
#include "Scripts/Logic/Selection.h"

namespace Quillmere::Scripts {

namespace UI {
class GameMainUI;
class GameSettingView;
}  // namespace UI

namespace Logic {

namespace GameEntity {
class BoltEntity;
class NutEntity;
}  // namespace GameEntity

class GamePoolCollection;
class SortGrid;

class GameController final : public Component {
public:
    using Bolt = GameEntity::BoltEntity;
    using NormalLevel = Data::Models::Level::NormalLevel;

    static constexpr auto GameClickTimerID = "gameClickTimer";

    // Empty outside the level scene.
    static inline Ref<GameController> Instance;

    // These outlive the scene: the nuts in a complete bolt, whether nuts start covered, and whether the next level
    // built is the selected special one.
    static inline int MaxSize = 0;
    static inline bool IsHideLevel = false;
    static inline bool ArriveSpecial = false;

    // Of the level in play; outside the level scene, of the furthest classic level. The index counts from 1.
    static int LevelIndex();
    static Scripts::LevelMode LevelMode();

    GameState CurrentState() const;
    // In Victory, or about to be. The board can then no longer be changed, restarted or left.
    bool IsWon() const { return VictoryTrigger || CurrentState() == GameState::Victory; }
    // In playfield order.
    std::span<const Ref<Bolt>> Bolts() const { return _boltEntities; }

    void Read(Field fields) override;

    // Interact: the rules of selecting and moving.
    void OnSelect(Selection<Bolt> selection);
    void CancelSelection();
    void KillAllMoving();
    // A move has been asked for, and starts when its nut has risen.
    bool HasWaitingMove() const;
    bool PropLocking() const { return _propLock > 0; }

    // Level: building the board, and keeping it during a visit home.
    void BuildLevel(bool restart);
    void ResumeLevel(const Data::Collections::LevelStage& stage);
    // Does nothing in a special level, or in one that is won.
    void StageLevel();
    NormalLevel GetSituationLevel() const;
    // As authored, whatever the mode.
    static NormalLevel GetNormalLevelData();
    static std::optional<NormalLevel> GetSpecialLevelData();
    void ClickSetting();
    void ClickSpecialBack();

    // Guide: the entry, which ends by posting OnLevelStart.
    Task<> DoEnter();

    // Prop and Hint.
    void ClickUndo();
    void ClickAddBolt(bool playedSound);
    void ClickHint();
    void ResetCache() { _solver.Clear(); }

    // Flow. ToNext, ToSpecial and ClickSpecialQuit pop the top panel.
    void ToNext();
    void ToSpecial();
    // Ignored while one is under way.
    Task<> ClickSpecialQuit();
    void ClickRestart();
    static void RestoreMode();
    // Waits for the last nuts to land, reports the win, and opens the banner.
    Task<> PlayVictory();
    // Stores the win. For the victory panel, as it opens.
    void OnVictoryUpdate();

    // Flow, for the debug view. They do nothing outside the level scene, nor for a classic level below 1.
    static void DebugVictory();
    static void DebugNext();
    static void DebugLast();
    static void DebugTo(int level);
    static void DebugToSpecial(int level);

    // Analysis.
    static void SendAllColorFinish();
    // Such as "ab00, 0000".
    std::string GetSituationStr() const;

    // The transition mask. A later call replaces what an earlier one still waits to do.
    void CoverScreen(Action whenCovered);
    void UncoverScreen(Action whenClear = {});
    bool IsCovering() const { return static_cast<bool>(_covering); }
    bool IsUncovering() const { return static_cast<bool>(_uncovering); }

    BaseStateMachine<GameState> GameStateMachine;
    // Requests to the state machine, cleared by the state that acts on them.
    bool NextTrigger = false;
    bool RestartTrigger = false;
    bool VictoryTrigger = false;
    // The moves and hints that are running.
    int OperationCount = 0;

    Ref<UI::GameMainUI> mainUI;
    Ref<UI::GameSettingView> gameSetting;
    Ref<SortGrid> sortGrid;
    Ref<GamePoolCollection> gamePoolCollection;
    LevelTunings tunings;
    ColorSet completeColors;

private:
    using Move = Actionable<Bolt>;

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;
    void OnUpdate();
    void OnFocusHasAd(bool hasAd);

    // Interact
    void InputCheck();
    Bolt* FindHitBolt(Vec2 worldPoint) const;
    void NormalSelect(Selection<Bolt> selection);
    bool SwitchSelection(Selection<Bolt> selection);
    void MoveSelectionTo(Bolt& target);
    void OnMoveEnd(MoveContext moveContext);
    void CheckVictory(NutColor endColor);

    // Level
    static NormalLevel GetLevelData();
    static void SetLevelInfo(const NormalLevel& level);
    void EndBoard();
    void ResetEntities();
    void ResetData();
    void CreateEntities(std::span<const Data::Models::Entities::BoltData> boltData);
    Bolt& CreateBolt(std::span<const Ref<GameEntity::NutEntity>> nuts, int maxSize);
    void RelinkOnStage(const Data::Collections::LevelStage& stage);
    void Relocation();
    void Relocate();
    void ResetUI();

    // Guide
    void PreEnter();
    Task<> DoUIEnter(CancellationToken board);
    Task<> DoBannerEnter(CancellationToken board);
    Task<> DoBoltEnter(CancellationToken board);
    Task<> ChangeGuideContent();
    void OnGuideSelect(Selection<Bolt> selection);
    void RefreshGuideContent();
    void ShowGuideHand(Vec3 worldPos);
    void HideGuideHand();
    void ShowMoreBoltGuide(float time);
    void CloseBoltGuide(bool restart);

    // Prop
    bool IsIdle() const;
    void RequestReward(bool& rewarding, std::string scene, std::string_view busyLog, Action onReward);
    void ResetProp();
    void OnClickUndo();
    void Undo();
    void OnClickAddBolt();
    void AddBolt();
    void CreateAdditionalBolt(int maxSize);
    void CheckAdditionalEntity(bool restart);

    // Hint
    void OnClickHint();
    Task<> Hint();
    Task<bool> WaitForSolve(CancellationToken board);
    Task<> PlayHintMove(Ref<Bolt> from, Ref<Bolt> to, CancellationToken board);

    // Analysis
    static void InitAnalysisData();
    static void ResetAnalysisData(bool restart);
    static void SendGameNewStart(bool restart);
    static void SendGameRestart();
    void SendGameContinue() const;
    static void SendGameWin();
    static void SendFinish(char color);
    void SendGameAction() const;
    static void SendPropClick(GameAction action, bool isAd);
    static void SendPropAction(GameAction action, bool isAd);

    static inline int _levelIndex = 0;
    static inline Scripts::LevelMode _levelMode = Scripts::LevelMode::Classic;

    std::vector<Ref<Bolt>> _boltEntities;
    std::vector<Ref<GameEntity::NutEntity>> _nutEntities;
    Ref<Bolt> _additionalBolt;
    int _orderIndex = 1;
    std::optional<Selection<Bolt>> _lastSelection;
    std::vector<std::shared_ptr<Move>> _actionStack;  // Oldest first.
    CancellationSource _board;                        // Ends the flows of a board when it is replaced.

    std::shared_ptr<Timer> _clickTimer;  // The time since the last tap.
    Ref<GameObject> _guideHand;
    int _guideStep = 0;

    bool _undoRewarding = false;
    bool _addTubeRewarding = false;
    bool _hintRewarding = false;
    bool _isUndoAdReward = false;
    bool _isHintAdReward = false;
    bool _quittingSpecial = false;

    GameMain::Solver::HintSolver _solver;
    CancellationSource _selectionToken;
    int _propLock = 0;

    Connection _covering;
    Connection _uncovering;
};

}  // namespace Logic

using Logic::GameController;

}  // namespace Quillmere::Scripts
