// A seeded monkey: random taps, drags, waits, pauses, resizes and kills over the whole real game, with invariants
// checked after every step and every restart.
//
// The supervisor (Run) never touches the game itself. It starts each life of the game as a fresh process of the same
// program on one data folder, tells it which steps to play and how to end, reads a line per step from it, and compares
// what a restart finds with what the last life showed. A life (Live) plays its steps through the drive library and
// checks what one process can see: crashes, error lines, dead ends and changes of stars and props without a cause.
//
// Everything is derived from the seed, so a failure names its seed, profile and step and replays with the same command
// line. A kill by timer lands somewhere inside a step, at a moment the seed picks but the machine decides.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Json.h"

namespace Monkey {

// A starting point and a set of stand-ins' scripts.
struct Profile {
    std::string name;
    std::string what;
    // Written as device.json before the first life, when not empty.
    std::string device;
    // Whether the first life makes this a player with progress before its first step.
    bool midGame = false;
    // The consent form's answer that a way out prefers.
    std::string consentAnswer = "accept";
    // Error lines that the stand-ins' script asks for, by a part of their text.
    std::vector<std::string> expectedErrors;
};

const std::vector<Profile>& Profiles();
// Throws invalid_argument for an unknown name.
const Profile& FindProfile(std::string_view name);

// How a life ends after its last step.
enum class End {
    Kill,       // SIGKILL at the end of the step.
    Timer,      // SIGKILL from a timer set at the start of the step, so mostly inside it.
    Terminate,  // SIGTERM, which asks for an orderly end.
    Quit,       // The harness quits in order.
};

struct Options {
    std::uint64_t seed = 1;
    int steps = 1000;
    std::string profile = "fresh";
    // Made afresh for the run. Empty: a folder under the system's temporary folder, removed after a success.
    std::string dataFolder;
    // This program, which each life runs again.
    std::string program;
    // Steps a life plays before it ends, at most.
    int longestLife = 400;
    bool verbose = false;
};

// Plays all the steps, life after life. Returns 0, or 1 after printing the failure with its seed, profile and step.
int Run(const Options& options);

// What one life is told by the supervisor.
struct LifeOptions {
    std::uint64_t seed = 1;
    std::string profile;
    std::string dataFolder;
    int firstStep = 0;
    int lastStep = 0;
    End end = End::Quit;
    bool firstLife = false;
    // Where the lines of the steps go.
    int reportFd = 3;
};

// Runs inside the harness's launch. Returns the exit code: 0 after an orderly end, 3 after a failed check.
int Live(const LifeOptions& options);

// What the game holds of the player, as far as it can be read at that moment.
struct Snapshot {
    bool configs = false;    // Stars, props, wins and levels are known.
    bool dioramas = false;   // Items are known.
    std::int64_t frame = 0;  // Frames run in this life.
    bool background = false;
    std::string scene;
    int stars = 0, hint = 0, bolt = 0, undo = 0;
    int wins = 0;            // Levels won, ever, by the game's own count.
    int maxLevel = 0;        // The furthest classic level reached, from 0.
    std::vector<int> built;  // Items built, by diorama.
    int builtValue = 0;      // Their prices.

    int BuiltCount() const;
    // Stars held and spent less stars won: a constant of the game, unless a star is made or lost.
    int Ledger() const { return stars + builtValue - wins; }

    Engine::Json ToJson() const;
    static Snapshot FromJson(const Engine::Json& json);
};

}  // namespace Monkey
