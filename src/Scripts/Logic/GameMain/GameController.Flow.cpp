// From level to level: winning, going on, restarting, quitting, and the debug jumps.
#include "Scripts/Logic/GameMain/GameController.h"

#include "Engine/Core/Wait.h"
#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/AnalysisConfig.h"
#include "Scripts/Logic/Analysis/AnalysisManager.h"
#include "Scripts/Logic/Analysis/AnalysisMediation.h"

namespace Quillmere::Scripts::Logic {
namespace {

namespace LevelSettings = Data::Collections::LevelSettings;

constexpr double BannerDelay = 0.5;
constexpr double ButtonDelay = 0.2;
// Winning the classic level of that number asks for a rating.
constexpr int RatingLevel = 4;

void AdvanceNormalLevel() {
    LevelSettings::SetCurrentNormalLevel(LevelSettings::CurrentNormalLevel() + 1);
}

// A jump ahead pays the star of each level that it skips.
void CheckJump(int toLevel) {
    // With the highest level at 6, a jump to 9 pays 3 stars. A jump back, or to the same level,
    // gives zero or less and pays nothing.
    const int skipped = toLevel - LevelSettings::MaxNormalLevel();
    if (skipped > 0) Data::Collections::PropSettings::GetLevelStar(skipped, "debug", "debug", false, true);
}

}  // namespace

Task<> GameController::PlayVictory() {
    // Taken once, before any wait, so that both waits belong to the board that was won.
    const CancellationToken board = _board.Token();
    // Lets the running operations finish, so that the figures sent below are final.
    co_await WaitUntil([this] { return OperationCount == 0; }, board);

    // The round is paused and the counts are raised before SendGameWin, which reads them.
    AnalysisMediation::OneRoundInfo().PauseRound();
    AnalysisMediation::OneLevelInfo().LevelVictory();
    ++AnalysisMediation::GameActiveInfo().PassLevel;
    // Counts wins without a restart. ClickRestart sets it back to 0, which makes it a streak.
    if (AnalysisMediation::OneLevelInfo().RestartNum() == 0) ++AnalysisMediation::GameActiveInfo().WinLevel;
    SendGameWin();
    CancelSelection();
    CloseBoltGuide(false);
    GameEventHandler::Instance().PostEvent(EventID::OnLevelVictory);

    co_await Delay(BannerDelay, board);
    UIManager::Instance().PushPanel(PanelType::VictoryBanner);
}

void GameController::OnVictoryUpdate() {
    LevelSettings::UpdateFirstPassed(_levelMode, _levelIndex);
    // game_win reads this sign, so that event has to be out before it is cleared.
    AnalysisMediation::WinInitializationSign = false;

    auto& wins = Data::GameArchives::GetConfig<Data::GameConfigs::AnalysisConfig>();
    // A special win ends here: it neither raises the highest classic level nor asks for a rating.
    if (_levelMode == LevelMode::Special) {
        LogUtils::GameLog("add cumulate special level");
        return wins.AddCumulateSpecial();
    }
    LogUtils::GameLog("add cumulate classic level");
    wins.AddCumulateLevel();
    LevelSettings::TryAddMaxNormalLevel();
    if (_levelIndex == RatingLevel) UIManager::Instance().PushPanel(PanelType::ScoreGuide);
}

void GameController::RestoreMode() {
    if (_levelMode != LevelMode::Special) return;
    ArriveSpecial = false;
    _levelMode = LevelMode::Classic;
}

void GameController::ToNext() {
    AdvanceNormalLevel();
    UIManager::Instance().Pop();
    RestoreMode();
    NextTrigger = true;
}

void GameController::ToSpecial() {
    // The normal level is not advanced here. That waits for ToNext or ClickSpecialQuit, so the
    // detour does not count twice.
    UIManager::Instance().Pop();
    ArriveSpecial = true;
    NextTrigger = true;
}

Task<> GameController::ClickSpecialQuit() {
    // Swallows repeated clicks during the delay and the ad, and makes ClickRestart ignore its
    // button as well.
    if (std::exchange(_quittingSpecial, true)) co_return;
    AudioManager::Instance().PlayButtonClick();
    co_await Delay(ButtonDelay, DestroyToken());
    UIManager::Instance().Pop();
    AnalysisManager::SendNormalEvent("special_quit_click",
                                     {{"result", "ok"}, {"is_ad", AdManager::CanPlayInter() ? "true" : "false"}});
    // Runs as the callback of InterstitialTrigger, so the mode and level stay as they are until
    // then.
    const auto leave = [this] {
        RestoreMode();
        AdvanceNormalLevel();
        NextTrigger = true;
    };
    AdManager::InterstitialTrigger("special_quit", {this, leave});
}

void GameController::ClickRestart() {
    if (IsWon()) return LogUtils::PropLog("已经进入胜利判断逻辑，无法重开n");
    if (_quittingSpecial) return;
    // Asked once, so that both events agree on is_free.
    const bool isAd = AdManager::CanPlayInter();
    SendPropClick(GameAction::Restart, isAd);
    SendPropAction(GameAction::Restart, isAd);
    AnalysisMediation::GameActiveInfo().WinLevel = 0;
    AdManager::InterstitialTrigger("restart", {this, [this] { RestartTrigger = true; }});
}

void GameController::DebugVictory() {
    if (Instance) Instance->VictoryTrigger = true;
}

void GameController::DebugNext() {
    if (Instance) DebugTo(LevelIndex() + 1);
}

void GameController::DebugLast() {
    // From level 1 this asks for 0, which DebugTo refuses.
    if (Instance) DebugTo(LevelIndex() - 1);
}

void GameController::DebugTo(int level) {
    if (!Instance || level < 1) return;
    // Comes before the level is set, since it compares against the highest level reached so far.
    // Levels count from 1 here and from 0 in the settings: DebugTo(5) stores 4.
    CheckJump(level - 1);
    LevelSettings::DebugTo(level - 1);
    RestoreMode();
    Instance->NextTrigger = true;
}

void GameController::DebugToSpecial(int level) {
    if (!Instance) return;
    // Zero and negative numbers become the first special level, where DebugTo would ignore them.
    LevelSettings::DebugToSpecial(std::max(level, 1) - 1);
    ArriveSpecial = true;
    Instance->NextTrigger = true;
}

}  // namespace Quillmere::Scripts::Logic
