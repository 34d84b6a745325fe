// Where the bolts stand, and what they are made from.
#include <set>

#include "Engine/Render/Camera.h"
#include "LevelFixture.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/ScreenController.h"
#include "Scripts/Logic/GameMain/GamePoolCollection.h"

namespace {

using namespace Quillmere::Scripts;
using namespace Data::Collections;

using Playfield = Testing::LevelFixture;

// Only the x positions are exact. For the rows it is enough that the last bolt of one stands
// higher than the first of the next: 2 over 3, and 6 over 7.
TEST_F(Playfield, TenBoltsStandThreeFourThreeFromTheTop) {
    game.BeginWith("4 ab** ba** ab** ba** **** **** **** **** **** ****");
    // Neighbours stand 2.46 apart in a row of three and 2.04 in the row of four. Both are centred
    // on 0, so the outermost of four are at 1.5 * 2.04 = 3.06.
    const float xs[] = {-2.46f, 0, 2.46f, -3.06f, -1.02f, 1.02f, 3.06f, -2.46f, 0, 2.46f};
    const auto at = [](int bolt) { return BoltAt(bolt).GetTransform().Position(); };
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(at(i).x, xs[i], 0.001) << i;
    EXPECT_GT(at(2).y, at(3).y);
    EXPECT_GT(at(6).y, at(7).y);
}

// One level of each shape that ships, without and with the extra bolt.
TEST_F(Playfield, EveryBoardFitsBetweenTheButtonsOnEveryScreen) {
    // Window y grows downward, unlike the world's, so the top of a bolt needs a greater y than the
    // button above it, and its foot a smaller one than the button below.
    const auto expectFit = [&] {
        SCOPED_TRACE(game.Board());
        for (const WindowSize size : {WindowSize{540, 1260}, {768, 1024}, {540, 960}}) {
            game.Resize(size);
            game.Wait(0.2);
            const auto toWindow = [&](Vec3 world) {
                return game.GetDisplay().ToWindow(Camera::Main()->WorldToScreen(world));
            };
            // Margins are in pixels of a 1080x1920 design, scaled by the tighter side: 768x1024
            // gives min(0.711, 0.533), so 70 of them are about 37 window pixels.
            const float designPixel = std::min(size.x / 1080.f, size.y / 1920.f);
            const Drive::State state = game.Look();
            const float top = state.FindButton("restartGroup/restart")->point.y + 70 * designPixel;
            const float bottom = state.FindButton("undo")->point.y - 120 * designPixel;
            for (const Ref<Bolt>& bolt : Controller().Bolts()) {
                const Vec3 foot = bolt->GetTransform().Position();
                const float halfBase = 0.92f * ScreenController::PlaygroundScale;
                EXPECT_GT(toWindow(foot + Vec3(0, bolt->Height(), 0)).y, top);
                EXPECT_LT(toWindow(foot).y, bottom);
                // The absolute value folds the left half onto the right, so one comparison covers
                // both edges.
                EXPECT_LT(toWindow({std::abs(foot.x) + halfBase, 0, 0}).x, size.x - 20 * designPixel);
                for (const Ref<Bolt>& other : Controller().Bolts()) {
                    if (other != bolt) EXPECT_GT(glm::distance(foot, other->GetTransform().Position()), 2 * halfBase);
                }
            }
        }
    };
    const auto expectBothFit = [&] {
        expectFit();
        // The prop comes first, so that the click has one to spend.
        PropSettings::GetPropAddBolt(1, "test", false, true);
        game.Click("addBolt");
        expectFit();
    };

    game.Begin();
    std::set<std::size_t> counts;
    for (int index = 2; index < LevelSettings::NormalLevelCount(); ++index) {
        // A bolt count seen before is skipped, to play one level for each count. The index counts
        // from 0 and BeginAt from 1, so index 2 opens level 3.
        if (!counts.insert(LevelSettings::GetNormalLevel(index).bolts.size()).second) continue;
        game.BeginAt(index + 1);
        expectBothFit();
    }
    // Special levels are told apart by bolt height too, not by the number of bolts alone.
    std::set<std::pair<int, std::size_t>> shapes;
    for (int index = 0; index < LevelSettings::SpecialLevelCount(); ++index) {
        const auto level = *LevelSettings::GetSpecialLevel(index);
        if (!shapes.emplace(level.boltHeight, level.bolts.size()).second) continue;
        game.BeginAtSpecial(index + 1);
        expectBothFit();
    }
}

TEST_F(Playfield, NutsAndEffectsAreReused) {
    const auto count = [](std::string_view name, Search search) {
        int found = 0;
        for (const auto& root : GameObject::Roots()) {
            for (const Component* each : root->GetComponentsInChildren<Component>(search)) {
                // The search yields components, not objects. Counting an object only at its first
                // component keeps one with several from counting more than once.
                found += each->Owner().name == name && each == each->Owner().Components().front().get();
            }
        }
        return found;
    };
    game.BeginWith("4 abca bcab cabc ****");
    game.BeginWith("4 ab** aaab bb**");
    // The first board has 12 nuts and the second 2 + 4 + 2 = 8. A total still at 12 shows that the
    // second took its nuts from the first, with 4 left inactive.
    EXPECT_EQ(count("Nut(Clone)", Search::IncludeInactive), 12);
    EXPECT_EQ(count("Nut(Clone)", Search::ActiveOnly), 8);

    // Combos 0 and 5 show the same word, so that effect is asked for twice and must still exist
    // once.
    const char* combos[] = {"Unbelievable", "Good", "Great", "Excellent", "Amazing", "Unbelievable"};
    for (int combo = 0; combo < 6; ++combo) {
        GameEventHandler::Instance().PostEvent(EventID::OnCombo, combo);
        GameEventHandler::Instance().PostEvent(EventID::OnBigHitEffect, Vec3(0));
        game.Wait(0.3);
        EXPECT_TRUE(game.Look().HasText(fmt::format("{}!", combos[combo]))) << combo;
        // Lets the effects end before the next round, which can then take the same objects again.
        game.Wait(1.5);
    }
    EXPECT_EQ(count("UnbelievableCombo(Clone)", Search::IncludeInactive), 1);
    EXPECT_EQ(count("BigHit(Clone)", Search::IncludeInactive), 1);
    EXPECT_EQ(count("BigHit(Clone)", Search::ActiveOnly), 0);
}

}  // namespace
