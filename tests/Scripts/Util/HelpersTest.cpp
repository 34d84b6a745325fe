/*
 * Exercises small helpers mostly through their edge cases: seeded shuffling, log splitting, Bezier
 * flights, animator waits, sprite playback, grey materials and a few conversions. Tests that need
 * components register them before building objects from JSON. Time moves only when a test runs
 * frames or awaits a task, so durations can be compared closely.
 */
#include <numeric>

#include "App/Wiring.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Data/Collections/Settings/GameSettings.h"
#include "Scripts/SimpleSpriteAnimator/SpriteAnimator.h"
#include "Scripts/Util/AnimatorAsync.h"
#include "Scripts/Util/AwaitExpend.h"
#include "Scripts/Util/BezierUtil.h"
#include "Scripts/Util/CalendarUtil.h"
#include "Scripts/Util/CollectionUtil.h"
#include "Scripts/Util/DataUtil.h"
#include "Scripts/Util/LogUtils.h"
#include "Scripts/Util/ModelSetGray.h"
#include "Scripts/Util/StrUtil.h"
#include "Scripts/Util/TimeUtil.h"
#include "Scripts/Util/TransformUtil.h"
#include "Scripts/Util/VeltraSerializedDictionary.h"
#include "Support/Support.h"

namespace Quillmere::Scripts {

namespace {

using testing::ElementsAre;
using Testing::RunFrames;
using Testing::RunSeconds;

TEST(Shuffle, FollowsTheKnownSequence) {
    // Both the generator's first number and the resulting order are pinned, so a change to the
    // generator or to the order in which the shuffle draws from it shows up here.
    EXPECT_EQ(SeededRandom(7).Next(), 822959691);
    std::vector list{0, 1, 2, 3, 4};
    CollectionUtil::Shuffle(list, 7);
    EXPECT_THAT(list, ElementsAre(2, 0, 4, 3, 1));
}

TEST(Shuffle, ExtremeSeedsStillPermute) {
    std::vector<int> sorted(200);
    std::iota(sorted.begin(), sorted.end(), 0);
    // INT32_MIN has no positive counterpart in 32 bits, so a seed made positive by negation would
    // overflow. The check after the loop shows that it shares the sequence of INT32_MAX.
    for (const int seed : {0, -7, 200'000'000, INT32_MAX, INT32_MIN}) {
        auto list = sorted;
        CollectionUtil::Shuffle(list, seed);
        EXPECT_NE(list, sorted);
        EXPECT_TRUE(std::ranges::is_permutation(list, sorted)) << seed;
    }
    EXPECT_EQ(SeededRandom(INT32_MIN).Next(), SeededRandom(INT32_MAX).Next());
}

TEST(GameLog, WritesOnlyInDebugPackagesAndSplitsLongTexts) {
    const Testing::LogCapture log;
    // Logged before the debug flag is set, so it must be absent from the captured lines.
    LogUtils::GameLog("silent");
    Data::Collections::GameSettings::SetIsDebugPackage(true);
    const std::string full(LogUtils::MAX_LOG_LENGTH, 'x');
    LogUtils::PanelLog(full);
    // One character short of the limit plus an emoji is too long for one part. The break falls
    // before the emoji rather than inside its bytes, and both parts repeat the tag. The text of
    // exactly the maximum length above stays whole, so the prefix does not count towards the
    // limit.
    LogUtils::GameLog(full.substr(1) + "😀", "UI");
    LogUtils::SceneModelLog("built");
    EXPECT_THAT(log.Lines(), ElementsAre("[Panel]" + full, "[Game]Part1:<UI>" + full.substr(1), "[Game]Part2:<UI>😀",
                                         "[SceneModel]built\ncurrent lock is 0"));

    // Each call moves one state on and returns the new one. The round ends at Normal, which leaves
    // logging enabled.
    for (const std::string state : {"Close", "NoTrace", "FullTrace", "Normal"}) {
        EXPECT_EQ(LogUtils::SwitchLogState(), state);
        EXPECT_EQ(Log::IsEnabled(), state != "Close");
    }
}

TEST(Bezier, AFlightFollowsTheCurveFromWhereItWasMade) {
    GameObject& star = GameObject::Create("Star", &GameObject::Create("Parent"));
    // The parent is moved away from the origin so that world and local positions differ: the path
    // is in world space.
    star.Parent()->transform.localPosition = {0, -8, 0};
    const auto path = BezierUtil::GetRandomPoint({0, -8, 0}, {0, 4, 0});
    EXPECT_LT(std::abs(path[1].x), 2);
    BezierUtil::DoCubicBezier(star, path, 1).SetEase(Ease::Linear);
    // Changed after the flight was made but before it moves. The curve must overwrite it, or z
    // would not be 0 at the halfway point.
    star.transform.localPosition.z = 99;
    RunSeconds(0.5);
    // At t = 0.5 a cubic curve weighs its points 1/8, 3/8, 3/8 and 1/8. The ends have x = 0 and
    // the two inner points share their x, which gives 0.75 * path[1].x.
    EXPECT_NEAR(glm::distance(star.transform.Position(), {path[1].x * 0.75f, -2, 0}), 0, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(star.transform.Position(), Vec3(0, 4, 0));

    // Two points do not make a cubic curve. The call has to throw before it starts a tween, as the
    // count of 0 confirms.
    EXPECT_THROW(BezierUtil::DoLocalCubicBezier(star, std::span(path).first(2), 1), std::invalid_argument);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

struct AnimatorWaits : testing::Test {
    AnimatorWaits() {
        App::RegisterComponents();
        // Jump lasts length / speed = 1 / 2 = 0.5 seconds and loops, so a wait cannot rely on the
        // state ending by itself. Still has speed 0 and therefore no finite duration.
        animator = Testing::Instantiate(R"({"Animator": {"on": {"Go": "Jump"}, "states": {
            "Idle": {}, "Jump": {"length": 1, "speed": 2, "loop": true}, "Still": {"length": 1, "speed": 0}}}})")
                       .Require<Animator>();
    }

    // Measures game time rather than real time, from the call until the task is finished. An
    // exception from the task passes through to the caller.
    static double Timed(Task<> task) {
        const double start = Time::Now();
        Testing::Await(task);
        return Time::Now() - start;
    }

    Ref<Animator> animator;
};

TEST_F(AnimatorWaits, LastAsLongAsTheState) {
    using namespace Helpers::AnimatorAsyncExtensions;
    // A state that does not exist is not waited for at all, hence the exact 0.
    EXPECT_EQ(Timed(Helpers::AnimatorAsyncEx::PlayAsync(animator, "Unknown")), 0);
    EXPECT_NEAR(Timed(Helpers::AnimatorAsyncEx::PlayAsync(animator, "Jump")), 0.5, 0.04);
    EXPECT_THROW(Timed(Helpers::AnimatorAsyncEx::PlayAsync(animator, "Still")), std::domain_error);
    EXPECT_NEAR(Timed(PlayAndAwaitAnimationByStateName(animator, "Go", "Jump")), 0.5, 0.04);
    EXPECT_NEAR(Timed(PlayAndAwaitAnimationByTrigger(animator, "Go", animator->FindClip("Jump"), Phase::LateUpdate)),
                0.5, 0.04);
    EXPECT_NEAR(Timed(AwaitExpend::GetAwaiter(std::chrono::milliseconds(250))), 0.25, 0.02);
}

TEST_F(AnimatorWaits, OnlyPlayAsyncSwallowsACancellation) {
    const CancellationSource stop;
    const Task<> play = Helpers::AnimatorAsyncEx::PlayAsync(animator, "Jump", 0, true, stop.Token());
    // Go leads to Jump, so the wait for Still can end only through the token.
    const Task<> endless =
        Helpers::AnimatorAsyncExtensions::PlayTriggerAwaitState(animator, "Go", "Still", Phase::Update, stop.Token());
    // Gives both tasks time to be under way; the single frame after Cancel lets them notice it.
    RunFrames(5);
    stop.Cancel();
    RunFrames();
    EXPECT_NO_THROW(play.Result());
    // Although the cancellation is swallowed, the animator is left disabled.
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_THROW(endless.Result(), OperationCancelled);
}

TEST(SpriteAnimator, LoopsHoldsAndRewinds) {
    using namespace SimpleSpriteAnimator;
    App::RegisterComponents();
    GameObject& object = Testing::Instantiate(R"({"SpriteRenderer": {}, "SpriteAnimator": {}})");
    auto& animator = object.Require<SpriteAnimator>();
    for (const auto type : {SpriteAnimationType::Looping, SpriteAnimationType::PlayOnce}) {
        SpriteAnimation animation{.animationName = EnumName(type), .fps = 10, .spriteAnimationType = type};
        for (int i = 0; i < 4; ++i)
            animation.frames.push_back({std::make_shared<Sprite>(Sprite{.name = EnumName(type) + std::to_string(i)})});
        animator.spriteAnimations.push_back(std::make_shared<SpriteAnimation>(animation));
    }
    const auto after = [&](double seconds) {
        RunSeconds(seconds);
        return object.Require<SpriteRenderer>().sprite->name;
    };

    // At 10 frames a second, 0.55 seconds reach frame 5, and 5 mod 4 = 1. Playback starts without
    // a call to Play.
    EXPECT_EQ(after(0.55), "Looping1");
    animator.Play("Unknown");
    // An unknown name stops the playback and keeps the sprite; had the loop gone on, 0.65 seconds
    // would show Looping2.
    EXPECT_EQ(after(0.1), "Looping1");
    animator.Play("PlayOnce");
    // Frame 5 is past the end, so the last of the four sprites is held.
    EXPECT_EQ(after(0.55), "PlayOnce3");
    animator.Pause();
    // Pause goes back to the first sprite instead of freezing the current one.
    EXPECT_EQ(after(0.25), "PlayOnce0");
    animator.Play();
    // Without a name, Play starts the first animation in the list from its beginning, not the one
    // that was paused.
    EXPECT_EQ(after(0.25), "Looping2");
}

TEST(ModelSetGray, RestoresTheOwnMaterialHoweverOftenItWasGreyed) {
    App::RegisterComponents();
    GameObject& item = Testing::Instantiate(
        R"({"ModelSetGray": {"grayMaterial": "materials/Grey"}, "MeshRenderer": {"material": "materials/Additive"}})");
    const auto& shown = item.Require<MeshRenderer>().material;
    // A copy, whereas shown is a reference that follows the renderer.
    const auto own = shown;
    // Starts with false to show that restoring before any greying does no harm. The repeated true
    // must not store the grey material as the item's own.
    for (const bool gray : {false, true, true, false}) {
        item.Require<ModelSetGray>().SetGray(gray);
        EXPECT_EQ(shown, gray ? item.Require<ModelSetGray>().grayMaterial : own);
    }
}

TEST(SmallHelpers, HandleTheirEdges) {
    CalendarUtil calendar;
    calendar.InitDate(std::chrono::year(2024) / 2 / 10);
    // With weeks starting on Sunday, 1 February 2024 is a Thursday, so 4 days of January fill the
    // first row. The 29th is a Thursday too, which leaves 2 days of March: 4 + 29 + 2 = 35, five
    // full weeks.
    EXPECT_EQ(calendar.GetLastMonthDays(), 4);
    EXPECT_EQ(calendar.GetNextMonthDays(), 2);
    EXPECT_EQ(CalendarUtil::MonthToShortName(calendar.now), "Feb");

    EXPECT_EQ(StrUtil::FirstToUpper("nut_A"), "Nut_A");
    EXPECT_THROW(StrUtil::FirstToLower(""), std::invalid_argument);
    // One more than the largest signed 64-bit number, so it must be rejected rather than wrapped
    // or clamped.
    EXPECT_THROW(TimeUtil::StringToUnixTimeMilliseconds("9223372036854775808"), std::invalid_argument);

    // Each segment's share of the whole path: lengths 1 and 3 out of 4.
    EXPECT_THAT(TransformUtil::CalculateRatio(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}),
                ElementsAre(0.25f, 0.75f));
    // Points that coincide have a total length of 0; equal shares avoid the division by it.
    EXPECT_THAT(TransformUtil::CalculateRatio(std::vector(3, Vec3(1))), ElementsAre(0.5f, 0.5f));
    EXPECT_EQ(TransformUtil::GetAveragePosition({}), Vec3(0));

    const auto shared = std::make_shared<const std::vector<int>>(2, 1);
    // The copy can be changed although the source is const, and clearing it must leave the
    // source's two elements alone.
    DataUtil::DeepCopy(shared)->clear();
    EXPECT_EQ(shared->size(), 2u);

    // Keys and values are paired by position. The later value of a repeated key wins, so 1 maps to
    // c, and key 3 is dropped because it has no value.
    Testing::WriteAsset("Table.json", R"({"keyData": [1, 2, 1, 3], "valueData": ["a", "b", "c"]})");
    const auto table = Assets::Load<VeltraSerializedDictionary<int, std::string>>("Table");
    EXPECT_THAT(*table, testing::UnorderedElementsAre(testing::Pair(1, "c"), testing::Pair(2, "b")));
}

}  // namespace

}  // namespace Quillmere::Scripts
