/*
 * Starts the SDK on devices described by JSON and checks which networks come up, in which state
 * the mediation ends and which events were sent on the way. A test writes settings or a cache
 * first, installs the device, then calls Initialize, and drives consent by pressing buttons on the
 * card. Evidence comes from the recorded output for "firebase", "facebook" and "ads", which
 * outlasts a process, so a second start has to skip what the first one wrote.
 */
#include "Device/System.h"
#include "VeltraMediation/Core/SdkFixture.h"
#include "VeltraMediation/Extension/Ump/UmpController.h"
#include "VeltraMediation/Plugins/Core/PluginManagerHelper.h"

namespace Testing::Sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr auto ConsentRequired = R"({"consent": {"required": true}})";
// Start-up reads its settings from here, so a test that needs others writes them before it
// initializes.
constexpr auto SettingsFile = "resources/orbelle_mediation_config.json";

// The start-up and consent events that Firebase got, without their times.
std::vector<std::string> StartUpEvents(std::size_t skipped = 0) {
    // Gives events that are still on their way two seconds to arrive.
    RunSeconds(2);
    std::vector<std::string> events;
    for (const Engine::Json& line : Lines("firebase", "event")) {
        std::string text = line["name"];
        if (!text.starts_with("UMP_") && text != "lib_ad_fot") continue;
        // The keys are appended in this fixed order, whatever the order in the event. dump() keeps
        // the quotes of a text, so a number reads consent_status=2 but a string reads
        // update="true".
        for (const char* key : {"last_consent", "consent_status", "update", "retry_count"}) {
            if (line["params"].contains(key)) text += fmt::format(" {}={}", key, line["params"][key].dump());
        }
        // Only the presence of an error is noted; its wording is left out.
        events.push_back(line["params"].contains("error") ? text + " error" : text);
    }
    // Skips after filtering, so the number counts listed events and not raw lines. Skipping more
    // than there are gives an empty list.
    events.erase(events.begin(), events.begin() + std::min(skipped, events.size()));
    return events;
}

// In the first process the plugin has to wait for the card, while the configuration is fetched
// without waiting. In the second the stored answer is used: no dialog is shown, and UMP_SDK_init
// now comes before the status update instead of after it.
TEST(SdkStartUp, ConsentIsAskedOnceAndPrecedesThePlugin) {
    RunEarlierProcess([] {
        InstallDevice(ConsentRequired);
        const auto started = Initialize();
        // Three seconds without an answer, to show that the start really waits for the card and is
        // not merely slow.
        RunSeconds(3);
        EXPECT_THAT(Lines("ads", "Plugin_Initialize"), IsEmpty());
        EXPECT_THAT(Lines("firebase", "lib_ad_config_result"), SizeIs(1));

        Press("card/accept");
        EXPECT_THAT(Await(started), SizeIs(5));
        EXPECT_THAT(StartUpEvents(),
                    ElementsAre("lib_ad_fot", "UMP_status_app_open last_consent=-1",
                                R"(UMP_status_update consent_status=2 update="true" retry_count=0)",
                                "UMP_show_dialog consent_status=2 retry_count=0",
                                "UMP_dialog_result consent_status=3 retry_count=0", "UMP_SDK_init consent_status=3"));
        EXPECT_THAT(Lines("facebook", "lib_ad_fot"), IsEmpty());
    });

    InstallDevice(ConsentRequired);
    const auto started = Initialize();
    EXPECT_EQ(Facade().MediationInitializeState(), MediationState::Initializing);
    EXPECT_THAT(Await(started), SizeIs(5));
    // The six skipped events are those that the earlier process was checked for above.
    EXPECT_THAT(StartUpEvents(6), ElementsAre("UMP_status_app_open last_consent=3", "UMP_SDK_init consent_status=3",
                                              R"(UMP_status_update consent_status=3 update="true" retry_count=0)"));
    EXPECT_TRUE(OrbelleMediation::UmpPrivacyOptionsRequired());
}

// Without a network the first update fails and the start stays pending. Once the device is online
// a second attempt, counted as retry_count=1, succeeds and the original task completes without
// another call.
TEST(SdkStartUp, AFreshInstallWaitsForTheNetwork) {
    InstallDevice(R"({"online": false})");
    const auto started = Initialize();
    RunSeconds(5);
    // The result is read without running a frame, so a load during a pending start must fail at
    // once and not queue.
    EXPECT_EQ(BeginLoad(ADStyle::Reward).Result().GetError()->GetCode(), 10000);

    Device::SetInternetReachability(Device::Reachability::LocalAreaNetwork);
    EXPECT_TRUE(RunUntil([&] { return started.IsCompleted(); }, 2));
    // The two skipped events are the ones that precede the first status update.
    EXPECT_THAT(StartUpEvents(2),
                ElementsAre(R"(UMP_status_update consent_status=0 update="false" retry_count=0 error)",
                            "UMP_show_dialog consent_status=0 retry_count=0",
                            R"(UMP_status_update consent_status=1 update="true" retry_count=1)",
                            "UMP_SDK_init consent_status=1"));
}

// A refusal puts the state back to NotInitialized but does not end the first task. Gathering
// consent again brings the card back, and accepting it completes that same task.
TEST(SdkStartUp, ARefusalHoldsTheStartUntilALaterConsent) {
    InstallDevice(R"({"consent": {"required": true, "refusalBlocksAds": true}})");
    const auto started = Initialize();
    // Comes while the first start is pending; its callback is dropped for good, not kept until the
    // start ends.
    Facade().InitializeAsync([](const auto&) { ADD_FAILURE() << "Only the first call counts."; });
    Press("card/refuse");
    RunSeconds(1);
    EXPECT_EQ(Facade().MediationInitializeState(), MediationState::NotInitialized);

    Facade().InitializeUmpModule(false);
    Press("card/accept");
    EXPECT_THAT(Await(started), SizeIs(5));
}

TEST(SdkStartUp, AThrowingCompletionDoesNotBlockTheNextGathering) {
    InstallDevice();
    UmpController::GatherConsent(true, [](const auto&) { throw std::runtime_error("broken completion"); });
    // Capturing only starts here because the completion runs on a later frame and not inside
    // GatherConsent, where its exception would end the test.
    const LogCapture log;
    RunSeconds(1);
    EXPECT_TRUE(log.Contains("broken completion"));
    EXPECT_THAT(Await(Initialize()), SizeIs(5));
}

// Admob's start throws and it still counts as started, while Applovin, which stays silent, is left
// out. That silence must not keep the start from ending.
TEST(SdkStartUp, OnlyNetworksThatMustConfirmCanFail) {
    WriteAsset(SettingsFile, R"({"appId": "4107", "platforms": [
        {"platformId": 123, "androidVersionName": "1"}, {"platformId": 50001, "androidVersionName": ""},
        {"platformId": 50025, "androidVersionName": "1"}, {"platformId": 50027, "androidVersionName": "1"},
        {"platformId": 50030, "androidVersionName": "1", "metaKeys": {"android": "own-key"}},
        {"platformId": 50002, "androidVersionName": "1", "metaKeys": {"android": "own-key"}}]})");
    InstallDevice(R"({"ads": {"networks": {"Admob": {"start": {"outcome": "Throw"}},
        "Adx": {"start": {"outcome": "Throw"}}, "Applovin": {"start": {"outcome": "Silent"}}}}})");

    EXPECT_THAT(Await(Initialize()), ElementsAre(Platform::Admob, Platform::Aps));
    EXPECT_TRUE(Facade().Valid(Platform::Admob));
    EXPECT_FALSE(Facade().Valid(Platform::Applovin));

    // A network without a key of its own gets one made of its name and the app id, such as
    // "admob-4107". Six entries lead to four initializations, whose order is not checked.
    std::vector<std::string> keys;
    for (const auto& line : Lines("ads", "Platform_Initialize")) keys.push_back(line["appKey"]);
    EXPECT_THAT(keys, UnorderedElementsAre("admob-4107", "", "applovin-4107", "own-key"));
    // at(0) throws if the parameter was not sent at all, which fails the test with a clear cause.
    EXPECT_EQ(Lines("ads", "Plugin_SetExtraParameter").at(0)["value"],
              R"({"0":["applovin-banner"],"1":["applovin-inter"],"2":["applovin-reward"]})");
}

struct BadStart {
    const char* settings;
    // Null where no log line is expected; the check is then skipped.
    const char* logged;
};

class SdkFailedStart : public testing::TestWithParam<BadStart> {};

// A failed start must still call back, with an empty list, or the wait would not end.
TEST_P(SdkFailedStart, EndsAndCallsBackWithNoNetwork) {
    WriteAsset(SettingsFile, GetParam().settings);
    InstallDevice(R"({"ads": {"networks": {"Applovin": {"start": {"outcome": "Fail"}}}}})");
    const LogCapture log;
    EXPECT_THAT(Await(Initialize()), IsEmpty());
    EXPECT_EQ(Facade().MediationInitializeState(), MediationState::InitializeFailed);
    if (GetParam().logged) EXPECT_TRUE(log.Contains(GetParam().logged));
}

// The first three rows fail on the settings: an Android prefix with no id behind it, an id that
// does not match, and no platforms. The last gets past them and fails because its one network
// does.
INSTANTIATE_TEST_SUITE_P(
    , SdkFailedStart,
    testing::Values(BadStart{R"({"appId": "a-"})", "for Android is null or whitespace"},
                    BadStart{R"({"appId": "1"})", "appId is not matched settings file!"},
                    BadStart{R"({"appId": "4107"})", "Can not found supported platforms in you mdp file."},
                    BadStart{R"({"appId": "4107", "platforms": [{"platformId": 50027, "androidVersionName": "1"}]})",
                             nullptr}));

TEST(SdkStartUp, AHindiDeviceWithAGarbledCacheStillAsksForAConfiguration) {
    // Written before the start, which has to get over the unreadable text and still build the
    // address of its request.
    Engine::Files().WriteAll(BaseMediation::CacheFilePath(), "{garbage");
    InstallDevice(R"({"language": "Hindi"})");
    EXPECT_THAT(Await(Initialize()), SizeIs(5));
    EXPECT_THAT(Facade().GetRemoteUrl(),
                testing::AllOf(testing::HasSubstr("/Api/getConfigList?app_id=4107&"),
                               testing::HasSubstr("ad_app_lang=en_"), testing::HasSubstr("sdk_version_code=2168")));
}

}  // namespace
}  // namespace Testing::Sdk
