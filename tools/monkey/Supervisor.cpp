// Runs the lives one after another and checks what each restart finds.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "monkey/Monkey.h"

namespace Monkey {
namespace {

namespace fs = std::filesystem;
using Engine::Json;

// Indexed by the numeric value of End, both for the --end argument a life is started with and for
// messages, so the order here has to follow that enum, as does the ends counter in Run.
constexpr const char* EndNames[] = {"kill", "timer", "term", "quit"};
// Frames for which a value must have been on screen before a kill may not take it: writes set out with the next frame.
constexpr std::int64_t SettleFrames = 10;

// What one life told over its pipe. The optionals stay empty when the life ended before sending
// that line, which is normal for a killed one, so Run tests each before using it.
struct Reported {
    std::optional<Snapshot> boot;
    std::vector<std::pair<int, Snapshot>> steps;
    std::optional<Snapshot> final;
    bool quit = false;
    std::optional<std::string> failure;
    int failedStep = -1;
};

// Collects a life's reports, one JSON object per line, until read returns 0. That happens once no
// process holds the write end any more, so this blocks for as long as the life runs.
Reported ReadReports(int fd) {
    Reported reported;
    std::string pending;
    char buffer[65536];
    for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) != 0;) {
        if (count < 0) {
            // A signal that interrupts the read is no end of data, so the read is tried again.
            if (errno == EINTR) continue;
            break;
        }
        pending.append(buffer, count);
        // A read may stop in the middle of a line, so the rest waits in pending for the next
        // chunk. A last line without its newline, as a kill can leave it, is dropped. The erase
        // sits in the loop header so that it also runs on continue.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            // With exceptions off, broken JSON comes back as a discarded value, which is not an
            // object and is skipped below.
            const Json line = Json::parse(pending.substr(0, end), nullptr, false);
            if (!line.is_object()) continue;
            if (line.contains("boot")) reported.boot = Snapshot::FromJson(line["boot"]);
            if (line.contains("snapshot")) {
                reported.steps.emplace_back(line.value("step", -1), Snapshot::FromJson(line["snapshot"]));
            }
            if (line.contains("final")) reported.final = Snapshot::FromJson(line["final"]);
            if (line.contains("quit")) reported.quit = true;
            if (line.contains("failure")) {
                reported.failure = line.value("failure", "");
                reported.failedStep = line.value("step", -1);
            }
        }
    }
    return reported;
}

// Returns the last lines of a file, or an empty string if it can't be opened. The size is compared
// before subtracting because the difference is unsigned: 100 lines with a limit of 15 start at
// index 85, while 10 lines start at 0.
std::string Tail(const fs::path& file, int lines) {
    std::ifstream in(file);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    std::string tail;
    for (std::size_t i = all.size() > static_cast<std::size_t>(lines) ? all.size() - lines : 0; i < all.size(); ++i)
        tail += all[i] + "\n";
    return tail;
}

// What a restart must find, given what the lives before showed: `saved` had been on screen long enough to be stored,
// and `window` holds it and everything shown after it.
struct Expectation {
    Snapshot saved;
    std::vector<Snapshot> window;
    End end = End::Quit;
};

// Empty when the restart found what it should.
std::optional<std::string> CompareRestart(const Expectation& expected, const Snapshot& found) {
    const Snapshot& saved = expected.saved;
    // Without configs on both sides there is nothing to compare, and the restart passes.
    if (!saved.configs || !found.configs) return std::nullopt;
    const Snapshot& last = expected.window.back();
    // An orderly end must bring back exactly the last values shown. After a kill, anything from
    // the stored moment to the last one shown will do. After a timer the life may have got further
    // than it reported, so upper limits are dropped or loosened.
    const bool orderly = expected.end == End::Quit || expected.end == End::Terminate;
    const bool inStep = expected.end == End::Timer;

    // A step cut short by a timer may have used one prop, and its purchase shows in the stars earned below.
    const auto within = [&](std::string_view what, int slack, auto value) -> std::optional<std::string> {
        // For values that can rise and fall, so the limits come from the whole window and not just
        // its two ends. If hints were shown as 3, 2 and 4, a kill allows 2 to 4. A timer with
        // slack 1 allows 1 and up, with no upper limit.
        const int now = value(found);
        int low = value(saved), high = value(saved);
        for (const Snapshot& shown : expected.window) {
            low = std::min(low, value(shown));
            high = std::max(high, value(shown));
        }
        if (orderly && now != value(last))
            return fmt::format("{} is {} after an orderly end at {}", what, now, value(last));
        // A negative slack means the value can't be judged alone after a timer. Stars use it, and
        // the sum of stars held and spent covers them further down when the diorama data is there.
        if (inStep && slack < 0) return std::nullopt;
        if (now < low - (inStep ? slack : 0) || (!inStep && now > high)) {
            return fmt::format("{} is {}, where the last life showed {} to {} since it was stored", what, now, low,
                               high);
        }
        return std::nullopt;
    };
    const auto atLeast = [&](std::string_view what, int now, int before, int after) -> std::optional<std::string> {
        // For values that must not fall. With 4 stored and 6 last shown, a kill allows 4 to 6, an
        // orderly end just 6, and a timer 4 or more.
        if (now < before) return fmt::format("{} went back from {} to {}", what, before, now);
        if (orderly && now != after) return fmt::format("{} is {} after an orderly end at {}", what, now, after);
        if (!inStep && now > after) return fmt::format("{} is {}, beyond the {} last shown", what, now, after);
        return std::nullopt;
    };

    if (auto wrong = atLeast("The furthest level", found.maxLevel, saved.maxLevel, last.maxLevel)) return wrong;
    if (auto wrong = atLeast("The count of wins", found.wins, saved.wins, last.wins)) return wrong;
    if (auto wrong = within("Stars", -1, [](const Snapshot& s) { return s.stars; })) return wrong;
    if (auto wrong = within("Hints", 1, [](const Snapshot& s) { return s.hint; })) return wrong;
    if (auto wrong = within("Bolts", 1, [](const Snapshot& s) { return s.bolt; })) return wrong;

    if (saved.dioramas && found.dioramas && last.dioramas) {
        // Stops at the shortest of the three lists, so a diorama missing from one of them is not
        // compared.
        for (std::size_t i = 0; i < found.built.size() && i < saved.built.size() && i < last.built.size(); ++i) {
            if (auto wrong = atLeast(fmt::format("Items built in diorama {}", i + 1), found.built[i], saved.built[i],
                                     last.built[i]))
                return wrong;
        }
        // Stars earned, whether held or spent. The count of wins is kept apart from the stars, so after a kill the
        // two may disagree by what came after the stored moment; a level passed must have paid its star, though.
        const auto earned = [](const Snapshot& s) { return s.stars + s.builtValue; };
        int most = earned(saved);
        for (const Snapshot& shown : expected.window) most = std::max(most, earned(shown));
        // Can't be negative, since a fall of the furthest level has already returned above. With
        // 15 stars earned at level 7 when stored, a restart at level 9 must show at least 17. The
        // upper limit gets one extra star after a timer, for the step whose result was not
        // reported.
        const int passed = found.maxLevel - saved.maxLevel;
        if (earned(found) < earned(saved) + passed || earned(found) > most + (inStep ? 1 : 0) ||
            (orderly && earned(found) != earned(last))) {
            return fmt::format(
                "Stars made or lost across the restart: {} held and {} spent, with {} levels passed; "
                "stored were {} and {}, and the last life showed at most {} in all",
                found.stars, found.builtValue, passed, saved.stars, saved.builtValue, most);
        }
    }
    return std::nullopt;
}

// Forks and runs the program for steps from to to, both included. The caller gets the read end in
// readFd and has to close it, and has to wait for the returned process. Throws if the pipe can't
// be made.
pid_t StartLife(const Options& options, const fs::path& folder, const fs::path& log, int from, int to, End end,
                bool first, int& readFd) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("No pipe");
    std::vector<std::string> args = {options.program, "--life",
                                     "--seed",        std::to_string(options.seed),
                                     "--profile",     options.profile,
                                     "--data-dir",    folder.string(),
                                     "--from",        std::to_string(from),
                                     "--to",          std::to_string(to),
                                     "--end",         EndNames[static_cast<int>(end)]};
    if (first) args.push_back("--first");
    // Writes out buffered text first, so that the child doesn't start with a copy of it.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The life gets the pipe's write end as descriptor 3, just below the range closed further
        // down.
        dup2(fds[1], 3);
        // Truncates, so the log holds one life at a time. Run renames the old one before calling
        // this.
        const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(logFd, STDOUT_FILENO);
        dup2(logFd, STDERR_FILENO);
        const int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, STDIN_FILENO);
        // Drops the inherited descriptors in this range, among them the original pipe ends and the
        // spare copies of the log and /dev/null.
        for (int fd = 4; fd < 64; ++fd) close(fd);
        std::vector<char*> argv;
        // The pointers lead into args, which must stay unchanged until execv. The list has to end
        // in a null pointer.
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffers copied from the
        // parent, and Run then reports a life that exited with 127.
        _exit(127);
    }
    // The parent must give up its own write end, or ReadReports would never see the end of the
    // pipe.
    close(fds[1]);
    readFd = fds[0];
    return child;
}

}  // namespace

// Plays lives on one data folder until all steps are done, carrying what each life showed into the
// check of the next restart. Returns 0 when every life passed and 1 at the first failure.
int Run(const Options& options) {
    const Profile& profile = FindProfile(options.profile);
    fs::path folder = options.dataFolder;
    const bool scratch = folder.empty();
    if (scratch) {
        std::string name = (fs::temp_directory_path() / "quillmere-monkey-XXXXXX").string();
        // mkdtemp fills in the name in place. The data goes one level below, so that the log
        // beside it also lies inside the scratch folder.
        if (!mkdtemp(name.data())) throw std::runtime_error("No scratch folder");
        folder = fs::path(name) / "data";
    }
    // Empties the folder even when the options named it, so the first life starts without stored
    // data.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path log = folder.string() + ".log";

    const auto started = std::chrono::steady_clock::now();
    const auto fail = [&](int step, const std::string& what) {
        fmt::print(stderr,
                   "FAILED at step {} of seed {}, profile {}: {}\n"
                   "The game's log of that life is {} (of the life before, {}.1); replay with: {} --seed {} --profile "
                   "{} --steps {}\n",
                   step, options.seed, profile.name, what, log.string(), log.string(), options.program, options.seed,
                   profile.name, options.steps);
        return 1;
    };

    int step = 0, lives = 0;
    int ends[4] = {};
    std::optional<Expectation> expected;
    while (step < options.steps) {
        // Seeded from the run's seed and the life's number, so a life's plan doesn't depend on how
        // many numbers earlier lives drew. The order of the draws below is part of that plan:
        // swapping them changes what a seed does.
        std::mt19937_64 plan(options.seed * 0x2545F4914F6CDD1DULL + static_cast<std::uint64_t>(lives));
        // A quarter of the lives are short, so that kills also land in the start and its loading.
        const int longest = plan() % 4 == 0 ? std::min(5, options.longestLife) : options.longestLife;
        // Gives 1 to longest steps. longestLife must be at least 1, or this would divide by zero.
        const int length = 1 + static_cast<int>(plan() % static_cast<std::uint64_t>(longest));
        const int kind = static_cast<int>(plan() % 100);
        // Out of 100: 40 kills, 25 timers, 10 terminations and 25 quits. A 64 is a timer, a 65 a
        // termination.
        End end = kind < 40 ? End::Kill : kind < 65 ? End::Timer : kind < 75 ? End::Terminate : End::Quit;
        int last = step + length - 1;
        // The life that reaches the final step is cut to fit and made to quit, whatever was drawn.
        if (last >= options.steps - 1) {
            last = options.steps - 1;
            end = End::Quit;
        }

        // The log of the life before, which a failure at a restart may need.
        std::error_code ignored;
        // The first life may have no log to move, so the error is ignored.
        fs::rename(log, log.string() + ".1", ignored);
        int readFd = -1;
        const pid_t child = StartLife(options, folder, log, step, last, end, lives == 0, readFd);
        // Must come before waitpid: a life that filled the pipe with nobody reading would block
        // and not exit.
        const Reported reported = ReadReports(readFd);
        close(readFd);
        int status = 0;
        waitpid(child, &status, 0);
        ++lives;
        ++ends[static_cast<int>(end)];

        // With no step reported this is the one before the life's first, so the next life starts
        // at the same step.
        const int reachedStep = reported.steps.empty() ? step - 1 : reported.steps.back().first;
        if (reported.failure) {
            return fail(reported.failedStep, *reported.failure + "\n" + Tail(log, 15));
        }
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        const bool orderly = WIFEXITED(status) && WEXITSTATUS(status) == 0 && reported.quit;
        // Kill and timer both have to show up as SIGKILL. The other two need exit code 0 and the
        // quit report, so "exited with 0" can be a failure too.
        if ((end == End::Kill || end == End::Timer) ? !killed : !orderly) {
            const std::string how = WIFSIGNALED(status) ? fmt::format("died of signal {}", WTERMSIG(status))
                                                        : fmt::format("exited with {}", WEXITSTATUS(status));
            return fail(reachedStep + 1, fmt::format("The life meant to end by {} {}.\n{}",
                                                     EndNames[static_cast<int>(end)], how, Tail(log, 40)));
        }

        // What this life found at its start, against what the lives before it showed.
        if (expected && reported.boot) {
            // Judged by how the earlier life ended, which is kept in expected, and not by the end
            // of the life just run.
            if (auto wrong = CompareRestart(*expected, *reported.boot)) {
                return fail(step, fmt::format("After a restart that followed an end by {}: {}",
                                              EndNames[static_cast<int>(expected->end)], *wrong));
            }
        }

        std::vector<Snapshot> shown;
        if (reported.boot) shown.push_back(*reported.boot);
        for (const auto& [number, snapshot] : reported.steps) shown.push_back(snapshot);
        if (reported.final) shown.push_back(*reported.final);
        // A life that showed nothing leaves the expectation as it was, including its end.
        if (!shown.empty()) {
            Expectation next;
            next.end = end;
            if (end == End::Quit || end == End::Terminate) {
                next.saved = shown.back();
                next.window = {shown.back()};
            } else {
                // The latest that stood long enough, and all after it.
                const std::int64_t lastFrame = shown.back().frame;
                std::size_t savedAt = shown.size();
                // Searches backwards for the newest snapshot at least SettleFrames old. With
                // frames 100, 104, 112 and 118 the limit is 108, so 104 counts as stored and the
                // window holds 104, 112 and 118.
                for (std::size_t i = shown.size(); i-- > 0;) {
                    if (shown[i].frame <= lastFrame - SettleFrames) {
                        savedAt = i;
                        break;
                    }
                }
                if (savedAt == shown.size()) {
                    // Nothing stood long enough: what held before this life still holds.
                    if (expected) {
                        next.saved = expected->saved;
                        next.window = expected->window;
                    } else {
                        next.saved = shown.front();
                    }
                    // This life's snapshots are added to the earlier window, since the restart may
                    // find the older state or any of these.
                    next.window.insert(next.window.end(), shown.begin(), shown.end());
                } else {
                    next.saved = shown[savedAt];
                    next.window.assign(shown.begin() + static_cast<std::ptrdiff_t>(savedAt), shown.end());
                }
            }
            // CompareRestart takes the window's last element, so it must not be empty.
            if (next.window.empty()) next.window = {next.saved};
            expected = next;
        }
        if (options.verbose) {
            fmt::print("life {}: steps {} to {}, ended by {}\n", lives, step, reachedStep,
                       EndNames[static_cast<int>(end)]);
        }
        // Goes on after the last step reported, not the last planned: a life meant for 10 to 14
        // that was killed after reporting 12 is followed by one from 13. The max keeps a report
        // without a step number, read as -1, from moving the run back.
        step = std::max(step, reachedStep + 1);
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print(
        "seed {}, profile {}: {} steps in {} lives ({} killed, {} by timer, {} terminated, {} quit) in {:.1f} s, "
        "{:.0f} steps/s\n",
        options.seed, profile.name, step, lives, ends[0], ends[1], ends[2], ends[3], seconds, step / seconds);
    // The scratch folder goes, logs included, only after a full pass. A failure returns earlier
    // and leaves it for the log and data to be looked at.
    if (scratch) fs::remove_all(folder.parent_path());
    return 0;
}

}  // namespace Monkey
