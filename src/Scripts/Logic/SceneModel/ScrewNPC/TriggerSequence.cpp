/*
 * Deals triggers from a list by a running index. Next starts a new round when the list is used up,
 * passes over a repeat, then takes the entry and advances.
 */
#include "Scripts/Logic/SceneModel/ScrewNPC/TriggerSequence.h"

#include "Scripts/Util/CollectionUtil.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Logic::SceneModel::ScrewNPC {

Trigger TriggerSequence::Next(std::optional<Trigger> last) {
    StartRoundIfDue();
    if (_triggers[_index] == last) {
        LogUtils::AnimLog(fmt::format("跳过和刚才相同的动作{}", EnumName(*last)));
        // The skipped entry is lost for this round. If it was the last, say index 5 of 6, the
        // index is now 6, and a new round must start before the list is read.
        ++_index;
        StartRoundIfDue();
    }
    const Trigger next = _triggers[_index++];
    LogUtils::AnimLog(fmt::format("本次{}的动作为 {}", _kind, EnumName(next)));
    return next;
}

void TriggerSequence::StartRoundIfDue() {
    if (_index < _triggers.size()) return;
    _index = 0;
    // The round number, 2 at the first shuffle, is what varies the order; each shuffle works on
    // the previous order.
    CollectionUtil::Shuffle(_triggers, ++_round);

    std::string order;
    for (const Trigger trigger : _triggers) order += fmt::format("{}, ", EnumName(trigger));
    LogUtils::AnimLog(fmt::format("洗牌后的{}动作顺序为{}", _kind, order));
}

}  // namespace Quillmere::Scripts::Logic::SceneModel::ScrewNPC
