// What the analytics count while a level is played. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "Scripts/Architecture/Timer/Timer.h"
#include "Scripts/Data/Models/Analysis/AnalysisLevels.h"
#include "Scripts/Data/Models/LevelMode.h"

namespace Quillmere::Scripts {

enum class GameAction { Active, Cancel, Switch, AllSuccess, PartialSuccess, AddScrew, Undo, Restart, Hint };
ENUM_NAMES(GameAction, Active, Cancel, Switch, AllSuccess, PartialSuccess, AddScrew, Undo, Restart, Hint)

// The level in play, over all visits: a view of its stored record. Reading it before a LevelStart throws.
class OneLevelInfo {
public:
    static constexpr auto timerID = "levelInfoTimer";

    // Counts a start, and adds the time from now on to that level.
    void LevelStart(int index, LevelMode mode, bool restart);
    // Goes on adding time to the same level, without counting a start.
    void Resume();
    // Both stop adding time, until the next LevelStart or Resume.
    void OnBack() { _counting.Disconnect(); }
    void LevelVictory();
    void UpdateTime(float increment) { Record().totalTime += increment; }

    int StartNum() const { return Record().startNum; }
    int RestartNum() const { return Record().restartNum; }
    float LevelTime() const { return Record().totalTime; }
    int& UndoCount() { return Record().undoCount; }
    int& AddBoltCount() { return Record().addBoltCount; }
    int& HintCount() { return Record().hintCount; }

private:
    Data::Models::Analysis::AnalysisLevelData& Record() const;

    Data::Models::Analysis::AnalysisLevelData* _levelArchive = nullptr;
    std::shared_ptr<Timer> _levelTimer;
    Connection _counting;
};

// One attempt at a level, from its start or restart.
class OneRoundInfo {
public:
    static constexpr auto TimerID = "roundTimer";

    void Reset();
    void StartRound() { RoundTimer().Start(); }
    void PauseRound() { RoundTimer().Pause(); }
    float RoundTime() const { return _roundTimer ? _roundTimer->TimeF() : 0; }

    // `completing`: the move completed a bolt.
    void AddStep(bool completing);
    void InterruptCombo();
    // How many completions in a row came fewer than three steps after the one before.
    int ComboCount() const { return _comboCount; }

    int Step = 0;
    int UndoCount = 0;
    int AddBoltCount = 0;
    int HintCount = 0;

private:
    Timer& RoundTimer();

    std::shared_ptr<Timer> _roundTimer;
    int _lastCompleteStep = -1;
    int _comboCount = 0;
};

// The player's last action. Times are on the game clock.
struct ActionInfo {
    void Reset();
    void FinishAction(GameAction action);
    // Since the action before; 0 for the first after a reset.
    float IntervalTime() const { return static_cast<float>(actionTime - lastActionTime); }

    double actionTime = 0;
    GameAction actionType = GameAction::Active;
    double lastActionTime = -1;
};

// The bolts completed in this round.
class FinishInfo {
public:
    void Reset() { *this = {}; }
    // Counts, and runs `action`, only when `count` is a new high: completing an undone bolt again does not count.
    void OnFinish(int count, int step, const Action& action = {});

    int FinishCount() const { return _finishCount; }
    // Between the last two completions; 0 with fewer.
    float TimeAfterLast() const;
    int StepAfterLast() const;

private:
    std::vector<double> _finishTimes;
    std::vector<int> _finishSteps;
    int _finishCount = 0;
};

}  // namespace Quillmere::Scripts
