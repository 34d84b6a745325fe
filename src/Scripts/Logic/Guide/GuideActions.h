// The three guides that lead a new player home and through the first purchase. Main thread only.
#pragma once

#include <string>

#include "Scripts/Architecture/Guide/GuideManager.h"

namespace Quillmere::Scripts::Logic::Guide {

// Part of the stored keys.
namespace GuideActionID {
inline constexpr auto FirstHomeBackGuideID = "first_home_back_guide";
inline constexpr auto FirstSceneGuideID = "first_scene_guide";
inline constexpr auto FirstItemUnlockGuideID = "first_item_unlock_guide";
}  // namespace GuideActionID

// Hands each of the three to the manager, under its trigger. For the start-up, once the configs are there.
void RegisterFirstTimeGuides();

// A guide that runs alone, until it is stored as done under its id.
class StoredGuideAction : public IGuideAction {
public:
    int GuideState() const override;
    int Priority() const override { return 1; }
    bool Recursion() const override { return false; }
    void CompleteGuide() override;

protected:
    explicit StoredGuideAction(std::string id) : _id(std::move(id)) {}

    bool IsDone() const { return GuideState() == 1; }

private:
    std::string _id;
};

// Masks all of the victory panel but its home button.
class FirstHomeBackGuideAction final : public StoredGuideAction {
public:
    FirstHomeBackGuideAction() : StoredGuideAction(GuideActionID::FirstHomeBackGuideID) {}

    bool ShouldGuide(const GuideArgs& args) override;
    void StartGuide(Delegate<bool> completedGuide, const GuideArgs& args) override;

private:
    void OnClickHome();

    Connection _homeClick;
    Ref<GameObject> _guideMask;
    Delegate<bool> _completeGuide;
};

// Masks all of the home screen but the first item's price bubble.
class FirstSceneGuideAction final : public StoredGuideAction {
public:
    FirstSceneGuideAction() : StoredGuideAction(GuideActionID::FirstSceneGuideID) {}

    bool ShouldGuide(const GuideArgs& args) override;
    void StartGuide(Delegate<bool> completedGuide, const GuideArgs& args) override;
    // Whoever has built something needs no guide to the home button either.
    void CompleteGuide() override;

private:
    void OnClick();

    Connection _unlock;
    Ref<GameObject> _guideMask;
    Ref<GameObject> _popover;
    Delegate<bool> _completedGuide;
};

// Says where stars come from and points at the play button, until the next touch.
class FirstItemUnlockGuideAction final : public StoredGuideAction {
public:
    FirstItemUnlockGuideAction() : StoredGuideAction(GuideActionID::FirstItemUnlockGuideID) {}

    bool ShouldGuide(const GuideArgs& args) override;
    void StartGuide(Delegate<bool> completedGuide, const GuideArgs& args) override;

private:
    void OnAnyClick();
    void Finish();

    Connection _update;
    Connection _sceneChange;
    Ref<GameObject> _popover;
    Ref<GameObject> _guideHand;
    Delegate<bool> _completedGuide;  // Set while it shows.
};

}  // namespace Quillmere::Scripts::Logic::Guide
