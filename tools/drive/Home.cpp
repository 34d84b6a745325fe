/*
 * Puts the game into a chosen state of progress by writing its settings and purchases directly,
 * then leaves the rest of the start to the game. Install comes first, on data that still brings up
 * the privacy panel. WaitUntilIdle then lets the home screen settle, and TapBubble acts on it. All
 * of them see the screen through the driver's State but read and write progress through the game's
 * own settings classes.
 */
#include "drive/Home.h"

#include "Scripts/Data/Collections/Settings/GuideSettings.h"
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Data/Models/Scene/SceneModelData.h"
#include "Scripts/Logic/Guide/GuideActions.h"
#include "Scripts/Logic/SceneModel/Purchase.h"

namespace Drive::Home {

using namespace Quillmere::Scripts;
using namespace Data::Collections;

void Install(Driver& game, Progress progress) {
    // The start waits at this panel, so the levels, stars and guides below are in place before the
    // click lets it go on.
    game.WaitForPanel("Privacy");
    PropSettings::UserConfig().SetMaxNormalLevel(6);
    if (progress.stars > 0) PropSettings::UserConfig().AddLevelStar(progress.stars);
    using namespace Logic::Guide::GuideActionID;
    for (const auto id : {FirstHomeBackGuideID, FirstSceneGuideID, FirstItemUnlockGuideID}) {
        GuideSettings::GuideConfig().SetGuideTrigger(id, progress.guidesDone);
    }

    game.Click("button");
    game.WaitUntil([] { return SceneModelSettings::SceneCount() > 0; }, "the dioramas' records");
    for (const auto& scene : SceneModelSettings::GetSceneModelsData()) {
        // Relies on the records being in ascending order of id.
        if (scene->id > progress.diorama) break;
        // The first record is the terrain, unlocked below and not bought. With 8 records, an
        // earlier diorama gets 7 items; the current one gets 6 for AllButLast, or `built` as
        // given.
        int count = static_cast<int>(scene->itemModels.size()) - 1;
        if (scene->id == progress.diorama) count = progress.built == Progress::AllButLast ? count - 1 : progress.built;
        SceneModelSettings::UpdateItem(scene->id, 0, SceneItemState::Unlock);
        for (int item = 1; item <= count; ++item) Logic::SceneModel::StorePurchase(scene->id, item);
    }
    game.WaitForScene("GameHome");
}

void WaitUntilIdle(Driver& game) {
    game.WaitForScene("GameHome");
    // The uncovering, the intro and the character's entry take no count of the lock.
    game.Wait(2);
    game.WaitUntil([] { return !SceneModelSettings::SceneLock(); }, "the home lock");
}

void TapBubble(Driver& game) {
    game.WaitUntil([&] { return game.Look().FindButton(Bubble) != nullptr; }, "the price bubble");
    // No frame runs between the check above and this look, so the button is still there.
    game.Tap(game.Look().FindButton(Bubble)->point);
}

}  // namespace Drive::Home
