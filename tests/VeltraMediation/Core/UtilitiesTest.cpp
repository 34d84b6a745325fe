/*
 * Checks small helpers of the SDK one at a time: reading app ids, language codes, waits, the queue
 * of actions for the next frame, the log, and the reading of plugin payloads. The tests share no
 * fixture; those that need a settings file or a device set it up themselves. Where time matters it
 * is moved by hand, through Clock::Advance or by running frames, so the limits can be probed
 * closely.
 */
#include <thread>

#include "Device/System.h"
#include "Engine/Core/Foreground.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/MediationBehavior.h"
#include "VeltraMediation/Core/SdkFixture.h"
#include "VeltraMediation/Core/Styles/RevenuePluginAd.h"
#include "VeltraMediation/Core/Utils/Utils.h"
#include "VeltraMediation/Core/Utils/Waits.h"
#include "VeltraMediation/Plugins/Core/PluginManagerHelper.h"

namespace Testing::Sdk {
namespace {

using testing::ElementsAre;

TEST(SdkUtilities, TheAppIdIsAndroidsOrElseTheLastDefault) {
    // Parts are separated by "~", with "a-" marking Android's id and ":-" a default. In
    // ":-1~i-5~:-9012" there is none for Android, so the last default, 9012, wins over 1. In
    // "x-12~~a-1x~a-7" the empty part and the id "1x", which is no number, are passed over and 7
    // is left.
    for (const auto& [origin, id] : std::map<std::string, std::string>{
             {"1234", "1234"}, {"", ""}, {":-9~a-1234", "1234"}, {":-1~i-5~:-9012", "9012"}, {"x-12~~a-1x~a-7", "7"}}) {
        EXPECT_EQ(AppIdParser::GetAppId(origin), id) << origin;
    }
    // An id for another platform alone is an error, unlike the empty text above, which is simply
    // returned.
    EXPECT_ANY_THROW(AppIdParser::GetAppId("i-5678"));

    WriteAsset("resources/orbelle_mediation_config.json", R"({"appId": "i-5~a-1234"})");
    EXPECT_EQ(AppIdParser::GetAppId(), "1234");
    EXPECT_EQ(AppIdParser::GetRuntimeAppId('i'), "5");
    // A platform that is not listed gives no value here instead of an exception.
    EXPECT_EQ(AppIdParser::GetRuntimeAppId('w'), std::nullopt);
}

// The overload without an argument reads the settings file, and there a missing id throws with
// exactly this text.
TEST(SdkUtilities, TheSettingsMustNameAnApp) {
    WriteAsset("resources/orbelle_mediation_config.json", R"({"platforms": []})");
    EXPECT_THAT([] { AppIdParser::GetAppId(); },
                testing::ThrowsMessage<std::runtime_error>("app_id in mdp file is null or empty."));
}

TEST(SdkUtilities, LanguagesAreSpeltAsTheServerDoes) {
    using enum Device::SystemLanguage;
    // Indonesian is "in", not today's ISO code "id", and Hindi is sent as English. The language is
    // read afresh on each call, so changing the device is enough.
    for (const auto& [language, code] : std::map<Device::SystemLanguage, std::string>{
             {Indonesian, "in"}, {Slovak, "sk"}, {Thai, "th"}, {ChineseTraditional, "zh-HK"}, {Hindi, "en"}}) {
        Device::Info().language = language;
        EXPECT_EQ(LanguageUtil::GetLanguageCode(), code);
    }
}

TEST(SdkUtilities, MinByTakesZeroForAKeyLikeAnyOther) {
    const std::vector steps{3, 0, 5, 0};
    // Of two equal minima the first is returned, as a pointer into the vector: index 1 and not 3.
    EXPECT_EQ(Extensions::MinBy(steps, std::identity()), &steps[1]);
}

TEST(SdkUtilities, AnInterstitialWaitsMoreThanFiveSecondsAfterEachReturn) {
    InstallDevice();
    // Puts a minute between the installation and the return, so that the refusal below stems from
    // the return.
    Engine::Clock::Advance(60);
    Engine::Foreground::SetInBackground(true);
    Engine::Foreground::SetInBackground(false);
    Engine::Clock::Advance(5.4);
    // The limit lies between the two probes: 5.4 seconds after the return are too few, 5.4 + 0.2 =
    // 5.6 are enough. Rewarded ads and requests that ignore the check are not held back.
    EXPECT_FALSE(BackgroundTriggerChecker::CanTrigger(ADStyle::Interstitial));
    EXPECT_TRUE(BackgroundTriggerChecker::CanTrigger(ADStyle::Interstitial, {.ignoreBackgroundTriggerCheck = true}));
    EXPECT_TRUE(BackgroundTriggerChecker::CanTrigger(ADStyle::Reward));
    Engine::Clock::Advance(0.2);
    EXPECT_TRUE(BackgroundTriggerChecker::CanTrigger(ADStyle::Interstitial));
}

TEST(SdkUtilities, ACancellableWaitStandsStillWhileTheGameIsPaused) {
    const CancellationWaitForSeconds wait(0.5f);
    // Kept in a variable to the end of the test, so the game is still covered when the wait is
    // cancelled.
    const Engine::Connection cover = Engine::Foreground::Cover("ad");
    const auto task = wait.Wait();
    RunSeconds(2);
    EXPECT_FALSE(task.IsCompleted());
    // Cancelling ends the wait even under the cover, on a following frame, and as a normal
    // completion, so whoever awaits it gets no exception.
    wait.Cancel();
    RunFrames();
    EXPECT_TRUE(task.IsCompleted() && !task.IsFaulted());
}

TEST(SdkUtilities, QueuedActionsAllRunInOrderAndThoseTheyQueueAFrameLater) {
    // Creates the instance on the test's own thread before another thread starts to queue.
    MediationBehavior::Instance();
    std::vector<int> ran;
    // Joined at once, so all three actions are queued before the first frame. That frame runs the
    // first, which queues another, then the one that throws, then the one that adds 1. The nested
    // action adds 2 a frame later, and the exception stops neither.
    std::jthread([&] {
        MediationBehavior::ExecuteInUpdate([&] { MediationBehavior::ExecuteInUpdate([&] { ran.push_back(2); }); });
        MediationBehavior::ExecuteInUpdate([] { throw std::runtime_error("broken"); });
        MediationBehavior::ExecuteInUpdate([&] { ran.push_back(1); });
    }).join();
    RunFrames();
    EXPECT_THAT(ran, ElementsAre(1));
    RunFrames();
    EXPECT_THAT(ran, ElementsAre(1, 2));
}

TEST(SdkUtilities, TheLogIsSilentUntilAskedAndThenWritesOneLineAStep) {
    InstallDevice();
    RequestParameter request(ADStyle::Interstitial, "home", "27505");
    request.Controller.concurrent = ConcurrentMode::BiddingNonBidding;
    const AdParameter unit(nullptr, "test", {Platform::Admob, "app", "unit", {.ecpm = 0.8f}});
    // Comes before ForceShowLog, so it must leave no line in the output below.
    L::Do("In", "onAdRequest", &request, &unit);
    L::ForceShowLog();
    L::Do("In", "onAdLoaded", &request, &unit);
    // Braces in a message have to come out as they are and not be taken for a format.
    L::E("{0}");

    std::vector<std::string> lines;
    for (const auto& line : StandIns::Outbox::Read("logcat")) {
        if (line.value("tag", "").starts_with("Mediation"))
            lines.push_back(line.value("tag", "") + ' ' + line.value("message", ""));
    }
    // The request key differs from run to run and is therefore inserted. The concurrent mode
    // appears as its number, 1024, and the float 0.8f as 0.8, without the extra digits it would
    // show as a double.
    EXPECT_THAT(lines, ElementsAre("Mediation::ads In: ==> onAdLoaded # { Id=" + request.RequestKey +
                                       ", PlacementId=27505, Format=Interstitial, LoadMethod=1024, Step=0, "
                                       "Platform=Admob, SdkAppId=app, SdkUnitId=unit, ReqSdkUnitId=test, Value=0.8. }",
                                   "Mediation::e {0}"));
}

TEST(PluginPayloads, WholeNumbersMayComeAsTextsAndAnythingElseIsNone) {
    // The last number is 2^32 + 12. Cut down to 32 bits it would become 12, so it has to be
    // rejected as out of range.
    for (const auto& [value, number] : std::map<std::string, int>{{"12", 12},
                                                                  {R"("12")", 12},
                                                                  {"12.5", -1},
                                                                  {R"("12x")", -1},
                                                                  {"null", -1},
                                                                  {"[12]", -1},
                                                                  {"4294967308", -1}}) {
        EXPECT_EQ(ExtraParams::FromJson(R"({"network_id":)" + value + "}").NetworkId, number) << value;
    }
    EXPECT_EQ(DeviceMirror::FromJson(R"({"device_vcode": "33"})").DeviceVersionCode, 33);
    EXPECT_EQ(RevenuePluginAd::From(R"({"revenue": "nan"})")->revenue, 0);
    // Text that is not a JSON object makes two of the readers throw, while DeviceMirror falls back
    // to its empty defaults.
    for (const std::string text : {"[]", "{", ""}) {
        EXPECT_ANY_THROW(ExtraParams::FromJson(text));
        EXPECT_ANY_THROW(RevenuePluginAd::From(text));
        EXPECT_EQ(DeviceMirror::FromJson(text).DeviceBrand, "");
    }
}

}  // namespace
}  // namespace Testing::Sdk
