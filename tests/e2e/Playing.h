// The whole game, for the tests of its panels and its HUD.
#pragma once

#include <gmock/gmock.h>

#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "Support/Support.h"
#include "e2e/Player.h"

namespace Quillmere::Scripts::UI {

namespace LevelSettings = Data::Collections::LevelSettings;
namespace PropSettings = Data::Collections::PropSettings;
using Logic::GameController;

// Starts in the first level of a fresh install, and fails a test that logs an error.
class Playing : public testing::Test {
protected:
    void SetUp() override { game.Begin(); }

    void TearDown() override {
        EXPECT_EQ(game.Look().errors, 0) << testing::PrintToString(log.Lines(LogType::Exception));
    }

    void WaitForLevel(int number, LevelMode mode = LevelMode::Classic) {
        game.WaitUntil([&] { return GameController::LevelIndex() == number && GameController::LevelMode() == mode; });
        game.WaitUntilPlayable();
    }

    void Open(PanelType panel) {
        UIManager::Instance().PushPanel(panel);
        game.Wait(0.4);
    }

    // Both before the first has had its effect. Name one button twice for a double tap.
    void TapBoth(std::string_view first, std::string_view second) {
        const Vec2 one = game.WaitForButton(first);
        const Vec2 other = game.WaitForButton(second);
        game.Tap(one);
        game.Tap(other);
    }

    std::vector<Json> Events(std::string_view name) {
        game.Wait(0.1);
        return Drive::Driver::Events("firebase", name);
    }

    // The value of one parameter in each event of that name.
    std::vector<std::string> Reported(std::string_view name, const std::string& key) {
        std::vector<std::string> values;
        for (const Json& event : Events(name)) {
            const Json& value = event.at(key);
            values.push_back(value.is_string() ? value.get<std::string>() : value.dump());
        }
        return values;
    }

    Testing::LogCapture log;
    Testing::Player game;
};

}  // namespace Quillmere::Scripts::UI
