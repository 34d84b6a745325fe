/*
 * Plays through the row of dioramas on the home screen: building items, stepping from one diorama
 * to the next, and what the lens and the backdrop do meanwhile. The tests act through taps,
 * through the loader or through the event that a landed star posts, and then read the scene's
 * objects and the stored settings. Building and stepping share the count of scene locks, which has
 * to be back at 0 when a flow ends or is cut off.
 */
#include "Engine/Render/MeshRenderer.h"
#include "Languages/Library/GlobalState.h"
#include "Scripts/Architecture/SceneController.h"
#include "Scripts/Logic/Home/HomeTest.h"
#include "Scripts/Logic/SceneModel/Backdrop.h"
#include "Scripts/Logic/SceneModel/ComingSoonSceneModel.h"
#include "Scripts/Util/ConsoleCommands.h"
#include "Scripts/Util/LocaleUtil.h"

namespace Quillmere::Scripts::Logic::SceneModel {
namespace {

using testing::ElementsAre;
using Dioramas = HomeTest;
using Row = HomeTest;

// Tells an item's state from its first mesh renderer: none found means hidden, one with a material
// set means grey, and one without means built.
std::string Look(const SceneItemModel& item) {
    const auto* mesh = item.Owner().GetComponentInChildren<MeshRenderer>();
    return !mesh ? "hidden" : mesh->material ? "grey" : "built";
}

bool IsAlive(const SceneItemModel& item) {
    return item.Owner().GetComponentInChildren<Animator>()->IsEnabled();
}

// Brings the angle into the range from -180 to 180, so that a swing to the other side reads as
// -2.5 and not as 357.5.
float Yaw(const Component& diorama) {
    return std::remainder(ToEuler(diorama.GetTransform().Rotation()).y, 360.f);
}

TEST_F(Dioramas, ATapOnTheOfferedItemBuildsItAndRevealsTheNextWithTheCharacter) {
    Open();
    const auto& items = Diorama(1).itemList;
    // A lambda, because the looks are read once before the tap and again after the build.
    const auto looks = [&] { return std::vector{Look(*items[0]), Look(*items[1]), Look(*items[2])}; };
    const Vec3 place = items[0]->GetTransform().localPosition;
    EXPECT_THAT(looks(), ElementsAre("grey", "hidden", "hidden"));
    EXPECT_FALSE(IsAlive(*items[0]));
    EXPECT_FALSE(Diorama(1).character->Owner().IsActive());

    // At its foot, well below the bubble.
    const Vec3 foot = Camera::Main()->WorldToScreen(items[0]->GetTransform().Position());
    // Taps count from the top of the 960 high screen, so adding 4 goes a little further down. The
    // ray below needs the height turned back.
    const Vec2 point{foot.x, 960 - foot.y + 4};
    // Makes sure that the item's own box is what the tap will hit. Otherwise a build could come
    // from the bubble and prove nothing about the item.
    ASSERT_EQ(EventSystem::Raycast(Vec2(point.x, 960 - point.y))->object, Ref(items[0]->Owner().Child("Box")));
    game.Tap(point);
    Home::WaitUntilIdle(game);
    game.Wait(0.5);

    EXPECT_THAT(looks(), ElementsAre("built", "grey", "hidden"));
    EXPECT_TRUE(IsAlive(*items[0]));
    // The build may move and scale the item, but it has to end at the old place and at full size.
    EXPECT_NEAR(glm::distance(items[0]->GetTransform().localPosition, place), 0, 1e-4);
    EXPECT_FLOAT_EQ(items[0]->GetTransform().localScale.x, 1);
    EXPECT_TRUE(Diorama(1).character->Owner().IsActive());
    EXPECT_EQ(PropSettings::LevelStarAmount(), 19);
    EXPECT_FALSE(items[0]->Owner().Child("Box").Require<BoxCollider>().IsEnabled());
    // The offer has passed from the first item to the second, and still there is only one such
    // canvas among the roots.
    EXPECT_EQ(std::ranges::count(GameObject::Roots(), "WorldCanvas(Clone)", &GameObject::name), 1);
}

TEST_F(Dioramas, AStarThatLandsDuringTheIntroStillBuilds) {
    // Open would wait until the intro is over, so the game is installed by hand and caught as soon
    // as the loader has an active diorama.
    Home::Install(game);
    game.WaitUntil([] { return Loader().ActiveIndex() != 0; });
    Announce(1, 1);
    Home::WaitUntilIdle(game);
    EXPECT_EQ(Look(*Diorama(1).itemList[0]), "built");
    // Item IDs count from 1, so building item 1, which is itemList[0], leaves item 2 as the next
    // locked one.
    EXPECT_EQ(SceneModelSettings::GetNextLockedItemID(1), 2);
}

TEST_F(Dioramas, OneLeftDuringTheIntroStaysAtRest) {
    Home::Install(game, {.built = 1});
    game.WaitUntil([] { return Loader().ActiveIndex() != 0; });
    game.Wait(0.5);
    Loader().NextScene();
    Home::WaitUntilIdle(game);
    EXPECT_EQ(Loader().ActiveIndex(), 2);
    // The end of the intro must not wake a diorama that is no longer the active one.
    EXPECT_FALSE(IsAlive(*Diorama(1).itemList[0]));
}

TEST_F(Dioramas, OneOpenedInAdvanceGetsItsTerrainAndAnOfferAtLaunch) {
    Home::Install(game, {.diorama = 3});
    // Item 0 is the terrain and item 1 is itemList[0]. Both are set back before the launch gets to
    // read them, and the launch then has to build the first and offer the second.
    SceneModelSettings::UpdateItem(3, 0, SceneItemState::Lock);
    SceneModelSettings::UpdateItem(3, 1, SceneItemState::Hide);
    Home::WaitUntilIdle(game);
    EXPECT_EQ(Look(*Diorama(3).terrain), "built");
    EXPECT_EQ(Look(*Diorama(3).itemList[0]), "grey");
    EXPECT_TRUE(game.Look().FindButton(Home::Bubble));
}

// Finds a handler, a part or a sound that a diorama's file names wrongly, and a bubble that cannot be reached.
TEST_F(Dioramas, AllOfThemCanBeBuiltInTurn) {
    Open({.stars = 10'000});
    for (const auto& scene : SceneModelSettings::GetSceneModelsData()) {
        SCOPED_TRACE(scene->name);
        // Nothing here steps along the row: completing a diorama has to bring up the next one by
        // itself before the following round starts.
        ASSERT_EQ(Loader().ActiveIndex(), scene->id);
        while (scene->State != SceneModelState::Complete) Buy();
        Home::WaitUntilIdle(game);
    }
    EXPECT_EQ(SceneModelSettings::Config().GetSceneModelState(SceneModelSettings::SceneCount() + 1), 1);
    EXPECT_EQ(Loader().ActiveIndex(), SceneModelSettings::SceneCount());
    EXPECT_TRUE(game.Look().FindButton(Home::Play)) << "The overlay has come back.";

    game.Click(Home::Right);
    Home::WaitUntilIdle(game);
    EXPECT_EQ(Loader().ActiveIndex(), SceneModelSettings::SceneCount() + 1) << "Coming Soon";
}

TEST_F(Row, AStepHandsOverTheSwingTheLightAndTheBackdrop) {
    Open({.diorama = 2, .built = 1});
    // Kept as a reference, so the checks further down see the same gradient change during the
    // blend.
    const Gradient& sky = *GradientPack::Instance->uiGradient;
    EXPECT_EQ(sky.first, Diorama(2).SceneData().firstBackColor);
    EXPECT_EQ(Light::Key(), Diorama(2).MainLight().Get());
    EXPECT_GT(Yaw(Diorama(2)), 0.5f);
    EXPECT_FALSE(IsAlive(*Diorama(1).itemList[0]));

    game.Click(Home::Left);
    // Stops in the middle of the blend, when the lock is held and the sky has left the old colour
    // without having reached the new one.
    game.Wait(0.3);
    Loader().NextScene();
    EXPECT_EQ(Loader().ActiveIndex(), 1) << "A step during the blend is ignored.";
    EXPECT_TRUE(SceneModelSettings::SceneLock());
    // The diorama being left drops its swing at once and does not turn back slowly.
    EXPECT_FLOAT_EQ(Yaw(Diorama(2)), 0);
    EXPECT_NE(sky.first, Diorama(1).SceneData().firstBackColor);
    EXPECT_NE(sky.first, Diorama(2).SceneData().firstBackColor);

    game.Wait(2.4);
    EXPECT_EQ(SceneModelSettings::SceneLockCount, 0);
    EXPECT_NEAR(Camera::Main()->GetTransform().Position().x, Slot(1).transform.Position().x, 1e-4);
    EXPECT_NEAR(Yaw(Diorama(1)), 2.5, 0.1);
    EXPECT_TRUE(IsAlive(*Diorama(1).itemList[0]));
    EXPECT_NEAR(sky.second.b, Diorama(1).SceneData().secondBackColor.b, 1e-5);
    EXPECT_FALSE(Diorama(2).MainLight()->IsEnabled());
    EXPECT_EQ(Light::Key(), Diorama(1).MainLight().Get());
    EXPECT_EQ(Ambient::Current().sky, Diorama(1).SceneData().lightingData.ambientSkyColor);

    Loader().LastScene();
    // The first diorama has nothing before it, so the index stays at 1.
    EXPECT_EQ(Loader().ActiveIndex(), 1);
    // Three steps were asked for, but one came during the blend and one at the end of the row.
    // Only the click that was carried out is logged.
    EXPECT_EQ(Drive::Driver::Events("firebase", "scene_change_click").size(), 1);
}

TEST_F(Row, WithAllCompleteItOpensOnTheLastAndEndsWithComingSoon) {
    // Position 11 lies behind the ten dioramas, so all ten count as complete and the page opens on
    // number 10 with no object on offer, which is logged as -1.
    Open({.diorama = 11});
    EXPECT_THAT(Drive::Driver::Events("firebase", "home_page").at(0).dump(),
                testing::StartsWith(R"({"from":"initialization","scene_id":10,"object_id":-1)"));

    game.Click(Home::Right);
    Home::WaitUntilIdle(game);
    Loader().NextScene();
    // Coming Soon is the last position, and a further step leaves it there.
    EXPECT_EQ(Loader().ActiveIndex(), 11);
    const auto& soon = *Slot(11).GetComponentInChildren<ComingSoonSceneModel>();
    EXPECT_EQ(soon.text->text, "Coming Soon...");
    EXPECT_GT(Yaw(soon), 0.5f);

    // The panel is already on the screen, so its text has to follow the change of language without
    // being opened again.
    Languages::Library::GlobalState::Instance().SetLocaleLanguage(Languages::Library::LocalLanguage::German);
    EXPECT_EQ(soon.text->text, *LocaleUtil::GetLocalText("SceneModel_Name_0") + "...");
    EXPECT_TRUE(game.Look().HasText(*LocaleUtil::GetLocalText("General_Text_Level") + " 7"));
}

TEST_F(Row, LeavingDuringABlendOrABuildLeavesNoLockBehind) {
    // The first flow holds the lock for a blend and the second for a build. Each gets its own
    // round through the level and back.
    const std::function<void()> flows[] = {[] { Loader().NextScene(); }, [] { Announce(1, 1); }};
    Open();
    for (const auto& flow : flows) {
        game.Click(Home::Play);
        // The flow starts only once the cover is there, so that the change of scene cuts it off
        // before it can finish.
        game.WaitUntil([] { return GameObject::Find("cover") != nullptr; });
        flow();
        game.WaitFrames(2);
        // Without a held lock at this point, the count of 0 below would prove nothing.
        ASSERT_TRUE(SceneModelSettings::SceneLock());
        game.WaitForScene("GameMain");
        // Long enough for a late release to show up, which would take the count below 0.
        game.Wait(5);
        EXPECT_EQ(SceneModelSettings::SceneLockCount, 0);
        EXPECT_FALSE(GameObject::Find("WorldCanvas(Clone)"));

        // Goes back to the home screen, so that the second flow starts from a fresh row.
        SceneController::LoadScene(Scenes::GameHome);
        SceneController::ActiveScene(Scenes::GameHome);
        Home::WaitUntilIdle(game);
    }
}

TEST_F(Row, TheLensWidensForNarrowScreens) {
    Open();
    // The angle jumps just past 9:16: 540x960 keeps 30 and 540x962 already has 35, from where it
    // grows slowly to 37.6 at 540x1260. The plain size comes last to show that the lens also
    // narrows again.
    const std::pair<WindowSize, float> cases[] = {
        {{540, 1200}, 37.2f}, {{540, 962}, 35}, {{540, 1260}, 37.6f}, {{768, 1024}, 30}, {{540, 960}, 30}};
    for (const auto& [size, degrees] : cases) {
        game.Resize(size);
        game.WaitFrames(2);
        EXPECT_NEAR(Camera::Main()->fieldOfView, degrees, 0.05) << size.x << "x" << size.y;
    }
}

TEST_F(Row, ConsoleCommandsChangeTheBackdropWhileThereIsOne) {
    // With no backdrop yet, the command is still understood and accepted.
    EXPECT_TRUE(ConsoleCommands::Execute("back_style 2"));
    Open();
    const Gradient& sky = *GradientPack::Instance->uiGradient;
    EXPECT_EQ(sky.style, Gradient::Style::Rect);
    // The two spaces count as one gap, and the short #F00 stands for #FF0000.
    for (const auto line : {"back_style 3", "back_space  3", "back_color #F00 #0000FF"}) {
        EXPECT_TRUE(ConsoleCommands::Execute(line)) << line;
    }
    // None of these may change anything: the values checked below are still those of the accepted
    // commands.
    for (const auto line : {"", "back", "back_style", "back_style two", "back_style 2 2"}) {
        EXPECT_FALSE(ConsoleCommands::Execute(line)) << line;
    }
    EXPECT_EQ(sky.style, Gradient::Style::Split);
    EXPECT_EQ(sky.colorSpace, Gradient::ColorSpace::Linear);
    EXPECT_EQ(sky.first, Color::Hex(0xFF0000));
    EXPECT_EQ(sky.second, Color::Hex(0x0000FF));
}

}  // namespace
}  // namespace Quillmere::Scripts::Logic::SceneModel
