/*
 * Keeps a list of guide actions for each trigger and runs those that want to run, one at a time.
 * TriggerGuide copies the list into a Run, which travels by value through the completion
 * callbacks, so no state of a running guide is kept in the manager here. Each completion either
 * goes on with the rest of the Run or finishes it.
 */
#include "Scripts/Architecture/Guide/GuideManager.h"

#include <algorithm>

#include "Scripts/Util/LogUtils.h"
#include "Zelkor/Core/TypeName.h"

namespace Quillmere::Scripts::Architecture::Guide {
namespace {

std::string NameOf(const IGuideAction& action) {
    return Zelkor::Core::FullName(typeid(action));
}

}  // namespace

void GuideManager::RegisterGuideAction(GuideTriggerID triggerID, std::shared_ptr<IGuideAction> action) {
    // An action already in state 1 is left out without telling the caller.
    if (action->GuideState() == 1) return;
    LogUtils::GuideLog(fmt::format("注册引导事件{}", NameOf(*action)));
    _guideActions[triggerID].push_back(std::move(action));
}

void GuideManager::UnregisterGuideAction(GuideTriggerID triggerID, const std::shared_ptr<IGuideAction>& action) {
    Actions& actions = _guideActions[triggerID];
    if (const auto found = std::ranges::find(actions, action); found != actions.end()) actions.erase(found);
}

bool GuideManager::ShouldGuide(GuideTriggerID triggerID, const GuideArgs& args) {
    bool any = false;
    // The |= does not short-circuit, so each action is asked even after one has said yes.
    for (const auto& action : _guideActions[triggerID]) any |= action->ShouldGuide(args);
    return any;
}

void GuideManager::TriggerGuide(GuideTriggerID triggerID, Delegate<bool> callback, GuideArgs args) {
    StartGuide(triggerID);
    // Works on a copy, so actions may be registered or unregistered while the guide runs without
    // disturbing it.
    Run run{triggerID, _guideActions[triggerID], std::move(callback), std::move(args)};
    // Sorted upwards and taken from the back, so the highest priority goes first: 1, 5, 3 becomes
    // 1, 3, 5 and 5 starts. The order among equal priorities is not fixed.
    std::ranges::sort(run.remaining, {}, &IGuideAction::Priority);
    Continue(std::move(run));
}

void GuideManager::Continue(Run run) {
    while (!run.remaining.empty()) {
        const auto action = std::move(run.remaining.back());
        run.remaining.pop_back();
        if (!action->ShouldGuide(run.args)) continue;

        LogUtils::GuideLog(fmt::format("开始引导事件{}", NameOf(*action)));
        // The callback holds copies of the run and of the action's pointer, which keeps both alive
        // until the action reports back.
        action->StartGuide([this, run, action](bool success) { OnCompleted(run, *action, success); }, run.args);
        return;
    }
    // Reached when no remaining action wants to start, also after recursive ones have run.
    Finish(run, false);
}

void GuideManager::OnCompleted(const Run& run, IGuideAction& action, bool success) {
    if (success) {
        LogUtils::GuideLog(fmt::format("完成引导事件{}", NameOf(action)));
        // The action stays registered, so its ShouldGuide decides whether it starts again at the
        // next trigger.
        action.CompleteGuide();
    }
    // A recursive action passes on to the next one even when it failed.
    if (action.Recursion()) return Continue(run);
    Finish(run, success);
}

void GuideManager::Finish(const Run& run, bool success) {
    // The caller hears the result before EndGuide is called for the trigger.
    run.callback(success);
    EndGuide(run.triggerID);
}

}  // namespace Quillmere::Scripts::Architecture::Guide
