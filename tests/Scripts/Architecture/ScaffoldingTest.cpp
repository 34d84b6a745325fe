/*
 * Checks three small supports on their own: a singleton that creates itself, a handler that passes
 * level events to listeners, and the pause between interstitials on a clock moved by hand.
 */
#include "Scripts/Architecture/Ads/IosAdTool.h"
#include "Scripts/Architecture/Handlers/LevelEventHandler.h"
#include "Scripts/Architecture/SceneSingleton.h"
#include "Scripts/Logic/Experiment/BaseExperiment.h"
#include "Support/Support.h"

namespace Quillmere::Scripts {
namespace {

struct Keeper : SceneSingleton<Keeper> {
    void Init() override { ++inits; }
    // Static, so it counts the calls to Init over all instances; the rejected second one must not
    // add to it.
    static inline int inits = 0;
};

TEST(SceneSingleton, IsMadeOnDemandAndTurnsAwayASecond) {
    const Keeper& keeper = Keeper::Instance();
    const Ref<GameObject> second = GameObject::Create("second");
    second->AddComponent<Keeper>();

    EXPECT_EQ(keeper.Owner().name, "Temp Instance of Keeper");
    EXPECT_TRUE(keeper.Owner().IsPersistent());
    // Already empty without a frame having run: the whole object goes, not just the extra
    // component.
    EXPECT_FALSE(second);
    EXPECT_EQ(&Keeper::Instance(), &keeper);
    EXPECT_EQ(Keeper::inits, 1);
}

TEST(LevelEventHandler, CallsAListenerOnceForEachRegistration) {
    struct : ILevelArriver {
        void OnLevelArrived(int level) override { sum += level; }
        int sum = 0;
    } listener;
    LevelEventHandler& handler = LevelEventHandler::Instance();
    for (int i = 0; i < 3; ++i) handler.RegisterLevelArriver(listener);
    // Takes away one of the three registrations, so an arrival of 5 is counted twice and makes 10.
    // The 100 would show up in the sum if passing a level also reached this listener.
    handler.UnregisterLevelArriver(listener);

    handler.OnLevelArrived(5);
    handler.OnLevelPassed(100);

    EXPECT_EQ(listener.sum, 10);
}

TEST(IosAdTool, KeepsTheMinuteBetweenInterstitials) {
    IosAdTool tool;
    tool.OnResetInterRecentAd();
    // The limit itself counts as enough: 59.999 seconds is too soon, 60 is not.
    Clock::Advance(59.999);
    EXPECT_FALSE(tool.CanPlayInterRecentAd());
    Clock::Advance(0.001);
    EXPECT_TRUE(tool.CanPlayInterRecentAd());
}

}  // namespace
}  // namespace Quillmere::Scripts
