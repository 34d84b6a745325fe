/*
 * Plays the game from outside by looking at its state, tapping points on the screen and waiting
 * for it to settle. Choosing a level runs through Jump, which enters the game scene if needed and
 * waits for the new board; BeginWith first puts its own board into a copy of the level set. Moves
 * are pairs of taps that wait for the flight to end, and Solve repeats them along the solver's
 * path. The waits read GameController::Instance, so moving and solving need a level already on
 * screen.
 */
#include "Player.h"

#include "Engine/Assets/Assets.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Data/Models/Level/LevelText.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "Scripts/Logic/GameMain/Solver/Search.h"
#include "drive/Home.h"

namespace Testing {

using namespace Quillmere::Scripts;

namespace {

// Needs an existing controller. A move that still waits for its lift is asked about separately, as
// the operation count alone does not settle it.
bool IsStill() {
    const GameController& game = *GameController::Instance;
    return game.OperationCount == 0 && game.CurrentState() != GameState::Executing && !game.HasWaitingMove();
}

// The controller is checked first, because IsStill dereferences it. IsWon is needed as well as the
// state, which turns to Victory only some time after the board is won.
bool IsPlayable() {
    const GameController* game = GameController::Instance.Get();
    if (!game || game->CurrentState() != GameState::Waiting || game->IsCovering() || game->IsUncovering()) return false;
    if (game->NextTrigger || game->RestartTrigger || game->IsWon()) return false;
    return IsStill() && !UIManager::Instance().PanelAny();
}

// The first of these that can be reached. Where a guide blocks one, a later one is what it points at.
const Drive::State::Button* FindWayOn(const Drive::State& state) {
    // The order is a priority: each ending is looked for among all buttons before the next is
    // tried, so a close button wins over a play button wherever it is listed. The result points
    // into the given state, which must outlive it.
    for (const char* ending : {"/close", "/GameSettingAni/mask", "/playButton", "/nextButton", "/homeButton",
                               Drive::Home::Play, Drive::Home::Bubble}) {
        for (const Drive::State::Button& button : state.buttons) {
            if (button.path.ends_with(ending)) return &button;
        }
    }
    // While an advertisement is up, any button will do, and the last one is taken; without one the
    // caller has to wait.
    return state.ad && !state.buttons.empty() ? &state.buttons.back() : nullptr;
}

}  // namespace

void Player::Begin() {
    Click("content_container/button");
    WaitUntilPlayable();
}

void Player::Jump(void (*to)(int), int number) {
    if (!GameController::Instance) Begin();
    to(number);
    // The old board may still be playable right after the jump, so waiting only for a playable
    // level could return before the new one is built.
    WaitUntil([] { return GameController::Instance->CurrentState() == GameState::StartLevel; }, "the next board");
    WaitUntilPlayable();
}

void Player::BeginAt(int number) {
    Jump(GameController::DebugTo, number);
}

void Player::BeginAtSpecial(int number) {
    Jump(GameController::DebugToSpecial, number);
}

void Player::BeginWith(std::string_view board, int number, bool hide) {
    if (!GameController::Instance) Begin();
    using Data::Collections::Assets::LevelAssets;
    // Copies the loaded set, so that the replaced level does not change the asset itself. A level
    // number outside the set makes the access below throw.
    auto levels = std::make_shared<LevelAssets>(*Engine::Assets::Load<LevelAssets>("levels/LevelSet"));
    auto& level = levels->normalLevels.at(number - 1) = Data::Models::Level::LevelText::ParseBoard(board);
    // The assignment above replaced the whole level, so its number and covering have to be set
    // again afterwards.
    level.levelIndex = number;
    level.isHideLevel = hide;
    Data::Collections::LevelSettings::LoadLevelAssets(levels);
    BeginAt(number);
}

void Player::WaitUntilPlayable() {
    // A restarted level is playable for a moment before its banner comes.
    do {
        WaitUntil(IsPlayable, "a playable level");
        Wait(0.25);
    } while (!IsPlayable());
}

void Player::GoOn() {
    constexpr double Step = 0.25;
    // Ends after two calm looks in a row, a quarter of a second apart. Any button to press, or a
    // level not yet playable, sets the count back to zero, so a late panel is still caught.
    for (int calm = 0, step = 0; calm < 2; ++step, Wait(Step)) {
        const Drive::State state = Look();
        if (step * Step > 3 * Patience) throw std::runtime_error("No way on from " + state.ToJson().dump());
        const Drive::State::Button* button = FindWayOn(state);
        // The restart button must be in reach too, since a playable controller may still be
        // covered by a guide or mask.
        calm = !button && IsPlayable() && state.FindButton("restartGroup/restart") ? calm + 1 : 0;
        if (button) Tap(button->point);
    }
}

void Player::TapBolt(int bolt) {
    Tap(Level().bolts.at(bolt).point);
}

void Player::MoveNuts(int from, int to) {
    TapBolt(from);
    TapBolt(to);
    // A refused move also leaves the board still, so returning from here does not prove that the
    // nuts moved.
    WaitUntil(IsStill, "the end of a move");
}

void Player::Solve() {
    // The first level's guide takes no other move.
    if (Level().number == 1 && Level().mode == "Classic") return MoveNuts(1, 0);

    namespace Solver = Logic::GameMain::Solver;
    const auto board = [] { return Solver::SolverState::Of(GameController::Instance->GetSituationLevel()); };
    const Solver::SolverPath path = Solver::Solve(board()).path;
    // A board that is already solved still has its own state in the path, so an empty path means
    // that no solution was found.
    if (path.empty()) throw std::runtime_error("There is no solution for " + Board());

    for (const Solver::SolverTransition& step : path) {
        // Covered nuts stay behind where the solver moves a whole run, and need the move again.
        for (int tries = 0; board().CalcHash() != step.doneSolverState.CalcHash(); ++tries) {
            // Each accepted try moves at least one nut, so a run needs no more tries than a bolt
            // has slots. With "bbaa" covered, the first try moves one a and the second the other.
            // The path's opening state already matches and needs none.
            if (tries == GameController::MaxSize) throw std::runtime_error("A move was refused on " + Board());
            MoveNuts(step.move.fromBottleIndex, step.move.toBottleIndex);
        }
    }
}

// Gives the real colours of covered nuts too, and leaves out the size that BeginWith expects in
// front.
std::string Player::Board() const {
    std::string board;
    for (const auto& bolt : Level().bolts) board += (board.empty() ? "" : " ") + bolt.slots;
    return board;
}

}  // namespace Testing
