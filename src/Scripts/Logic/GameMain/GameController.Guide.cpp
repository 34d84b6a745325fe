// A level's entry, the guides of the first two levels, and the reminder to add a bolt.
#include "Scripts/Logic/GameMain/GameController.h"

#include <algorithm>

#include "Engine/Core/Wait.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Architecture/Timer/Timer.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/GuideSettings.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Logic/GameEntity/BoltEntity.h"
#include "Scripts/UI/Hud/GameMainUI.h"
#include "Scripts/UI/Panels/StartBannerView.h"
#include "Scripts/Util/LocaleUtil.h"

namespace Quillmere::Scripts::Logic {
namespace {

namespace GuideSettings = Data::Collections::GuideSettings;
namespace LevelSettings = Data::Collections::LevelSettings;

// The reminder comes after that many idle seconds, from that level index on, and at most that often.
constexpr float ReminderIdleSeconds = 4;
// Level indexes count from 0, so index 4 is still refused and index 5 is the first let through.
constexpr int ReminderFirstLevel = 5;
// Counts 0 and 1 let a reminder through, and 2 refuses it. The count is kept in GuideSettings, so
// a new board does not clear it.
constexpr int ReminderLimit = 2;

// A key without a text gives an empty string, so a missing translation blanks the guide instead of
// throwing.
std::string GuideText(std::string_view key) {
    return LocaleUtil::GetLocalText(key).value_or("");
}

}  // namespace

// BuildLevel calls this last, after ResetUI, so the HUD stays hidden until DoUIEnter shows it.
// ResumeLevel leaves it out, and a resumed board therefore has no entry.
void GameController::PreEnter() {
    mainUI->Hide();
    HideGuideHand();
    for (const Ref<Bolt>& bolt : _boltEntities) bolt->PreEnter();
}

// The three parts run side by side, each after its own delay from `tunings`. OnLevelStart is
// posted when the slowest has ended, and Start has tied that event to ChangeGuideContent.
Task<> GameController::DoEnter() {
    // The token is taken once, up front. EndBoard puts a new source into `_board`, so reading it
    // again after a wait could give the token of the next board.
    const CancellationToken board = _board.Token();
    co_await WhenAll(std::vector{DoUIEnter(board), DoBannerEnter(board), DoBoltEnter(board)});
    // Bolt entries are given no token and can run to their end on a board that is already gone.
    // Without this check the old entry would announce the start of the new level.
    board.ThrowIfCancelled();
    GameEventHandler::Instance().PostEvent(EventID::OnLevelStart);
}

Task<> GameController::DoUIEnter(CancellationToken board) {
    co_await Delay(tunings.uiEnterDelay, board);
    mainUI->Show();
    mainUI->RebindAnimator();
}

Task<> GameController::DoBannerEnter(CancellationToken board) {
    co_await Delay(tunings.bannerEnterDelay, board);
    // The panel's callback may outlast this coroutine when the board is cancelled, so the two
    // share ownership of the flag.
    const auto ended = std::make_shared<bool>(false);
    UIManager::Instance().PushPanel(PanelType::StartBanner, false, [ended](BasePanel& panel) {
        // The cast is to a reference, so a panel of another type throws std::bad_cast here.
        auto& banner = dynamic_cast<UI::StartBannerView&>(panel);
        banner.Init(LevelIndex(), LevelMode());
        banner.EnterAnim([ended] { *ended = true; });
    });
    co_await WaitUntil([ended] { return *ended; }, board);
}

Task<> GameController::DoBoltEnter(CancellationToken board) {
    co_await Delay(tunings.boltEnterDelay, board);
    std::vector<Task<>> entries;
    // The entries are gathered first and awaited together, so one bolt does not wait for the one
    // before it to finish.
    for (const Ref<Bolt>& bolt : _boltEntities) entries.push_back(bolt->Enter());
    co_await WhenAll(std::move(entries));
}

// Reached through OnLevelStart after a full entry, and called directly by ResumeLevel, which posts
// no such event.
Task<> GameController::ChangeGuideContent() {
    // The level and the guide step are read after this wait. If the board ends first, the wait is
    // cancelled and no old guide is put on the new board.
    co_await NextFrame(_board.Token());
    switch (LevelSettings::CurrentNormalLevel()) {
        case 0:
            LogUtils::GameLog("更新第0关引导文本");
            // A restarted level can be played during its entry.
            if (_guideStep > 0) break;
            mainUI->ShowGuideText(GuideText("Level_Guide_Text_1_A"));
            // The hand points at index 1 because OnGuideSelect accepts that bolt first. With fewer
            // than two bolts, at() throws.
            ShowGuideHand(_boltEntities.at(1)->GuidePos());
            break;
        case 1:
            LogUtils::GameLog("更新第1关引导文本");
            mainUI->ShowGuideText(GuideText("Level_Guide_Text_2"));
            HideGuideHand();
            break;
        default:
            LogUtils::GameLog("关闭引导文本");
            mainUI->HideGuideText();
            HideGuideHand();
    }
}

// The first level takes just two taps: the second bolt, then the first.
void GameController::OnGuideSelect(Selection<Bolt> selection) {
    Bolt& firstBolt = *_boltEntities.at(0);
    const Bolt& secondBolt = *_boltEntities.at(1);
    // Bolts are compared by address. A tap that fits neither step is ignored, so the player cannot
    // put the held bolt down again by tapping it.
    if (_guideStep == 0 && &selection.Target() == &secondBolt) {
        selection.Activate(false);
        _lastSelection = selection;
        mainUI->ShowGuideText(GuideText("Level_Guide_Text_1_B"));
        ShowGuideHand(firstBolt.GuidePos());
        // ChangeGuideContent reads this step, so that a guide arriving late does not go back to
        // the first text.
        _guideStep = 1;
    } else if (_guideStep == 1 && _lastSelection && &selection.Target() == &firstBolt) {
        // The move empties `_lastSelection`. The step stays at 1, so it is the empty selection
        // that makes a further tap on this bolt do nothing.
        MoveSelectionTo(firstBolt);
        HideGuideHand();
    }
}

// OnSelect calls this after a change of selection. With bolt B held among A, B and C, A and C get
// B's top color and B's own guide is closed. With nothing held, all three are closed.
void GameController::RefreshGuideContent() {
    if (LevelSettings::CurrentNormalLevel() != 1) return;
    const Bolt* held = _lastSelection ? &_lastSelection->Target() : nullptr;
    for (const Ref<Bolt>& bolt : _boltEntities) {
        if (held && bolt.Get() != held) {
            bolt->RefreshGuideContent(held->TopColor());
        } else {
            bolt->CloseGuideContent();
        }
    }
}

void GameController::ShowGuideHand(Vec3 worldPos) {
    // One hand is made on first need and then only moved, so the second step of the guide reuses
    // it.
    if (!_guideHand) _guideHand = LoadManager::Instantiate(LoadAddress::Entity, "GuideHand");
    _guideHand->transform.SetPosition({worldPos.x, worldPos.y, 0});
}

void GameController::HideGuideHand() {
    // The member is emptied as the hand is handed over, so the next ShowGuideHand makes a new one
    // and never moves a released object.
    LoadManager::ReleaseGO(std::exchange(_guideHand, nullptr));
}

// Runs on the click timer's OnTime, with the idle time so far.
void GameController::ShowMoreBoltGuide(float time) {
    if (time < ReminderIdleSeconds) return;
    const int shown = GuideSettings::MoreBoltGuideCount();
    LogUtils::GuideLog(fmt::format("more bolt guide count is {}", shown));
    // The timer stops before the conditions are looked at, so a refused reminder is not tried
    // again on each tick. CloseBoltGuide gets it going again.
    _clickTimer->Pause();

    const bool anyEmpty = std::ranges::any_of(_boltEntities, [](const Ref<Bolt>& bolt) { return bolt->IsEmpty(); });
    if (LevelSettings::CurrentNormalLevel() < ReminderFirstLevel || shown >= ReminderLimit ||
        Data::Collections::PropSettings::AddBoltLimit <= 0 || anyEmpty) {
        return;
    }
    GameEventHandler::Instance().PostEvent(EventID::ShowMoreBoltGuide);
    // Counted only once the event is posted, so a refusal uses up none of the reminders.
    GuideSettings::AddMoreBoltGuideCount();
}

// InputCheck passes true, so that idle time is counted afresh from the tap. With false the timer
// is reset and not started.
void GameController::CloseBoltGuide(bool restart) {
    _clickTimer->Reset();
    GameEventHandler::Instance().PostEvent(EventID::HideMoreBoltGuide);
    if (restart) _clickTimer->Start();
}

}  // namespace Quillmere::Scripts::Logic
