// Keeps the one-time guides by the trigger that starts them, and runs them. Main thread only.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "Scripts/Architecture/Singleton.h"
#include "Scripts/Prelude.h"

namespace Quillmere::Scripts {

namespace Architecture::Guide {

enum class GuideTriggerID { OnVictoryShow, OnHomeShow, OnSceneItemUnlock };

// Whatever a trigger wants to tell its guides.
using GuideArgs = std::vector<std::any>;

class IGuideAction {
public:
    virtual ~IGuideAction() = default;

    // As stored: 0 until the guide is done, then 1.
    virtual int GuideState() const = 0;
    virtual bool ShouldGuide(const GuideArgs& args) = 0;
    // The highest runs first.
    virtual int Priority() const = 0;
    // Whether the trigger's next guide may follow this one.
    virtual bool Recursion() const = 0;
    // Shows the guide, which later calls `completedGuide` once: with true when it is done for good.
    virtual void StartGuide(Delegate<bool> completedGuide, const GuideArgs& args) = 0;
    // Stores the guide as done.
    virtual void CompleteGuide() = 0;
};

class GuideManager : public Singleton<GuideManager> {
public:
    // Ignores a guide that is done.
    void RegisterGuideAction(GuideTriggerID triggerID, std::shared_ptr<IGuideAction> action);
    void UnregisterGuideAction(GuideTriggerID triggerID, const std::shared_ptr<IGuideAction>& action);

    // Whether any guide of the trigger wants to run. All of them are asked.
    bool ShouldGuide(GuideTriggerID triggerID, const GuideArgs& args = {});
    // Runs those that want to, by priority. `callback` gets the last one's result, or false when none was left to run.
    void TriggerGuide(GuideTriggerID triggerID, Delegate<bool> callback = {}, GuideArgs args = {});

    void StartGuide(GuideTriggerID triggerID) { _states.insert(triggerID); }
    void EndGuide(GuideTriggerID triggerID) { _states.erase(triggerID); }
    bool Guiding(GuideTriggerID triggerID) const { return _states.contains(triggerID); }
    bool IsGuiding() const { return !_states.empty(); }

private:
    friend Singleton;
    GuideManager() = default;

    using Actions = std::vector<std::shared_ptr<IGuideAction>>;
    struct Run {
        GuideTriggerID triggerID;
        Actions remaining;  // The next to run is the last.
        Delegate<bool> callback;
        GuideArgs args;
    };

    void Continue(Run run);
    void OnCompleted(const Run& run, IGuideAction& action, bool success);
    void Finish(const Run& run, bool success);

    std::map<GuideTriggerID, Actions> _guideActions;
    std::set<GuideTriggerID> _states;
};

}  // namespace Architecture::Guide

using Architecture::Guide::GuideArgs;
using Architecture::Guide::GuideManager;
using Architecture::Guide::GuideTriggerID;
using Architecture::Guide::IGuideAction;

}  // namespace Quillmere::Scripts
