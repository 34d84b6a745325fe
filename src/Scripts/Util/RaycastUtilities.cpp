/*
 * Asks the event system what lies at a screen point, counts only a hit on the UI layer, and logs
 * the name of the object that blocked the tap.
 */
#include "Scripts/Util/RaycastUtilities.h"

#include "Engine/UI/EventSystem.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Util::RaycastUtilities {

bool PointerIsOverUI(Vec2 screenPos) {
    const auto hit = EventSystem::Raycast(screenPos);
    if (!hit || hit->object->layer != Layer::UI) return false;
    LogUtils::InputLog("用户点击被UI " + hit->object->name + " 遮挡");
    return true;
}

}  // namespace Quillmere::Scripts::Util::RaycastUtilities
