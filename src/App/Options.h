// The command line that the game and its test harness share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Engine/Host/Display.h"

namespace App {

struct Options {
    // When empty: quillmere in $XDG_DATA_HOME.
    Engine::Path dataFolder;
    std::optional<Engine::WindowSize> size;
    // One that ends in ".test" is a debug package.
    std::string package = "com.quillmere.game";
    std::string firstScene = "GameStart";
    // Baked assets that are looked at before the shipped ones.
    Engine::Path extraAssets;
};

enum class Program { Game, Harness };

// The options, or the exit code once the help or a one-line complaint has been printed. Only the harness takes the
// last two.
std::variant<Options, int> ParseOptions(Program program, int argc, const char* const* argv);

// "540x960". Throws invalid_argument for anything else, and for a size that no window has.
Engine::WindowSize ParseSize(std::string_view text);

}  // namespace App
