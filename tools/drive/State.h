// What a player could see of the running game. Points are window pixels from the top left. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Json.h"
#include "Engine/Host/Display.h"

namespace Drive {

struct State {
    struct Button {
        std::string path;
        Engine::Vec2 point{0};
    };
    struct Text {
        std::string text;
        bool overflows = false;
        int missingGlyphs = 0;
    };
    struct Bolt {
        std::string slots;  // Bottom first: "a" to "l" for nuts, "*" for free slots.
        Engine::Vec2 point{0};
    };
    struct Level {
        int number = 0;
        std::string mode;
        std::string state;
        int height = 0;
        std::vector<Bolt> bolts;
    };

    static State Observe(const Engine::Display& display);

    // A button is named by its path or by any run of whole names that ends it: "Victory(Clone)/nextButton" or
    // "nextButton". Null when none fits; throws when several do.
    const Button* FindButton(std::string_view name) const;
    bool HasText(std::string_view text) const;
    // The texts that overflow their box or miss a glyph.
    std::vector<std::string> UnfitTexts() const;
    bool HasPanel(std::string_view panel) const;

    Engine::Json ToJson() const;

    std::string scene;
    std::vector<std::string> panels;  // Bottom first.
    std::optional<std::string> ad;    // "interstitial" or "reward" while one covers the game.
    int errors = 0;                   // Error and exception lines of the log so far.
    std::vector<Button> buttons;      // Just those that a tap would reach now.
    std::vector<Text> texts;
    std::optional<Level> level;
};

}  // namespace Drive
