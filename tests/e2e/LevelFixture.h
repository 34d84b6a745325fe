// What the tests of the level share: a look inside the board, and the events that it sends.
#pragma once

#include <gmock/gmock.h>

#include "Player.h"
#include "Scripts/Data/Collections/Settings/LevelSettings.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Logic/GameEntity/BoltEntity.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "Support/Support.h"

namespace Testing {

class LevelFixture : public ::testing::Test {
protected:
    using Bolt = Quillmere::Scripts::Logic::GameEntity::BoltEntity;
    using Events = std::vector<std::string>;

    static Quillmere::Scripts::GameController& Controller() { return *Quillmere::Scripts::GameController::Instance; }
    static Bolt& BoltAt(int index) { return *Controller().Bolts()[index]; }

    // The level's events since the last call, each as its name and the values of those of `keys` that it has.
    Events TakeEvents(std::initializer_list<std::string_view> keys = {});
    // Like Player::Board, with "?" for a covered nut.
    static std::string VisibleBoard();
    // Lets everything come to rest. Every nut must then be seen in its slot, but for one that is held.
    void ExpectTidyBoard();
    // Taps where the button is now, without waiting for anything.
    void TapButton(std::string_view name);

    void TearDown() override { EXPECT_EQ(game.Look().errors, 0); }

    Player game;

private:
    std::size_t _recordsTaken = 0;
};

}  // namespace Testing
