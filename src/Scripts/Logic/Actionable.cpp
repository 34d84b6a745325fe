/*
 * Adds one to the controller's count on locking and takes it off on unlocking; the early return
 * keeps repeated calls from unbalancing it.
 */
#include "Scripts/Logic/Actionable.h"

#include "Scripts/Logic/GameMain/GameController.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Logic {

void ActionLock::SetLocking(bool locking) {
    if (_locking == locking) return LogUtils::GameLog("无法反复加锁解锁");
    _locking = locking;
    GameController::Instance->OperationCount += locking ? 1 : -1;
}

}  // namespace Quillmere::Scripts::Logic
