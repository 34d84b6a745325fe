/*
 * Collects the figures behind analytics events: starts and time of a level, steps and combos of a
 * round, and the gaps between actions or finishes. OneLevelInfo works directly on the archive's
 * record, so LevelStart must come before Record. Timers are created at first need and then reused.
 */
#include "Scripts/Logic/Analysis/LevelInfo.h"

#include "Engine/Core/Time.h"
#include "Scripts/Data/GameArchives.h"

namespace Quillmere::Scripts {

namespace {

// The values 3, 7 and 12 give 5. A single value has no predecessor and gives 0.
template <class T>
T LastGap(const std::vector<T>& values) {
    return values.size() < 2 ? 0 : values.back() - values[values.size() - 2];
}

}  // namespace

void OneLevelInfo::LevelStart(int index, LevelMode mode, bool restart) {
    _levelArchive = &Data::GameArchives::AnalysisLevelContainer().GetAnalysisLevelData(index, mode);
    ++_levelArchive->startNum;
    if (restart) ++_levelArchive->restartNum;

    if (!_levelTimer) _levelTimer = Timer::CreateAndRegisterTimer(timerID);
    _levelTimer->Reset();
    Resume();
}

void OneLevelInfo::Resume() {
    if (!_levelTimer) return;
    // Connecting only once keeps a repeated Resume from running UpdateTime twice for each update.
    if (!_counting) _counting = _levelTimer->OnUpdate.Connect({this, &OneLevelInfo::UpdateTime});
    _levelTimer->Start();
}

void OneLevelInfo::LevelVictory() {
    if (_levelTimer) _levelTimer->Pause();
}

Data::Models::Analysis::AnalysisLevelData& OneLevelInfo::Record() const {
    if (!_levelArchive) throw std::logic_error("No level has been started.");
    return *_levelArchive;
}

void OneRoundInfo::Reset() {
    Step = UndoCount = AddBoltCount = HintCount = 0;
    RoundTimer().Reset();
    InterruptCombo();
}

void OneRoundInfo::AddStep(bool completing) {
    ++Step;
    if (!completing) return;
    // Completions at steps 4, 6 and 9: the first only sets the mark, the second is 2 steps later
    // and makes the combo 1, the third is 3 steps later and puts it back to 0.
    if (_lastCompleteStep != -1) _comboCount = Step - _lastCompleteStep < 3 ? _comboCount + 1 : 0;
    _lastCompleteStep = Step;
}

void OneRoundInfo::InterruptCombo() {
    _lastCompleteStep = -1;
    _comboCount = 0;
}

Timer& OneRoundInfo::RoundTimer() {
    if (!_roundTimer) _roundTimer = Timer::CreateAndRegisterTimer(TimerID);
    return *_roundTimer;
}

void ActionInfo::Reset() {
    lastActionTime = -1;
    actionTime = 0;
}

void ActionInfo::FinishAction(GameAction action) {
    // The old actionTime has to move over before it is overwritten. The first action has none, so
    // it takes the present time and its gap is about zero.
    lastActionTime = lastActionTime < 0 ? Time::Now() : actionTime;
    actionTime = Time::Now();
    actionType = action;
}

void FinishInfo::OnFinish(int count, int step, const Action& action) {
    // Only a count above the last recorded one is news. After 2, another 1 or 2 adds no entry and
    // doesn't run the action.
    if (count <= _finishCount) return;
    _finishCount = count;
    _finishTimes.push_back(Time::Now());
    _finishSteps.push_back(step);
    action();
}

float FinishInfo::TimeAfterLast() const {
    return static_cast<float>(LastGap(_finishTimes));
}

int FinishInfo::StepAfterLast() const {
    return LastGap(_finishSteps);
}

}  // namespace Quillmere::Scripts
