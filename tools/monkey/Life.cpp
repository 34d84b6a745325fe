// One life of the game: the steps that the supervisor gave it, and the checks that one process can make.
#include <algorithm>
#include <csignal>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <random>

#include <fmt/format.h>
#include <unistd.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Foreground.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/MainLoop.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Data/GameConfigs/AnalysisConfig.h"
#include "Scripts/Data/Models/Level/LevelText.h"
#include "Scripts/Data/Models/Scene/SceneModelData.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "Scripts/Logic/GameMain/Solver/Search.h"
#include "drive/Driver.h"
#include "drive/Home.h"
#include "monkey/Monkey.h"

namespace Monkey {
namespace {

using namespace Engine;
using namespace Quillmere::Scripts;
namespace LevelSettings = Data::Collections::LevelSettings;
namespace PropSettings = Data::Collections::PropSettings;
namespace SceneModelSettings = Data::Collections::SceneModelSettings;
using Logic::GameController;

// A broken invariant. The message says what, the supervisor adds where.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One stream of numbers for each step, so that a life's boundaries do not change what its steps do.
std::uint64_t Mix(std::uint64_t seed, std::uint64_t value) {
    // Neighbouring steps would otherwise give neighbouring seeds; the shifts and multiplications
    // spread a small difference over the whole number. Overflow simply wraps, as it does for
    // unsigned numbers.
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ULL + value + 0x632BE59BD9B4E019ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The chance behind one step or one other purpose. Every draw moves the engine on, so adding,
// dropping or reordering a draw changes what follows in the same step, while the next step starts
// from its own seed. The standard library's real distribution may differ between implementations,
// so a seed repeats a run only with the same library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}
    // A bound of zero or less gives 0 rather than a division by zero. That 0 is no valid index
    // into an empty list, so callers test for one first.
    int Below(int bound) { return bound <= 0 ? 0 : static_cast<int>(_engine() % static_cast<std::uint64_t>(bound)); }
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(_engine); }
    bool Chance(double share) { return Between(0, 1) < share; }

private:
    std::mt19937_64 _engine;
};

// Window shapes from a tall phone to a tablet, and a landscape one that the game shows between bars.
constexpr WindowSize Shapes[] = {{540, 960}, {420, 980}, {450, 1000}, {720, 960}, {600, 800}, {1024, 768}, {360, 640}};

// Reads what the checks need, as far as the game has loaded it. The two flags tell how far that
// is: without `configs` the numbers may be filled in only in part, and without `dioramas` nothing
// is known of what has been built.
Snapshot Observe() {
    Snapshot snapshot;
    snapshot.frame = Time::FrameCount();
    snapshot.background = Foreground::IsInBackground();
    try {
        snapshot.stars = PropSettings::LevelStarAmount();
        snapshot.hint = PropSettings::HintAmount();
        snapshot.bolt = PropSettings::AddBoltAmount();
        snapshot.undo = PropSettings::UndoAmount();
        snapshot.wins = Data::GameArchives::GetConfig<Data::GameConfigs::AnalysisConfig>().GetCumulate();
        snapshot.maxLevel = LevelSettings::MaxNormalLevel();
        // Set last, so that an exception from any of the reads above leaves it false.
        snapshot.configs = true;
    } catch (const std::exception&) {
        // Not registered yet.
        return snapshot;
    }
    if (SceneModelSettings::SceneCount() == 0) return snapshot;
    snapshot.dioramas = true;
    for (const auto& diorama : SceneModelSettings::GetSceneModelsData()) {
        int built = 0;
        for (const auto& item : diorama->itemModels) {
            // Only normal items that are unlocked count as built. Their prices add up to the stars
            // spent, which the ledger needs.
            if (item.type == SceneItemType::Normal && item.State == SceneItemState::Unlock) {
                ++built;
                snapshot.builtValue += item.stars;
            }
        }
        snapshot.built.push_back(built);
    }
    return snapshot;
}

// The lines that one outbox file gains, across its rotation.
class OutboxTail {
public:
    OutboxTail(const Path& folder, const std::string& name)
        : _file(folder / "outbox" / (name + ".jsonl")), _rotated(folder / "outbox" / (name + ".1.jsonl")) {
        // Reading starts at the present end of the file, so what earlier lives wrote is not
        // counted again.
        _offset = Size(_file);
    }

    std::vector<Json> Read() {
        std::vector<Json> records;
        // A file shorter than the offset has been rotated. With an offset of 900 and a size of
        // 200, the old file is read on from 900 under its new name, and then the new one from 0.
        if (Size(_file) < _offset) {
            ReadFrom(_rotated, _offset, records);
            _offset = 0;
        }
        ReadFrom(_file, _offset, records);
        return records;
    }

private:
    static std::uintmax_t Size(const Path& file) {
        std::error_code ignored;
        const auto size = std::filesystem::file_size(file, ignored);
        // A file that does not exist yet counts as empty instead of raising an error.
        return ignored ? 0 : size;
    }

    // Whole lines only: the writer may be inside one.
    static void ReadFrom(const Path& file, std::uintmax_t& offset, std::vector<Json>& records) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return;
        in.seekg(static_cast<std::streamoff>(offset));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t begin = 0;
        for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1) {
            // Parsing without exceptions turns a malformed line into a discarded value, which is
            // no object and so is skipped by CountEvents.
            records.push_back(Json::parse(text.substr(begin, end - begin), nullptr, false));
        }
        // `begin` now stands just behind the last line break. If 50 characters were read and the
        // last break is at index 40, the offset grows by 41 and the other 9 are read again next
        // time.
        offset += begin;
    }

    Path _file, _rotated;
    std::uintmax_t _offset = 0;
};

bool EndsWith(const Drive::State::Button& button, std::string_view ending) {
    return button.path.ends_with(ending);
}

// Gives the first match in the order of the list, even if there are more. The pointer leads into
// `state` and is good only as long as that lives.
const Drive::State::Button* FindEnding(const Drive::State& state, std::string_view ending) {
    for (const auto& button : state.buttons) {
        if (EndsWith(button, ending)) return &button;
    }
    return nullptr;
}

// Somewhere a player can go on from: a level that takes taps, or the home screen with its play button.
bool IsSomewhere(const Drive::State& state) {
    if (state.ad || !state.panels.empty() || Foreground::IsInBackground()) return false;
    if (state.scene == "GameMain") {
        return state.level && state.level->state == "Waiting" && !state.level->bolts.empty() &&
               FindEnding(state, "restartGroup/restart");
    }
    return state.scene == "GameHome" && FindEnding(state, Drive::Home::Play);
}

// The nuts of a board, in order of colour.
std::string SortedNuts(std::string board) {
    // Drops the free slots, the spaces and the height in front, so "4 aab* ba**" becomes "aaabb"
    // once sorted.
    std::erase_if(board, [](char slot) { return slot < 'a' || slot > 'z'; });
    std::ranges::sort(board);
    return board;
}

// Empty when the board in play holds just the nuts that its level was built with.
std::optional<std::string> LostNut(const Drive::State& state) {
    const GameController* controller = GameController::Instance.Get();
    // In these states no verdict is given. An empty result therefore means that no loss was found,
    // not that the board was compared.
    if (!state.level || !controller || controller->NextTrigger || controller->IsCovering() || controller->IsWon() ||
        state.level->state == "StartLevel")
        return std::nullopt;
    // The level number counts from 1, while the settings are asked from 0.
    const auto built = GameController::LevelMode() == LevelMode::Special
                           ? LevelSettings::GetSpecialLevel(state.level->number - 1)
                           : std::optional(LevelSettings::GetNormalLevel(state.level->number - 1));
    if (!built) return std::nullopt;
    std::string board;
    for (const auto& bolt : state.level->bolts) (board += bolt.slots) += ' ';
    const std::string expected = Data::Models::Level::LevelText::FormatBoard(*built);
    // Sorting takes the places out of the comparison: a nut that moved is not lost, and an added
    // empty bolt changes nothing.
    if (SortedNuts(board) == SortedNuts(expected)) return std::nullopt;
    return fmt::format("The board {}holds other nuts than its level {}", board, expected);
}

// Plays one life and watches it. Run starts the game and goes through the steps; Step acts, looks
// at the result, has it checked and reports a snapshot. The members keep what earlier steps of
// this life showed, since most checks compare the present with the past. A broken check throws,
// and Run turns that into a failure line for the supervisor.
class Life {
public:
    explicit Life(const LifeOptions& options)
        : _options(options), _profile(FindProfile(options.profile)), _folder(options.dataFolder) {}

    int Run();

private:
    // Sends one JSON line to the supervisor. If that fails, nothing found here could be heard any
    // more, so the process ends at once with status 4 and runs no destructors.
    void Report(const Json& line) const {
        const std::string text = ToJsonText(line) + "\n";
        // One write of less than a pipe's buffer arrives whole.
        if (write(_options.reportFd, text.data(), text.size()) < 0) _exit(4);
    }

    void Step(int step);
    void Act(Dice& dice);
    void Tap(Vec2 point) {
        _did += fmt::format(" tap {:.0f},{:.0f}", point.x, point.y);
        _game->Tap(point);
    }
    void Did(std::string_view what) { (_did += " ") += what; }
    // A whole pixel inside the window as it is now, from 0 to one less than its size. Braces
    // evaluate from left to right, so x is drawn before y.
    Vec2 Anywhere(Dice& dice) const {
        const auto size = _game->GetDisplay().Size();
        return {static_cast<float>(dice.Below(size.x)), static_cast<float>(dice.Below(size.y))};
    }
    bool PlaySolverMove(const Drive::State& state);
    // Taps the way back to a level or home. False when that takes longer than a player would wait.
    bool FindWayOn(Dice& dice);
    void Check(const Drive::State& state);
    void CheckCauses(const Snapshot& now);
    void CountEvents();

    const LifeOptions _options;
    const Profile& _profile;
    const Path _folder;
    std::optional<Drive::Driver> _game;
    std::optional<OutboxTail> _firebase;

    std::mutex _errorsMutex;
    std::vector<std::string> _errors;
    // Declared after the list and the mutex that its handler uses, so it is destroyed before them.
    std::optional<Connection> _errorHook;

    // Since the start of this life.
    std::optional<Snapshot> _base;
    // The star balance when the dioramas were first seen. Later balances must equal it.
    std::optional<int> _ledger;
    // How many checks in a row found another balance.
    int _ledgerOff = 0;
    int _hintUses = 0, _boltUses = 0;
    // The undo stock that _undoUses counts from. A new board sets both anew, whereas hints and
    // bolts are measured from _base for the whole life.
    std::optional<int> _undoBase;
    int _undoUses = 0;
    int _rewardsSeen = 0;
    bool _rewardShowing = false;
    int _propsShort = 0;

    std::int64_t _lastSomewhereFrame = 0;
    int _lastSomewhereStep = 0;
    // Paths by the hash of the board they start from. An empty path is kept too, so a board
    // without a solution is not searched twice.
    std::map<std::string, Logic::GameMain::Solver::SolverPath> _solutions;
    // What the step did, for the log.
    std::string _did;
};

int Life::Run() {
    // Connected before the game is made, so that errors during its start are caught as well.
    // Expected errors are printed but not kept, and the others wait under the lock for the next
    // Check.
    _errorHook.emplace(Log::OnMessage().Connect([this](const LogEntry& entry) {
        if (entry.type != LogType::Error && entry.type != LogType::Exception) return;
        fmt::print(stderr, "logged: {}\n", entry.message);
        for (const std::string& part : _profile.expectedErrors) {
            if (entry.message.find(part) != std::string::npos) return;
        }
        const std::lock_guard lock(_errorsMutex);
        _errors.push_back(entry.message);
    }));
    // The large offsets keep the seeds for the game, the start and the timer apart from those of
    // the steps, which use the bare step number.
    Random::Seed(Mix(_options.seed, 1'000'000'000ULL + _options.firstStep));
    Log::SetEnabled(true);
    Log::SetPrinting(false);

    int step = _options.firstStep;
    try {
        Dice start(Mix(_options.seed, 2'000'000'000ULL + _options.firstStep));
        App::Options app{.dataFolder = _folder, .size = Shapes[start.Below(std::size(Shapes))]};
        _game.emplace(app, _options.firstLife ? std::string_view(_profile.device) : std::string_view());
        // Opened once the game has been made, so events that were written until then are not
        // counted.
        _firebase.emplace(_folder, "firebase");
        if (_options.firstLife && _profile.midGame) {
            // Only the first life installs this progress. A later one must find what the life
            // before it left.
            Drive::Home::Install(*_game, {.diorama = 2, .built = 3, .stars = 30});
        }
        if (!_options.firstLife) {
            // What the last life left, once it is loaded: the dioramas wait for the terms to be accepted.
            _game->WaitUntil([&] { return Observe().dioramas || _game->Look().HasPanel("Privacy"); },
                             "the player's data", 30);
        }
        // Reported before the first step, so that it shows what was loaded and not what the steps
        // have done.
        const Snapshot boot = Observe();
        Report({{"boot", boot.ToJson()}});

        // With End::Timer the loop does not stop at the last step: it carries on until the signal
        // ends the process.
        for (; step <= _options.lastStep || _options.end == End::Timer; ++step) {
            if (step == _options.lastStep && _options.end == End::Timer) {
                // Somewhere in the next 40 ms of this machine's time, most likely inside this step.
                Dice timer(Mix(_options.seed, 3'000'000'000ULL + step));
                sigevent event{};
                event.sigev_notify = SIGEV_SIGNAL;
                event.sigev_signo = SIGKILL;
                // The draw gives 1 to 40,000 microseconds, times 1000 for nanoseconds. The added 1
                // matters, since a time of zero would disarm the timer and the life would not end.
                const itimerspec when{.it_value = {0, (timer.Below(40'000) + 1) * 1000L}};
                timer_t id{};
                if (timer_create(CLOCK_MONOTONIC, &event, &id) != 0 || timer_settime(id, 0, &when, nullptr) != 0) {
                    // Without a timer nothing else would end the loop, so the process is killed on
                    // the spot.
                    raise(SIGKILL);
                }
            }
            Step(step);
            if (QuitSignalCame()) break;
            // SIGKILL cannot be caught, so neither the final snapshot nor the quit line follows,
            // and the data folder stays as it is at this moment.
            if (step == _options.lastStep && _options.end == End::Kill) raise(SIGKILL);
            if (step == _options.lastStep && _options.end == End::Terminate) raise(SIGTERM);
        }
        // The loop can also end by running out of steps, so this tells a signal that was noticed
        // from one that was not.
        if (_options.end == End::Terminate && !QuitSignalCame()) throw Failure("SIGTERM did not arrive");
        // The signal stops the frames at once; what the player saw last is what must be kept.
        Report({{"final", Observe().ToJson()}});
        _game->Quit();
        // Sent only after Quit has returned, so a life that hangs or dies while quitting lacks
        // this line.
        Report({{"quit", true}});
        return 0;
    } catch (const std::exception& error) {
        // The step is declared outside the try block so that it can be named here. A failure
        // during the start carries the number of the first step.
        Report({{"failure", error.what()}, {"step", step}});
        return 3;
    }
}

void Life::Step(int step) {
    Dice dice(Mix(_options.seed, static_cast<std::uint64_t>(step)));
    _did.clear();
    // A release package turns the log off, and then only counts errors; their texts tell the expected ones apart.
    Log::SetEnabled(true);
    Log::SetPrinting(false);
    // About one step in a hundred does not act but tests whether a player could get on from
    // wherever the game happens to be.
    if (dice.Chance(0.01)) {
        Did("way-on");
        if (!FindWayOn(dice)) throw Failure("No way on within 120 s from a random moment (a dead end)");
    } else {
        Act(dice);
    }
    if (Application::IsQuitRequested()) throw Failure("The game asked to quit by itself");
    const Drive::State state = _game->Look();
    Check(state);
    if (IsSomewhere(state)) {
        _lastSomewhereFrame = Time::FrameCount();
        // Both marks are needed: many steps may take hardly any frames, and one long wait may take
        // thousands. A dead end is suspected only after more than 60 steps and more than 10,800
        // frames.
        _lastSomewhereStep = step;
    } else if (step - _lastSomewhereStep > 60 && Time::FrameCount() - _lastSomewhereFrame > 60 * 180) {
        // Random taps may just have missed the way, so a deliberate search comes before the
        // verdict. If it succeeds, both marks start afresh.
        if (!FindWayOn(dice)) {
            throw Failure(fmt::format("A dead end: nowhere to go on from since step {}. The game shows {}",
                                      _lastSomewhereStep, ToJsonText(_game->Look().ToJson())));
        }
        _lastSomewhereFrame = Time::FrameCount();
        _lastSomewhereStep = step;
    }
    // Taken anew, since FindWayOn may have moved the game on. The scene and panels in the log line
    // are still those from before it.
    const Snapshot now = Observe();
    fmt::print(stderr, "step {}:{} -> {} {} {}{} stars {} hint {} bolt {} undo {} level {} built {}\n", step, _did,
               state.scene, fmt::join(state.panels, ","), state.level ? state.level->state : "",
               state.ad ? " ad " + *state.ad : "", now.stars, now.hint, now.bolt, now.undo, now.maxLevel + 1,
               now.BuiltCount());
    // Comes last, so a step that fails a check sends a failure line in place of this one.
    Report({{"step", step}, {"snapshot", now.ToJson()}});
}

void Life::Act(Dice& dice) {
    const Drive::State state = _game->Look();
    const auto& buttons = state.buttons;
    // Falls back to any point of the window when no button can be tapped, so there is something to
    // tap in either case.
    const auto anyButton = [&] { return buttons.empty() ? Anywhere(dice) : buttons[dice.Below(buttons.size())].point; };
    if (Foreground::IsInBackground()) {
        // Only the clock moves; coming back is what a player does next.
        if (dice.Chance(0.7)) {
            Did("resume");
            _game->Resume();
        } else {
            Did("wait");
            _game->Wait(dice.Between(0, 30));
        }
        return;
    }

    // A player has one mind about consent, which the profile gives.
    if (const auto* answer = FindEnding(state, "/" + _profile.consentAnswer)) {
        Did("consent");
        return Tap(answer->point);
    }

    // Weights of: a solver's move, a bolt, a listed button, anywhere, a drag, a double tap, a wait, a pause, a resize;
    // the rest is a few frames. In a level that takes moves, mostly moves, so that the game gets somewhere.
    const bool playing = state.level && state.level->state == "Waiting" && state.panels.empty() && !state.ad;
    // In thousandths and in the order of the cases below. These add up to 970, which leaves 30 for
    // the few frames.
    constexpr int InLevel[] = {550, 100, 80, 50, 40, 20, 90, 25, 15};
    // These add up to 890, which leaves 110. The first two must stay 0, since case 1 reads the
    // level, and there may be none here.
    constexpr int Elsewhere[] = {0, 0, 400, 120, 60, 40, 220, 30, 20};
    const int* weights = playing ? InLevel : Elsewhere;
    int kind = 0;
    // Walks through the weights until the roll falls inside one. In a level, 660 loses 550 and
    // then 100, and the remaining 10 is below 80, so the kind is 2. A roll beyond all nine ends at
    // 9, the default case.
    for (int roll = dice.Below(1000); kind < 9 && roll >= weights[kind]; ++kind) roll -= weights[kind];

    switch (kind) {
        case 0:
            // Without a move from the solver the step taps a button or any point, so that it still
            // does something.
            if (!PlaySolverMove(state)) Tap(anyButton());
            break;
        case 1:
            Tap(state.level->bolts[dice.Below(state.level->bolts.size())].point);
            break;
        case 2:
            Tap(anyButton());
            break;
        case 3:
            Tap(Anywhere(dice));
            break;
        case 4:
            // A drag, from a button or anywhere, that may end on another.
            Did("drag");
            _game->Press(dice.Chance(0.5) ? anyButton() : Anywhere(dice));
            // One to six moves with 0 to 3 frames after each. The buttons are where they were
            // before the press, even if the game has moved them since.
            for (int moves = 1 + dice.Below(6); moves > 0; --moves) {
                _game->Move(dice.Chance(0.3) ? anyButton() : Anywhere(dice));
                _game->WaitFrames(dice.Below(4));
            }
            _game->Release();
            break;
        case 5: {
            // Two taps on one button, or on two, before the first has had its effect.
            Did("twice");
            const Vec2 first = anyButton();
            Tap(first);
            Tap(dice.Chance(0.5) ? first : anyButton());
            break;
        }
        case 6: {
            // Nine waits in ten stay below 2 seconds, and the others take up to 10, which lets
            // longer sequences run out.
            const double seconds = dice.Chance(0.9) ? dice.Between(0.05, 2) : dice.Between(2, 10);
            _did += fmt::format(" wait {:.2f}", seconds);
            _game->Wait(seconds);
            break;
        }
        case 7:
            Did("pause");
            _game->Pause();
            _game->Wait(dice.Between(0, 120));
            // One time in five the game stays in the background, and the next step finds it there
            // and takes the branch at the top.
            if (dice.Chance(0.8)) {
                Did("resume");
                _game->Resume();
            }
            break;
        case 8: {
            const WindowSize shape = Shapes[dice.Below(std::size(Shapes))];
            _did += fmt::format(" resize {}x{}", shape.x, shape.y);
            _game->Resize(shape);
            break;
        }
        default: {
            const int frames = dice.Below(12);
            _did += fmt::format(" frames {}", frames);
            _game->WaitFrames(frames);
        }
    }
}

// Plays the next move of a solution as two taps. False means that nothing was tapped, and the
// caller picks something else.
bool Life::PlaySolverMove(const Drive::State& state) {
    namespace Solver = Logic::GameMain::Solver;
    const GameController* controller = GameController::Instance.Get();
    if (!state.level || !controller || state.level->state != "Waiting") return false;
    // The board comes from the controller but the points from the snapshot, so both must list the
    // bolts in the same order for the indices to fit.
    const Solver::SolverState board = Solver::SolverState::Of(controller->GetSituationLevel());
    const std::string hash = board.CalcHash();
    auto found = _solutions.find(hash);
    if (found == _solutions.end()) {
        // Emptied as a whole once it is past 2000 boards, so that a long life does not fill the
        // memory. A board that is needed again is just solved again.
        if (_solutions.size() > 2000) _solutions.clear();
        found = _solutions.emplace(hash, Solver::Solve(board, Solver::NoStepLimit).path).first;
    }
    const auto& path = found->second;
    const auto& bolts = state.level->bolts;
    // The first of the path is the board as it stands.
    if (path.size() < 2) return false;
    // The second entry holds the move that leads away from the present board. Only this one is
    // played: the next call starts from the board as it then is, so a tap without effect cannot
    // upset a longer plan.
    const auto& move = path[1].move;
    const auto isBolt = [&](int index) { return index >= 0 && index < static_cast<int>(bolts.size()); };
    // Checked before the first tap, so that a move that does not fit the bolts seen is not half
    // played.
    if (!isBolt(move.fromBottleIndex) || !isBolt(move.toBottleIndex)) return false;
    Did("solver");
    Tap(bolts[move.fromBottleIndex].point);
    Tap(bolts[move.toBottleIndex].point);
    return true;
}

bool Life::FindWayOn(Dice& dice) {
    constexpr double Pace = 0.25;
    constexpr double Patience = 120;
    const std::string consent = "/" + _profile.consentAnswer;
    double stuck = 0;
    // At a quarter of a second a round this makes 480 rounds. Only the waits count, not the time
    // that taps take.
    for (double waited = 0; waited < Patience; waited += Pace) {
        if (Foreground::IsInBackground()) _game->Resume();
        const Drive::State state = _game->Look();
        if (IsSomewhere(state)) return true;
        const Drive::State::Button* button = nullptr;
        for (const std::string_view ending :
             {std::string_view(consent), std::string_view("content_container/button"), std::string_view("/close"),
              std::string_view("/GameSettingAni/mask"), std::string_view("/playButton"),
              std::string_view("/nextButton"), std::string_view("/homeButton"), std::string_view(Drive::Home::Play),
              std::string_view(Drive::Home::Bubble)}) {
            // The endings stand in order of preference, and the first that has a button wins:
            // consent is answered before a panel is closed, and that comes before going on or
            // home.
            if ((button = FindEnding(state, ending))) break;
        }
        // Whatever else is offered, once the usual ways have not helped for a while.
        stuck = button ? 0 : stuck + Pace;
        // Passing 10 seconds takes 41 rounds in a row without a usual button. From then on each
        // round taps any button on offer, until a usual one shows up and sets the count back.
        if (!button && stuck > 10 && !state.buttons.empty()) {
            button = &state.buttons[dice.Below(state.buttons.size())];
        }
        if (button) Tap(button->point);
        _game->Wait(Pace);
    }
    return false;
}

void Life::Check(const Drive::State& state) {
    {
        // The handler may add a message from another thread. The inner block releases the lock
        // before the slower checks.
        const std::lock_guard lock(_errorsMutex);
        if (!_errors.empty()) throw Failure(fmt::format("An error was logged: {}", fmt::join(_errors, " | ")));
    }
    // The count does not tell which errors were expected, so it can be judged only for a profile
    // that expects none.
    if (_profile.expectedErrors.empty() && state.errors != 0) {
        throw Failure(fmt::format("{} error lines were logged while the log was off", state.errors));
    }
    if (auto lost = LostNut(state)) throw Failure(*lost);
    const bool rewardShowing = state.ad == "reward";
    // Adds one only when an ad appears, so an ad that stays up over ten checks counts once.
    _rewardsSeen += rewardShowing && !_rewardShowing;
    _rewardShowing = rewardShowing;
    // The uses and the ads must be counted before the causes are checked, or a prop just used
    // would look lost and one just earned would look made up.
    CountEvents();
    CheckCauses(Observe());
}

// Uses of props, and new boards, which reset the undo stock.
void Life::CountEvents() {
    for (const Json& record : _firebase->Read()) {
        if (!record.is_object() || record.value("call", "") != "event") continue;
        const std::string name = record.value("name", "");
        if (name == "game_new_start") {
            // A new board starts with five undos. The records are read in order, so later uses
            // count against this new stock.
            _undoBase = 5;
            _undoUses = 0;
        } else if (name == "item_action") {
            // An event without params throws here, which Run reports as a failure.
            const Json& params = record.at("params");
            // A missing type becomes -1, which matches none of the three props.
            const int action = params.value("action_type", -1);
            _boltUses += action == 1;
            _undoUses += action == 2;
            _hintUses += action == 4;
        }
    }
}

void Life::CheckCauses(const Snapshot& now) {
    // Until the settings are registered the numbers mean nothing, and taking them as the base
    // would make the first real ones look like gains.
    if (!now.configs) return;
    if (!_base) {
        _base = now;
        // A new board may have set the undo base already, and then that one holds.
        _undoBase = _undoBase.value_or(now.undo);
    }
    if (now.maxLevel < _base->maxLevel) {
        throw Failure(fmt::format("The furthest level went back from {} to {}", _base->maxLevel, now.maxLevel));
    }
    // The mark moves up with every rise, so a later fall is noticed even if it stays above where
    // the life began.
    _base->maxLevel = now.maxLevel;
    if (now.wins < _base->wins) throw Failure("The count of wins went back");
    _base->wins = now.wins;

    if (now.dioramas) {
        if (_base->dioramas) {
            // Only dioramas that both snapshots know are compared, so one that is new has nothing
            // to lose.
            for (std::size_t i = 0; i < now.built.size() && i < _base->built.size(); ++i) {
                if (now.built[i] < _base->built[i]) {
                    throw Failure(
                        fmt::format("Diorama {} lost a built item: {} then {}", i + 1, _base->built[i], now.built[i]));
                }
            }
        }
        _base->built = now.built;
        _base->dioramas = true;
        // A purchase is charged once the item is stored, so the two may differ for a moment.
        if (!_ledger) _ledger = now.Ledger();
        // One check that fits sets the count back to 0, so only three misfits in a row fail.
        _ledgerOff = now.Ledger() == *_ledger ? 0 : _ledgerOff + 1;
        if (_ledgerOff >= 3) {
            throw Failure(
                fmt::format("Stars made or lost without a cause: {} held, {} spent, {} won, which should "
                            "come to {} and come to {}",
                            now.stars, now.builtValue, now.wins, *_ledger, now.Ledger()));
        }
    }

    // What uses do not explain, a rewarded ad must: one gives a hint, a bolt or five undos.
    const int hint = now.hint - _base->hint + _hintUses;
    // With 2 bolts at the start, 1 used and 1 held, this is 1 - 2 + 1 = 0, and all is explained.
    // With 3 held it is 2, which needs two ads.
    const int bolt = now.bolt - _base->bolt + _boltUses;
    const int undo = now.undo - *_undoBase + _undoUses;
    // A negative number means that more is gone than was used. The stock and its event need not
    // show up in the same check, so this too must last for three.
    _propsShort = hint < 0 || bolt < 0 || undo < 0 ? _propsShort + 1 : 0;
    if (_propsShort >= 3) {
        throw Failure(fmt::format("Props lost without a use: hint {}, bolt {}, undo {} ({} {} {} held)", hint, bolt,
                                  undo, now.hint, now.bolt, now.undo));
    }
    // Undos come in fives and round up: 1 to 5 need one ad, 6 need two. Cutting off at 0 keeps a
    // shortage of one prop from hiding a surplus of another.
    const int rewards = std::max(hint, 0) + std::max(bolt, 0) + (std::max(undo, 0) + 4) / 5;
    // This fails at once. Fewer props than ads are fine, since an ad need not have paid out yet.
    if (rewards > _rewardsSeen) {
        throw Failure(
            fmt::format("Props made without a cause: hint {}, bolt {}, undo {} more than used and "
                        "rewarded, after {} rewarded ads ({} {} {} held)",
                        hint, bolt, undo, _rewardsSeen, now.hint, now.bolt, now.undo));
    }
}

}  // namespace

int Snapshot::BuiltCount() const {
    int count = 0;
    for (const int built : this->built) count += built;
    return count;
}

// FromJson reads these same keys, so a new field has to be added in both places.
Json Snapshot::ToJson() const {
    return {{"configs", configs}, {"dioramas", dioramas}, {"frame", frame}, {"background", background},
            {"stars", stars},     {"hint", hint},         {"bolt", bolt},   {"undo", undo},
            {"wins", wins},       {"maxLevel", maxLevel}, {"built", built}, {"builtValue", builtValue}};
}

// A missing key leaves the default, but a value of the wrong type still throws.
Snapshot Snapshot::FromJson(const Json& json) {
    Snapshot s;
    s.configs = json.value("configs", false);
    s.dioramas = json.value("dioramas", false);
    // The type of the default decides what is read: a plain 0 would cut the frame count down to an
    // int.
    s.frame = json.value("frame", std::int64_t{0});
    s.background = json.value("background", false);
    s.stars = json.value("stars", 0);
    s.hint = json.value("hint", 0);
    s.bolt = json.value("bolt", 0);
    s.undo = json.value("undo", 0);
    s.wins = json.value("wins", 0);
    s.maxLevel = json.value("maxLevel", 0);
    s.built = json.value("built", std::vector<int>{});
    s.builtValue = json.value("builtValue", 0);
    return s;
}

// Returns 0 for a life that quit as it should and 3 for a failure. A life that ends by SIGKILL
// does not return.
int Live(const LifeOptions& options) {
    return Life(options).Run();
}

}  // namespace Monkey
