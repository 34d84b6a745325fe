/*
 * One program plays two parts, chosen by the hidden --life flag. Without it, main hands the
 * options to Monkey::Run, once for a named profile or once per profile for "all", and passes its
 * own path along so that lives can be started from it. With it, main repacks the options as
 * LifeOptions and plays a single life inside App::Launch. Exceptions from either part end in one
 * message on stderr and a failing exit code.
 */
#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "App/Launch.h"
#include "monkey/Monkey.h"

int main(int argc, char** argv) {
    CLI::App parser(
        "Plays Quillmere offscreen with seeded random input, kills and restarts, and checks that nothing is "
        "lost, made without cause or stuck.");
    Monkey::Options options;
    parser.add_option("--seed", options.seed, "Where the random choices start")->capture_default_str();
    parser.add_option("--steps", options.steps, "Steps in all; with --profile all, shared out")->capture_default_str();
    parser.add_option("--profile", options.profile, "A profile's name, or all")->capture_default_str();
    parser.add_option("--data-dir", options.dataFolder, "The data folder, made afresh (default: a temporary one)");
    parser.add_option("--longest-life", options.longestLife, "Steps of a life, at most")->capture_default_str();
    parser.add_flag("--verbose", options.verbose, "Tells of each life");
    bool list = false;
    parser.add_flag("--list", list, "Lists the profiles");

    // What the supervisor tells a life.
    bool life = false, first = false;
    Monkey::LifeOptions lifeOptions;
    std::string end = "quit";
    // An empty group name keeps an option out of the help text, though it still parses.
    parser.add_flag("--life", life)->group("");
    parser.add_flag("--first", first)->group("");
    parser.add_option("--from", lifeOptions.firstStep)->group("");
    parser.add_option("--to", lifeOptions.lastStep)->group("");
    parser.add_option("--end", end)->group("");
    // On bad arguments or --help this macro prints and returns from main, so the code below sees
    // only parsed values.
    CLI11_PARSE(parser, argc, argv);

    if (list) {
        for (const Monkey::Profile& profile : Monkey::Profiles()) fmt::print("{:10} {}\n", profile.name, profile.what);
        return EXIT_SUCCESS;
    }
    try {
        if (life) {
            lifeOptions.seed = options.seed;
            lifeOptions.profile = options.profile;
            lifeOptions.dataFolder = options.dataFolder;
            lifeOptions.firstLife = first;
            const std::map<std::string, Monkey::End> ends = {{"kill", Monkey::End::Kill},
                                                             {"timer", Monkey::End::Timer},
                                                             {"term", Monkey::End::Terminate},
                                                             {"quit", Monkey::End::Quit}};
            // An unknown word makes at() throw, which the catch below turns into a failing exit.
            lifeOptions.end = ends.at(end);
            // The harness gets a command line of its own, without the monkey's flags. The c_str()
            // pointer holds because lifeOptions stays unchanged and outlives the launch.
            const char* harness[] = {argv[0], "--data-dir", lifeOptions.dataFolder.c_str()};
            // Starts as a failure, so a launch that never reaches the callback can't pass for a
            // good life.
            int code = EXIT_FAILURE;
            const int launched = App::Launch(App::Program::Harness, 3, harness,
                                             [&](const App::Options&) { code = Monkey::Live(lifeOptions); });
            return launched != EXIT_SUCCESS ? launched : code;
        }

        // Linux's link to the running executable, which works whatever argv[0] holds. It throws if
        // it can't be read.
        options.program = std::filesystem::read_symlink("/proc/self/exe").string();
        if (options.profile != "all") return Monkey::Run(options);
        const auto& profiles = Monkey::Profiles();
        for (const Monkey::Profile& profile : profiles) {
            Monkey::Options each = options;
            each.profile = profile.name;
            // Whole division drops the remainder: 1000 steps over nine profiles give 111 each, 999
            // in all. With 5 steps the share would be 0, so each still gets 1.
            each.steps = std::max(1, options.steps / static_cast<int>(profiles.size()));
            // Each run makes its folder afresh, so profiles need separate ones. An empty name
            // stays empty and leaves the choice to Run.
            if (!options.dataFolder.empty()) each.dataFolder = options.dataFolder + "/" + profile.name;
            if (Monkey::Run(each) != 0) return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillmere-monkey: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
