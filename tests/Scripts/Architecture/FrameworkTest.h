#pragma once

#include <string>
#include <vector>

#include "App/Wiring.h"
#include "Scripts/Data/GameArchives.h"
#include "Scripts/Prelude.h"
#include "Support/Support.h"

namespace Quillmere::Scripts {

// The start scene's lasting objects, over fresh player data.
struct FrameworkTest : testing::Test {
    FrameworkTest() {
        App::RegisterComponents();
        Data::GameArchives::RegisterArchives();
        Testing::Instantiate(R"({"LifeCircleManager": {}, "TimerController": {}, "AudioManager": {}})");
        Testing::RunFrames();
    }

    // A callback of any kind that adds `word` to the notes.
    auto Note(std::string word) {
        return [this, word](auto&&...) { notes.push_back(word); };
    }

    std::vector<std::string> notes;
};

}  // namespace Quillmere::Scripts
