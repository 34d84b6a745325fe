// quillmere-levels: solves boards, and generates the level files (docs/levels.md).
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Engine/Core/FileSystem.h"
#include "Scripts/Data/Models/Level/LevelText.h"
#include "levels/Generator.h"
#include "levels/SolveCommand.h"

namespace {

using namespace Levels;
using namespace Quillmere::Scripts::Data::Models::Level;

constexpr int ProgressInterval = 100;

// `make` gives a level's line and how far its measured difficulty is from the plan.
std::string MakeFile(std::string_view kind, std::string_view columns, int count, auto make) {
    std::string text = fmt::format("# Written by \"quillmere-levels generate\"; see docs/levels.md.\n# {}\n", columns);
    int missed = 0;
    for (int number = 1; number <= count; ++number) {
        const auto [line, miss] = make(number);
        text += line + '\n';
        // The size of the miss is added without its sign, so that a level 5 points too hard and
        // one 5 points too easy do not cancel out.
        missed += std::abs(miss);
        if (number % ProgressInterval == 0) {
            fmt::print(stderr, "{} {}/{}, on average {:.1f} points off the planned difficulty\n", kind, number, count,
                       static_cast<double>(missed) / number);
        }
    }
    return text;
}

// One generator makes both files, so the special boards also differ from the classic ones. The
// classic levels must come first, since each board depends on those made before. Both texts are
// complete before either file is replaced, so a recipe that fails leaves both files as they were.
void Generate(const Engine::Path& folder) {
    Engine::Files().CreateFolders(folder);
    Generator generator;
    const std::string classic = MakeFile("classic", "NUMBER HIDE HEIGHT BOLT...", ClassicCount, [&](int number) {
        const auto [level, stuck] = generator.Classic(number);
        // A hand-made board plans for 0, so its whole measured difficulty counts as a miss.
        return std::pair(LevelText::FormatLevel(level), stuck - PlanClassic(number).stuck);
    });
    const std::string special =
        MakeFile("special", "CONDITION NUMBER HIDE HEIGHT BOLT...", SpecialCount, [&](int number) {
            const auto [level, stuck] = generator.Special(number);
            // The condition is the classic level that it follows: special level 3 gets 30.
            return std::pair(LevelText::FormatLevel(SpecialLevel{number * SpecialInterval, level}),
                             stuck - PlanSpecial(number).stuck);
        });
    Engine::Files().Replace(folder / "classic.txt", classic);
    Engine::Files().Replace(folder / "special.txt", special);
    fmt::print(stderr, "wrote classic.txt and special.txt in {}\n", folder.string());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Solves Quillmere boards and generates its levels.");
    app.require_subcommand(1);

    app.add_subcommand("solve", "Read boards such as \"4 aaab bbba ****\", one a line, and print a solution of each")
        ->callback([] { SolveBoards(std::cin, std::cout); });

    // The callback holds this by reference and runs once the options are read, so it sees the
    // folder given with --output.
    std::string folder = LEVELS_FOLDER;
    app.add_subcommand("generate", "Rewrite the level files; the result is always the same")
        ->callback([&] { Generate(folder); })
        ->add_option("--output", folder, "The folder to write to")
        ->capture_default_str();

    // The commands run inside the parse, so their exceptions arrive here. The macro deals with
    // CLI11's own parse errors and returns their exit code.
    try {
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillmere-levels: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
