/*
 * Checks the guides for new players, first the manager that runs them and then the real ones on
 * the home screen. The manager test uses fake guides whose end the test decides, which shows the
 * order of priority and when a sequence stops. The home screen tests start with the guides not yet
 * done, buy items or leave, and compare what is on the screen with the number stored for each
 * guide, where 0 is open and 1 is done.
 */
#include "Engine/UI/Canvas.h"
#include "Languages/Library/GlobalState.h"
#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Architecture/Guide/GuideManager.h"
#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Data/Collections/Settings/GuideSettings.h"
#include "Scripts/Logic/Guide/GuideMask.h"
#include "Scripts/Logic/Home/HomeTest.h"
#include "Scripts/UI/Home/ItemStarPopup.h"
#include "Scripts/UI/Popup/Popover.h"
#include "Scripts/Util/LocaleUtil.h"

namespace Quillmere::Scripts::Logic::SceneModel {
namespace {

using testing::ElementsAre;

// Stands in for a real guide. It counts how often it is asked and keeps the callback it is started
// with, so a set callback means the guide was started, and calling it ends the guide.
struct FakeGuide : IGuideAction {
    int GuideState() const override { return state; }
    bool ShouldGuide(const GuideArgs&) override { return ++asked, willing; }
    int Priority() const override { return priority; }
    bool Recursion() const override { return recursion; }
    void StartGuide(Delegate<bool> completedGuide, const GuideArgs&) override { complete = completedGuide; }
    void CompleteGuide() override { state = 1; }

    int priority = 0, state = 0, asked = 0;
    bool willing = true, recursion = false;
    Delegate<bool> complete;
};

TEST(GuideManager, RunsTheWillingByPriorityUntilOneEndsTheSequence) {
    constexpr auto Trigger = GuideTriggerID::OnHomeShow;
    GuideManager& manager = GuideManager::Instance();
    std::vector<bool> results;
    const auto trigger = [&] { manager.TriggerGuide(Trigger, [&](bool result) { results.push_back(result); }); };
    const auto add = [&](int priority, int state = 0) {
        const auto guide = std::make_shared<FakeGuide>();
        guide->priority = priority;
        guide->state = state;
        manager.RegisterGuideAction(Trigger, guide);
        return guide;
    };
    // With nobody registered, the callback still comes, at once and with false.
    trigger();
    EXPECT_THAT(results, ElementsAre(false));

    // Added out of order on purpose. By priority they are removed 6, done 5, unwilling 4, first 3,
    // second 2 and never 1, so the first three have to be passed over before one starts.
    const auto second = add(2), unwilling = add(4), never = add(1), first = add(3), done = add(5, 1), removed = add(6);
    manager.UnregisterGuideAction(Trigger, removed);
    unwilling->willing = false;
    first->recursion = true;
    EXPECT_TRUE(manager.ShouldGuide(Trigger));
    EXPECT_EQ(first->asked, 1);

    trigger();
    EXPECT_TRUE(manager.IsGuiding() && first->complete && !second->complete);
    // Ending with false leaves the state at 0. As this guide has recursion set, the manager goes
    // on to the next willing one.
    first->complete(false);
    // Ending with true has the guide mark itself complete. Without recursion the sequence is over,
    // so the guide of priority 1 does not start and the result is reported once for the whole run.
    second->complete(true);
    // A guide that is already done is not even asked.
    EXPECT_FALSE(manager.IsGuiding() || never->complete || unwilling->complete || done->asked || removed->asked);
    EXPECT_EQ(first->state, 0);
    EXPECT_EQ(second->state, 1);
    EXPECT_THAT(results, ElementsAre(false, true));
}

struct Guides : HomeTest {
    static int Stored(const std::string& id) { return GuideSettings::GuideConfig().GetGuideTrigger(id); }
    static auto Hints() {
        return std::ranges::count(UIManager::Instance().BottomCanvas->Owner().Children(), "Popover_2(Clone)",
                                  &GameObject::name);
    }
};

TEST_F(Guides, TheFirstBuildsHoleHoldsTheWholeBubbleThroughASwingOnEveryScreen) {
    AdManager::DebugNoAd = true;  // The banner would be a second button.
    Open({.stars = 1, .guidesDone = false});
    const auto& hole = *GameObject::FindOfType<Guide::GuideMask>()->unmaskRect;
    const auto& bubble = RectTransform::Of(GameObject::FindOfType<UI::ItemStarPopup>()->Button->Owner());
    for (const WindowSize size : {WindowSize{540, 960}, {540, 962}, {540, 1260}, {768, 1024}}) {
        game.Resize(size);
        // Sixteen seconds for each size, in steps of half a second, to catch the bubble at many
        // points of the swing.
        for (int step = 0; step < 32; ++step) {
            game.Wait(0.5);
            const Rect round = ScreenRect(hole), inner = ScreenRect(bubble);
            // Takes the larger distance from the centre on each axis, which gives the farthest
            // corner. With the centre at (100, 100) and a bubble from (70, 80) to (120, 130) that
            // is (30, 30), about 42.4 away, so the hole must be wider than 85.
            const Vec2 farthest = glm::max(glm::abs(inner.min - round.Center()), glm::abs(inner.max - round.Center()));
            ASSERT_LT(glm::length(farthest), round.Size().x / 2) << size.x << "x" << size.y;
        }
        // The mask leaves the bubble as the only button that can be reached.
        EXPECT_EQ(game.Look().buttons.size(), 1);
    }

    Buy();
    EXPECT_EQ(Stored("first_scene_guide"), 1);
    EXPECT_EQ(Stored("first_home_back_guide"), 1);
    EXPECT_TRUE(game.Look().FindButton(Home::Play));
}

TEST_F(Guides, TheFirstBuildIsPutOffWithoutABubble) {
    // Position 11 is Coming Soon, which has nothing to build.
    Open({.diorama = 11, .guidesDone = false});
    EXPECT_TRUE(game.Look().FindButton(Home::Play));
    // Put off and not used up: the guide stays open for a later visit.
    EXPECT_EQ(Stored("first_scene_guide"), 0);
    EXPECT_FALSE(GuideManager::Instance().IsGuiding());
}

TEST_F(Guides, TheFirstBuildIsPutOffWithoutAStar) {
    Open({.stars = 0, .guidesDone = false});
    EXPECT_TRUE(game.Look().FindButton(Home::Play));
    EXPECT_EQ(Stored("first_scene_guide"), 0);
}

TEST_F(Guides, TwoQuickPurchasesShowOneHintWhichATouchTakesAway) {
    Open({.guidesDone = false});
    Buy();
    Buy();
    game.Wait(3);
    // The second purchase must neither add another hint nor take away the first.
    EXPECT_EQ(Hints(), 1);
    // A spot near the left edge, since the touch does not have to hit the hint itself.
    game.Tap({20, 250});
    EXPECT_EQ(Hints(), 0);
    EXPECT_FALSE(GameObject::Find("GuideHand(Clone)"));
    EXPECT_EQ(Stored("first_item_unlock_guide"), 1);
}

TEST_F(Guides, TheirTextsFitOnTheScreenInEveryLanguage) {
    Open();
    for (const auto& [name, key] :
         {std::pair{"Popover_1", "Guide_FirstBuild"}, {"Popover_2", "Guide_FirstUnlockItem"}}) {
        // Placed directly on the canvas, so that both texts can be measured without playing
        // through their guides.
        GameObject& popover =
            LoadManager::Instantiate(LoadAddress::UI, name, &UIManager::Instance().PopupCanvas->Owner());
        for (const auto language : LocaleUtil::GetSupportedLanguage()) {
            Languages::Library::GlobalState::Instance().SetLocaleLanguage(language);
            // If no text is found for the key, value() throws and the test fails.
            popover.Require<UI::Popover>().UpdateText(LocaleUtil::GetLocalText(key).value());
            // The new text needs a moment to be laid out before it is measured.
            game.WaitFrames(2);
            EXPECT_THAT(game.Look().UnfitTexts(), testing::IsEmpty()) << EnumName(language);
            EXPECT_GT(ScreenRect(RectTransform::Of(popover)).min.x, 10);
        }
        // Removed before the next popover comes, whose check covers the whole screen.
        popover.Destroy();
    }
}

TEST_F(Guides, TheHintCountsAsSeenForAPlayerWhoIsBackInALevel) {
    Open({.guidesDone = false});
    Buy();
    game.Click(Home::Play);
    game.WaitForScene("GameMain");
    // Leaving did not settle the guide yet. That happens a little later, inside the level and
    // without showing the hint.
    EXPECT_EQ(Stored("first_item_unlock_guide"), 0);
    game.Wait(2);
    EXPECT_EQ(Hints(), 0);
    EXPECT_EQ(Stored("first_item_unlock_guide"), 1);
}

}  // namespace
}  // namespace Quillmere::Scripts::Logic::SceneModel
