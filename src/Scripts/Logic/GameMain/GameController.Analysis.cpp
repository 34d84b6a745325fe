// What a level tells the analytics. The order and the kind of every parameter are part of the format.
#include "Scripts/Logic/GameMain/GameController.h"

#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Logic/Analysis/AnalysisManager.h"
#include "Scripts/Logic/Analysis/AnalysisMediation.h"
#include "Scripts/Logic/GameEntity/BoltEntity.h"
#include "Zelkor/Analysis/FormatDecimal.h"

namespace Quillmere::Scripts::Logic {
namespace {

using Zelkor::Analysis::EventParameters;

// The level over all visits, and the present attempt at it.
OneLevelInfo& Record() {
    return AnalysisMediation::OneLevelInfo();
}

// Like Record, this hands out the shared record itself and not a copy, so the resets below reach
// everyone who reads it.
OneRoundInfo& Attempt() {
    return AnalysisMediation::OneRoundInfo();
}

// For times that keep a fraction. Other events cast the time to int instead, which is a different
// kind of parameter, so the two must not be swapped.
Zelkor::Analysis::FormatDecimal OneDecimal(float seconds) {
    return {seconds, 1};
}

// The question is turned round: an ad means not free. The words are capitalised here, while is_ad
// in all_color_finish is in lower case.
const char* IsFree(bool isAd) {
    return isAd ? "False" : "True";
}

// Every event has its own parameters between the level's and the rank.
void SendLevelEvent(std::string name, const EventParameters& own, EventParameters leading = {}) {
    const LevelMode mode = GameController::LevelMode();
    // The order is leading, the three level parameters, own, then rank_lid. For all_color_finish
    // that makes is_ad, activity_id, activity_name, levelid, rank_lid.
    EventParameters all = std::move(leading);
    all.emplace_back("activity_id", AnalysisMediation::ToActivityID(mode));
    all.emplace_back("activity_name", AnalysisMediation::ToActivityName(mode));
    all.emplace_back("levelid", GameController::LevelIndex());
    all.insert(all.end(), own.begin(), own.end());
    all.emplace_back("rank_lid", AnalysisMediation::RankLid());
    AnalysisManager::SendNormalEvent(std::move(name), std::move(all));
}

}  // namespace

std::string GameController::GetSituationStr() const {
    std::string text;
    // The comma depends on the text so far, not on the position, so bolts at the front with an
    // empty string leave no stray separator.
    for (const Ref<Bolt>& bolt : _boltEntities) text += (text.empty() ? "" : ", ") + bolt->GetSituationString();
    return text;
}

void GameController::InitAnalysisData() {
    // Clears what belongs to one attempt. The level's record and the counts in GameActiveInfo
    // stay, since they run on across restarts.
    Attempt().Reset();
    AnalysisMediation::FinishInfo().Reset();
    AnalysisMediation::ActionInfo().Reset();
}

void GameController::ResetAnalysisData(bool restart) {
    Record().LevelStart(_levelIndex, _levelMode, restart);
    // Must stand between LevelStart and InitAnalysisData. It reads the level's record as
    // LevelStart leaves it, and the steps, undos and time of the attempt being given up, which the
    // reset then wipes.
    if (restart) SendGameRestart();
    InitAnalysisData();
    // The new round starts on the cleared record; resetting after this would lose its start.
    Attempt().StartRound();
}

void GameController::SendGameNewStart(bool restart) {
    const char* scene = "item";
    // The sign is read and cleared in one step, so one fresh start reports "initialization" and
    // the following ones "new", until the sign is set again. A restart sends "item" and leaves the
    // sign alone.
    if (!restart) scene = std::exchange(AnalysisMediation::RestartInitializationSign, false) ? "initialization" : "new";
    SendLevelEvent("game_new_start", {{"scene", scene}});
}

void GameController::SendGameRestart() {
    // Here hint_num comes from the level's record, whereas in game_continue and game_win it is the
    // attempt's and level_hint_num the level's. The cast of last_time drops the fraction: 83.9
    // seconds are sent as 83.
    SendLevelEvent("game_restart", {
                                       {"retract_num", Attempt().UndoCount},
                                       {"add_screw_num", Attempt().AddBoltCount},
                                       {"game_start_scene", "new"},
                                       {"hint_num", Record().HintCount()},
                                       {"level_restart_num", Record().RestartNum()},
                                       {"level_start_num", Record().StartNum()},
                                       {"last_time", static_cast<int>(Attempt().RoundTime())},
                                       {"last_move", Attempt().Step},
                                   });
}

void GameController::SendGameContinue() const {
    // Pairs the attempt's counters with the level's totals, and adds the state of the bolts as it
    // is at the moment of sending.
    SendLevelEvent("game_continue", {
                                        {"step_num", Attempt().Step},
                                        {"retract_num", Attempt().UndoCount},
                                        {"add_screw_num", Attempt().AddBoltCount},
                                        {"hint_num", Attempt().HintCount},
                                        {"level_restart_num", Record().RestartNum()},
                                        {"level_hint_num", Record().HintCount()},
                                        {"level_start_num", Record().StartNum()},
                                        {"level_status", GetSituationStr()},
                                    });
}

void GameController::SendGameWin() {
    // A restart outranks both words: with RestartNum at 1 the event says "restart" even while the
    // sign is set. The sign is only read here; OnVictoryUpdate clears it.
    const char* scene = AnalysisMediation::WinInitializationSign ? "initialization" : "new";
    // PlayVictory raises PassLevel and WinLevel before it calls this, so pass_num and win_num
    // include the present win. After three earlier passes pass_num is 4.
    SendLevelEvent("game_win", {
                                   {"game_start_scene", Record().RestartNum() > 0 ? "restart" : scene},
                                   {"level_restart_num", Record().RestartNum()},
                                   {"level_start_num", Record().StartNum()},
                                   {"retract_num", Attempt().UndoCount},
                                   {"add_screw_num", Attempt().AddBoltCount},
                                   {"level_add_screw_num", Record().AddBoltCount()},
                                   {"level_hint_num", Record().HintCount()},
                                   {"hint_num", Attempt().HintCount},
                                   {"level_time", OneDecimal(Record().LevelTime())},
                                   {"win_time", OneDecimal(Attempt().RoundTime())},
                                   {"win_step", Attempt().Step},
                                   {"pass_num", AnalysisMediation::GameActiveInfo().PassLevel},
                                   {"win_num", AnalysisMediation::GameActiveInfo().WinLevel},
                               });
}

void GameController::SendFinish(char color) {
    // Held as const, so sending reads the finish counters without advancing them.
    const FinishInfo& finish = AnalysisMediation::FinishInfo();
    // The colour is handed over as a char. Passing it as a number or a string would change the
    // kind of the parameter.
    SendLevelEvent("same_color_finish", {
                                            {"step_num", Attempt().Step},
                                            {"finish_times", finish.FinishCount()},
                                            {"step_between_last_finish", finish.StepAfterLast()},
                                            {"time_between_last_finish", OneDecimal(finish.TimeAfterLast())},
                                            {"level_restart_num", Record().RestartNum()},
                                            {"color", color},
                                            {"level_start_num", Record().StartNum()},
                                        });
}

void GameController::SendGameAction() const {
    const ActionInfo& action = AnalysisMediation::ActionInfo();
    // As status_later is taken from the bolts while the event is built, a caller has to send it
    // after the action has changed them.
    SendLevelEvent("game_action", {
                                      {"action_type", AnalysisMediation::ToActionID(action.actionType)},
                                      {"level_restart_num", Record().RestartNum()},
                                      {"level_start_num", Record().StartNum()},
                                      {"pause_time", OneDecimal(action.IntervalTime())},
                                      {"status_later", GetSituationStr()},
                                  });
}

void GameController::SendPropClick(GameAction action, bool isAd) {
    // Close to item_action but not the same: action_type comes last here and first there, and
    // use_time is in whole seconds here and has a decimal there. A round time of 12.7 goes out as
    // 12 in this event.
    SendLevelEvent("item_click", {
                                     {"use_time", static_cast<int>(Attempt().RoundTime())},
                                     {"move_num", Attempt().Step},
                                     {"level_restart_num", Record().RestartNum()},
                                     {"level_start_num", Record().StartNum()},
                                     {"is_free", IsFree(isAd)},
                                     {"action_type", AnalysisMediation::ToActionID(action)},
                                 });
}

void GameController::SendPropAction(GameAction action, bool isAd) {
    SendLevelEvent("item_action", {
                                      {"action_type", AnalysisMediation::ToActionID(action)},
                                      {"use_time", OneDecimal(Attempt().RoundTime())},
                                      {"move_num", Attempt().Step},
                                      {"level_restart_num", Record().RestartNum()},
                                      {"level_start_num", Record().StartNum()},
                                      {"is_free", IsFree(isAd)},
                                  });
}

void GameController::SendAllColorFinish() {
    // Interstitials begin with level 5, one level before CanPlayInter says so.
    const bool isAd = LevelIndex() == 5 || AdManager::CanPlayInter();
    // The event has no parameters of its own, and is_ad goes in as leading because it has to stand
    // before activity_id.
    SendLevelEvent("all_color_finish", {}, {{"is_ad", isAd ? "true" : "false"}});
}

}  // namespace Quillmere::Scripts::Logic
