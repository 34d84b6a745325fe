/*
 * Turns the command line into an Options value, or into an exit code when the program should stop.
 * ParseOptions binds each option to a field of one local Options and lets CLI11 fill them in;
 * ParseSize runs inside that parse, for --size. What goes wrong there arrives as an exception and
 * ends in the handlers at the bottom.
 */
#include "App/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Engine/Core/Strings.h"

namespace App {
namespace {

constexpr int ShortestSide = 64;
constexpr int LongestSide = 8192;
constexpr int UsageError = 2;

}  // namespace

Engine::WindowSize ParseSize(std::string_view text) {
    const auto sides = Engine::Strings::Split(text, 'x');
    // An empty optional compares less than any int, so an unreadable number fails the first
    // comparison and throws, as 63 does. "540x960" gives {540, 960}; without exactly two parts no
    // index is read.
    const auto side = [&](std::size_t index) {
        const auto pixels = sides.size() == 2 ? Engine::Strings::Parse<int>(sides[index]) : std::nullopt;
        if (pixels >= ShortestSide && pixels <= LongestSide) return *pixels;
        throw std::invalid_argument(
            fmt::format(R"(a size is WIDTHxHEIGHT, each from {} to {}, not "{}")", ShortestSide, LongestSide, text));
    };
    return {side(0), side(1)};
}

std::variant<Options, int> ParseOptions(Program program, int argc, const char* const* argv) {
    const bool harness = program == Program::Harness;
    CLI::App parser(harness ? "Runs Quillmere offscreen on a virtual clock: a command a line, answered in JSON."
                            : "Quillmere: sort the nuts onto the bolts.",
                    harness ? "quillmere-drive" : "quillmere");
    Options options;
    parser.add_option("--data-dir", options.dataFolder, "Where progress is kept (default: $XDG_DATA_HOME/quillmere)")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The window's size in pixels")
        ->type_name("WxH");
    parser.add_option("--package", options.package, "The package id; one ending in .test is a debug package")
        ->type_name("ID");
    // To the game these are unknown arguments, so its fields keep their defaults.
    if (harness) {
        parser.add_option("--scene", options.firstScene, "The scene to start in")->type_name("NAME");
        parser.add_option("--assets", options.extraAssets, "Baked assets to prefer to the shipped ones")
            ->type_name("DIR");
    }

    try {
        parser.parse(argc, argv);
        return options;
    } catch (const CLI::Success& request) {
        // Help is thrown too, and is also a std::exception, so this handler has to come first.
        return parser.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", parser.get_name(), error.what());
        return UsageError;
    }
}

}  // namespace App
