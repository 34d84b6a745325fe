/*
 * Gives level tests their view of the board and of the events it sends. TakeEvents moves a mark
 * through the outbox, VisibleBoard draws the bolts as text, and ExpectTidyBoard compares the nuts
 * with their slots once everything rests, printing that text when a check fails.
 */
#include "LevelFixture.h"

namespace Testing {

using namespace Quillmere::Scripts;
using Logic::GameEntity::BallState;
using Logic::GameEntity::BoltState;

LevelFixture::Events LevelFixture::TakeEvents(std::initializer_list<std::string_view> keys) {
    const std::vector<Json> records = Player::Outbox("firebase");
    Events events;
    // The exchange moves the mark to the end and starts from the old one: with 3 records taken and
    // 5 present, the loop reads indices 3 and 4.
    for (std::size_t i = std::exchange(_recordsTaken, records.size()); i < records.size(); ++i) {
        const Json params = records[i].value("params", Json::object());
        // A record without both of these keys isn't counted as the level's.
        if (!params.contains("activity_id") || !params.contains("rank_lid")) continue;
        std::string text = records[i].at("name");
        for (const std::string_view key : keys) {
            if (params.contains(key)) text += " " + params.at(key).dump();
        }
        // Single quotes spare the expected strings their escapes: a result of "play" reads as
        // 'play'.
        events.push_back(Strings::Replace(text, "\"", "'"));
    }
    return events;
}

std::string LevelFixture::VisibleBoard() {
    std::string board;
    for (const Ref<Bolt>& bolt : Controller().Bolts()) {
        std::string slots = bolt->GetSituationString('*');
        for (int i = 0; i < bolt->Size(); ++i) {
            // A mask that is still fading also counts as covering.
            if (bolt->NutStack()[i]->staticMaskRenderer->color.a > 0) slots[i] = '?';
        }
        board += (board.empty() ? "" : " ") + slots;
    }
    return board;
}

void LevelFixture::ExpectTidyBoard() {
    game.WaitUntilPlayable();
    game.Wait(0.5);
    SCOPED_TRACE(VisibleBoard());
    int held = 0;
    for (const Ref<Bolt>& bolt : Controller().Bolts()) {
        const bool lifted = bolt->State() == BoltState::ActiveWaiting;
        held += lifted;
        EXPECT_TRUE(lifted || bolt->State() == BoltState::Waiting);
        for (int i = 0; i < bolt->Size(); ++i) {
            const auto& nut = *bolt->NutStack()[i];
            const bool top = i == bolt->Size() - 1;
            const Vec3 slot = bolt->nutsParent->transform.ToWorld(bolt->nutLocations[i]);
            if (!(top && lifted)) EXPECT_LT(glm::distance(nut.GetTransform().Position(), slot), 0.001f) << i;
            EXPECT_EQ(nut.GetTransform().localScale, Vec3(1));
            EXPECT_TRUE(nut.forwardRenderer->IsActiveAndEnabled() && !nut.forwardMaskRenderer->IsEnabled());
            EXPECT_EQ(nut.forwardRenderer->sortingLayer, SortingLayer::ForwardEntity);
            EXPECT_TRUE(nut.forwardRenderer->sprite->name.ends_with(EnumName(nut.Color()) + "_FX_F_00"));
            // Only the end values pass, so a mask caught halfway through fading fails.
            EXPECT_EQ(nut.staticMaskRenderer->color.a, nut.State() == BallState::Hiding ? 1 : 0);
            if (top) EXPECT_EQ(nut.State(), BallState::Normal);
            // Orders rise by 4 from nut to nut: above one at 10 lies one at 14.
            if (i > 0)
                EXPECT_EQ(nut.forwardRenderer->sortingOrder,
                          bolt->NutStack()[i - 1]->forwardRenderer->sortingOrder + 4);
        }
    }
    EXPECT_LE(held, 1);
    EXPECT_FALSE(Controller().PropLocking());
}

void LevelFixture::TapButton(std::string_view name) {
    const Drive::State state = game.Look();
    const Drive::State::Button* button = state.FindButton(name);
    // The assertion ends only this helper; the calling test runs on after the failure.
    ASSERT_NE(button, nullptr) << name;
    game.Tap(button->point);
}

}  // namespace Testing
