/*
 * Gives the home screen tests a running game and short ways to its parts. Open installs the game
 * with the wanted progress and waits for rest; after that the static helpers look up the loader, a
 * slot or a diorama anew on each call. The number of scene locks tells when a build is over.
 */
#pragma once

#include <optional>

#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Logic/SceneModel/HomeSceneLoader.h"
#include "Scripts/Logic/SceneModel/SceneModel.h"
#include "Support/Support.h"
#include "drive/Home.h"

namespace Quillmere::Scripts::Logic::SceneModel {

namespace Home = Drive::Home;
using namespace Data::Collections;

// The real game, on its home screen. No test may log an error.
struct HomeTest : testing::Test {
    void Open(Home::Progress progress = {}) {
        Home::Install(game, progress);
        Home::WaitUntilIdle(game);
    }
    void TearDown() override { EXPECT_EQ(game.Look().errors, 0); }

    static HomeSceneLoader& Loader() { return *Ref(GameObject::FindOfType<HomeSceneLoader>()); }
    // Positions count from 1 as diorama IDs do, and at() throws for one outside the row.
    static GameObject& Slot(int position) { return *Loader().scenesTrans.at(position - 1); }
    static SceneModel& Diorama(int id) { return *Ref(Slot(id).GetComponentInChildren<SceneModel>()); }

    // As a bubble does when its star lands.
    static void Announce(int sceneID, int itemID) {
        // The lock is taken before the event goes out. Whoever builds the item gives it back, so a
        // test has to wait for that.
        ++SceneModelSettings::SceneLockCount;
        GameEventHandler::Instance().PostEvent(EventID::OnItemModelUnlocked, ItemModelContext{itemID, sceneID});
    }

    void Buy() {
        Home::TapBubble(game);
        game.WaitUntil([] { return !SceneModelSettings::SceneLock(); });
    }

    Drive::Driver game;
};

}  // namespace Quillmere::Scripts::Logic::SceneModel
