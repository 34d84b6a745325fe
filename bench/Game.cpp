// The speed and memory that the game is held to, measured on the whole real application at 540x960, offscreen, with
// every frame drawn to completion. `bench/run` adds the figures that only the game's own program can give, and sets
// each against its target.
//
//     bench-Game prepare DIR    a player with stars who lacks one item of the last diorama
//     bench-Game play DIR       plays from a launch on that folder, and prints one figure a line: NAME VALUE [WHAT]
//     bench-Game load DIR       only loads the home screen on it, for a profiler
//
// A frame counts as covered while the transition mask or a full-screen ad hides the game, at its start or its end.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include <fmt/format.h>
#include <sys/resource.h>

#include "Engine/Core/Foreground.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SyncContext.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Logic/GameEntity/BoltEntity.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "Scripts/Logic/GameMain/Solver/Search.h"
#include "Scripts/Logic/SceneModel/HomeSceneLoader.h"
#include "Scripts/UI/TransferMask.h"
#include "drive/Home.h"

namespace {

using namespace Engine;
using Drive::Driver;
using Quillmere::Scripts::GameController;
using Quillmere::Scripts::Logic::Selection;
using Quillmere::Scripts::Logic::SceneModel::HomeSceneLoader;
using Quillmere::Scripts::UI::TransferMask;
namespace Home = Drive::Home;
namespace SceneModelSettings = Quillmere::Scripts::Data::Collections::SceneModelSettings;
namespace Solver = Quillmere::Scripts::Logic::GameMain::Solver;

constexpr int Dioramas = 10;
constexpr int LargestLevel = 200;
// The host's pacing: a frame that is done early waits for its turn.
constexpr double PacedMilliseconds = 1000.0 / 60;

void Print(std::string_view name, double value, std::string_view what = {}) {
    fmt::print("{} {:.4g}{}{}\n", name, value, what.empty() ? "" : " ", what);
    std::fflush(stdout);
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(std::ceil(share * values.size())) - 1);
}

HomeSceneLoader* Row() {
    return GameObject::FindOfType<HomeSceneLoader>();
}

bool IsPlayable() {
    using Quillmere::Scripts::GameState;
    const GameController* level = GameController::Instance.Get();
    return level && level->CurrentState() == GameState::Waiting && !level->IsCovering() && !level->IsUncovering() &&
           level->OperationCount == 0 && !level->HasWaitingMove();
}

bool HomeIsLaunched() {
    const HomeSceneLoader* row = Row();
    return row && row->ActiveIndex() > 0;
}

// Plays with every frame drawn and timed, and keeps the worst.
class Play {
public:
    explicit Play(Driver& game) : _game(game) {}

    struct Worst {
        double milliseconds = 0;
        std::string what;
    };
    const Worst& WorstShown() const { return _worstShown; }
    const Worst& WorstCovered() const { return _worstCovered; }

    // What the frames from now on belong to.
    void Doing(std::string what) { _doing = std::move(what); }

    double LastFrame() const { return _last; }

    double Frame() {
        Watch();
        const bool coveredBefore = IsCovered();
        const double milliseconds = _game.Measure(1).medianMilliseconds;
        Watch();
        Worst& worst = coveredBefore || IsCovered() ? _worstCovered : _worstShown;
        if (milliseconds > worst.milliseconds) worst = {milliseconds, _doing};
        return _last = milliseconds;
    }

    std::vector<double> Frames(int count) {
        std::vector<double> times(count);
        for (double& time : times) time = Frame();
        return times;
    }

    void Run(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) Frame();
    }

    void Until(const std::function<bool()>& condition, std::string_view what, double limitSeconds = 30) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > limitSeconds * 60) {
                throw std::runtime_error(fmt::format("Waited in vain for {}: {}", what, _game.Look().ToJson().dump()));
            }
            CloseAd();
            Frame();
        }
    }

    void Tap(Vec2 point) {
        Input::FeedPress(0, _game.GetDisplay().ToScreen(point));
        Frame();
        Input::FeedRelease(0, _game.GetDisplay().ToScreen(point));
        Frame();
    }

    // Once a tap would reach it and it stands still.
    void Click(std::string_view name) {
        std::optional<Vec2> point;
        Until(
            [&] {
                const Drive::State state = _game.Look();
                const auto* button = state.FindButton(name);
                const auto before = std::exchange(point, button ? std::optional(button->point) : std::nullopt);
                return before && point && glm::distance(*before, *point) < 2;
            },
            name);
        Tap(*point);
    }

    // A placeholder ad can be closed after a while; a rewarded one pays after a longer one.
    void CloseAd() {
        const Drive::State state = _game.Look();
        if (!state.ad) return;
        for (const auto& button : state.buttons) {
            if (button.path.ends_with("close") || button.path.ends_with("Close")) return Tap(button.point);
        }
    }

private:
    bool IsCovered() const { return _maskCovers || Foreground::CoveredBy().has_value(); }

    void Watch() {
        TransferMask* mask = GameObject::FindOfType<TransferMask>(Search::IncludeInactive);
        if (mask == _mask.Get()) return;
        _mask = mask;
        _connections.clear();
        if (!mask) return;
        _connections.push_back(mask->OnTransferInEnd.Connect([this] { _maskCovers = true; }));
        _connections.push_back(mask->OnTransferOutStart.Connect([this] { _maskCovers = false; }));
    }

    Driver& _game;
    std::string _doing = "the launch";
    Worst _worstShown, _worstCovered;
    Ref<TransferMask> _mask;
    std::vector<Connection> _connections;
    bool _maskCovers = false;
    double _last = 0;
};

// From the frame that builds the home scene to the one that first shows its diorama, at the host's pace.
void LoadHome(Play& play, std::string_view name, std::string_view what) {
    const auto isHome = [] { return SceneManager::ActiveScene() == "GameHome"; };
    // Another scene comes first, as the level does.
    play.Until([&] { return !isHome(); }, "another scene");
    double milliseconds = 0, longest = 0;
    int frames = 0;
    play.Until(
        [&] {
            if (!isHome()) return false;
            const double frame = play.LastFrame();
            milliseconds += std::max(frame, PacedMilliseconds);
            longest = std::max(longest, frame);
            ++frames;
            return HomeIsLaunched();
        },
        "the home screen's launch");
    Print(name, milliseconds / 1000, fmt::format("{}: {} frames, the longest {:.0f} ms", what, frames, longest));
}

void ShowDiorama(Play& play, int position) {
    while (Row()->ActiveIndex() != position) {
        play.Click(Row()->ActiveIndex() < position ? Home::Right : Home::Left);
        play.Until([] { return !SceneModelSettings::SceneLock(); }, "the home lock");
    }
    play.Run(2);
}

void PlayBoard(Play& play, Driver& game) {
    GameController& level = *GameController::Instance;
    const auto board = [&] { return Solver::SolverState::Of(level.GetSituationLevel()); };
    for (const Solver::SolverTransition& step : Solver::Solve(board()).path) {
        // Covered nuts stay behind where the solver moves a whole run, and need the move again.
        for (int tries = 0; board().CalcHash() != step.doneSolverState.CalcHash(); ++tries) {
            if (tries == GameController::MaxSize) throw std::runtime_error("A move was refused.");
            for (const int bolt : {step.move.fromBottleIndex, step.move.toBottleIndex}) {
                play.Tap(game.Look().level.value().bolts.at(bolt).point);
            }
            play.Until([&] { return level.OperationCount == 0 && !level.HasWaitingMove(); }, "a move's end");
        }
    }
}

// A nut goes to and fro between the two empty bolts, spinning and throwing sparks.
std::vector<double> MoveToAndFro(Play& play, int frames) {
    GameController& level = *GameController::Instance;
    std::vector<double> times;
    for (int from = 0, to = 12; std::ssize(times) < frames; from = to, to = to == 12 ? 13 : 12) {
        for (const int bolt : {from, to}) level.OnSelect(Selection(*level.Bolts()[bolt]));
        for (const double time : play.Frames(42)) times.push_back(time);
    }
    return times;
}

// Of all the process's threads, the rasteriser's included.
double CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](timeval time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

// The 99th percentile of their wall-clock times, and the mean of their processor time.
void PrintFrames(Play& play, std::string_view name, int count) {
    const double cpuBefore = CpuMilliseconds();
    const std::vector<double> times = play.Frames(count);
    Print(fmt::format("{}_p99_ms", name), Percentile(times, 0.99));
    Print(fmt::format("{}_cpu_ms", name), (CpuMilliseconds() - cpuBefore) / count);
}

long PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) / 1024;
    }
    return 0;
}

void Prepare(const Path& folder) {
    Driver game({.dataFolder = folder});
    Home::Install(game, {.diorama = Dioramas, .built = Home::Progress::AllButLast, .stars = 100});
    Home::WaitUntilIdle(game);
    game.Quit();
}

void LoadOnly(const Path& folder) {
    Driver game({.dataFolder = folder});
    Play play(game);
    LoadHome(play, "home_load_s", "at launch");
    game.Quit();
}

void PlayAll(const Path& folder) {
    Driver game({.dataFolder = folder});
    Play play(game);

    LoadHome(play, "home_load_s", "at launch");
    play.Doing("the home screen's entry");
    play.Until([] { return !SceneModelSettings::SceneLock(); }, "the home lock");
    play.Run(2);

    play.Doing("the last purchase and its celebration");
    play.Click(Home::Bubble);
    play.Until([] { return SceneModelSettings::GetFirstUnCompleteSceneID() == -1; }, "the last purchase");
    play.Run(1);
    play.Until([] { return !SceneModelSettings::SceneLock(); }, "the celebration's end");
    play.Run(1);

    play.Doing("the settings panel");
    play.Click("setting");
    play.Run(1);
    play.Click("close");
    play.Run(1);

    for (int position = 1; position <= Dioramas; ++position) {
        play.Doing(fmt::format("moving to diorama {}", position));
        ShowDiorama(play, position);
        play.Doing(fmt::format("diorama {}", position));
        PrintFrames(play, fmt::format("home.{}", position), 300);
    }
    play.Doing("moving along the row");
    std::vector<double> blend;
    for (int position = Dioramas; position > 1; --position) {
        Row()->LastScene();
        for (int frame = 0; frame < 40; ++frame) blend.push_back(play.Frame());
    }
    Print("home.blend_p99_ms", Percentile(blend, 0.99));
    ShowDiorama(play, Dioramas);

    play.Doing("going to a level");
    play.Click(Home::Play);
    play.Until(IsPlayable, "a playable level");
    play.Run(1);
    play.Doing("a level, to its victory");
    PlayBoard(play, game);
    play.Click("nextButton");
    play.Doing("the next level's entry");
    play.Until(IsPlayable, "the next level");
    play.Run(1);

    play.Doing("the largest board");
    GameController::DebugTo(LargestLevel);
    play.Run(1);
    play.Until(IsPlayable, "the largest board");
    play.Click("addBolt");
    play.Run(2);
    PrintFrames(play, "level.still", 600);
    const double cpuBefore = CpuMilliseconds();
    const std::vector<double> moving = MoveToAndFro(play, 1200);
    Print("level.moving_p99_ms", Percentile(moving, 0.99));
    Print("level.moving_cpu_ms", (CpuMilliseconds() - cpuBefore) / std::ssize(moving));
    play.Run(1);

    play.Doing("going home from a level");
    play.Click("setting");
    play.Click("content/home");
    LoadHome(play, "home_return_s", "from a level");
    play.Doing("the home screen's entry");
    play.Run(3);

    Print("worst_frame_ms", play.WorstShown().milliseconds, play.WorstShown().what);
    Print("worst_covered_frame_ms", play.WorstCovered().milliseconds, play.WorstCovered().what);
    Print("peak_resident_mb", static_cast<double>(PeakResidentMegabytes()));
    game.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string_view, void (*)(const Path&)> modes{
        {"prepare", Prepare}, {"play", PlayAll}, {"load", LoadOnly}};
    if (argc != 3 || !modes.contains(argv[1])) {
        fmt::print(stderr, "Usage: {} prepare|play|load DIR\n", argv[0]);
        return 2;
    }
    Engine::SyncContext::AdoptMainThread();
    Engine::Log::SetPrinting(false);
    try {
        modes.at(argv[1])(argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
