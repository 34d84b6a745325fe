/*
 * Writes a purchase to the progress store and charges for it. StorePurchase marks the item as
 * built, then either offers the next hidden item or completes the diorama and opens the first
 * unfinished one. PayForItem is separate and takes the stars once the archive has finished
 * writing.
 */
#include "Scripts/Logic/SceneModel/Purchase.h"

#include <stdexcept>

#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Data/Collections/Settings/SceneModelSettings.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Logic::SceneModel {
namespace {

using namespace Data::Collections;

constexpr int TerrainID = 0;

// The terrain stays locked until the opening has been seen.
void OpenSceneAfter(int completedID) {
    const int sceneID = SceneModelSettings::GetFirstUnCompleteSceneID();
    if (sceneID == -1) return SceneModelSettings::UnlockSceneInAdvance(completedID);

    SceneModelSettings::UpdateScene(sceneID, SceneModelState::Unlock);
    SceneModelSettings::UpdateItem(sceneID, TerrainID, SceneItemState::Lock);
    const int firstID = SceneModelSettings::GetNextHideItemID(sceneID);
    // A diorama that is being opened must have a hidden item to offer.
    if (firstID == -1) throw std::logic_error("不是兄弟");
    SceneModelSettings::UpdateItem(sceneID, firstID, SceneItemState::Lock);
}

}  // namespace

int StorePurchase(int sceneID, int itemID) {
    int nextID = -1;
    SceneModelSettings::Config().Archive->WriteTogether([&] {
        SceneModelSettings::UpdateItem(sceneID, itemID, SceneItemState::Unlock);
        // Asked once the bought item is stored. With items 1 to 3, buying 2 finds 3 still hidden
        // and puts it on offer; buying 3 finds none, and -1 completes the diorama.
        nextID = SceneModelSettings::GetNextHideItemID(sceneID);
        LogUtils::SceneModelLog(fmt::format("下一个待解锁的物品id为 {}", nextID));
        if (nextID != -1) return SceneModelSettings::UpdateItem(sceneID, nextID, SceneItemState::Lock);

        SceneModelSettings::UpdateScene(sceneID, SceneModelState::Complete);
        OpenSceneAfter(sceneID);
    });
    return nextID;
}

Task<> PayForItem(int price) {
    co_await SceneModelSettings::Config().Archive->WaitForCompletion();
    PropSettings::UseLevelStar(price, "home", false);
}

}  // namespace Quillmere::Scripts::Logic::SceneModel
