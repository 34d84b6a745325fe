/*
 * Checks where a config value comes from: fetched from Firebase, kept from an earlier run, or a
 * local default. Each run starts the framework with a device JSON that decides how the fetch goes,
 * then awaits the result, and a failed fetch ends as a Failure result that a caller can await.
 * Settings have to be changed before the framework starts.
 */
#include "Engine/Core/Application.h"
#include "Zelkor/Fixture.h"
#include "Zelkor/RemoteConfig/IRemoteConfig.h"

namespace Zelkor::RemoteConfig {
namespace {

using namespace Testing;
using enum RemoteSource;

// Looked up anew for each call, since every simulated process starts the framework again.
IRemoteConfig& Config() {
    return Core::Zel::Require<IRemoteConfig>();
}

std::string Describe(const std::string& key, RemoteSource source = Firebase) {
    const ConfigValue value = Config().GetValue(key, source);
    // Gives the source and the text, such as Remote:0.5, or None: with nothing after it when there
    // is no value.
    return Engine::EnumName(value.Source) + ':' + value.StringValue;
}

TEST(RemoteConfig, ServesFetchedValuesThenDefaultsAndKeepsThemForAnOfflineRun) {
    RunEarlierProcess([] {
        StartFramework(R"({"remoteConfig": {"rate": " 1,000.25 "}})");
        // The fetch has not been awaited yet and no earlier run has left a value.
        EXPECT_EQ(Describe("rate"), "None:");
        EXPECT_EQ(Await(Config().GetFetchResultAsync(Firebase)), FetchResult::Success);
    });
    RunEarlierProcess([] {
        StartFramework(R"({"remoteConfig": {"rate": " 1,000.25 "}})");
        EXPECT_EQ(Await(Config().GetFetchResultAsync(Firebase)), FetchResult::Success) << "nothing new is no failure";
    });
    StartFramework(R"({"online": false})");

    EXPECT_EQ(Await(Config().GetFetchResultAsync(Firebase)), FetchResult::Failure);
    // The value fetched by the earlier runs still serves offline. Its text has spaces around it
    // and a thousands comma, and must still be read as 1000.25.
    EXPECT_EQ(Config().GetValue("rate", Firebase).DoubleValue(), 1000.25);
    EXPECT_EQ(Describe("config_test_string"), "Local:Hello RemoteConfig!");
    EXPECT_THROW(Config().GetValue("unknown", Firebase).DoubleValue(), std::invalid_argument);
    EXPECT_THAT([] { Describe("rate", Debug); },
                testing::ThrowsMessage<std::runtime_error>("[RemoteSource]Debug 没有启用"));
}

TEST(RemoteConfig, EveryWayAFetchCanGoWrongEndsInFailure) {
    // Each case is a device JSON, a patch for the settings and a part of the log line that names
    // the cause. The throttled case ends half an hour after the start at 22:13:20, and the last
    // one fails on its settings alone.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {R"({"firebase": {"outcome": "Fail"}})", "{}", "SetStatus : InitializeFailed"},
        {R"({"remoteFetch": {"outcome": "Fail"}})", "{}", "Fetch failed for unknown reason"},
        {R"({"remoteFetch": {"throttled": true}})", "{}", "Fetch throttled until 11/14/2023 22:43:20"},
        {R"({"remoteFetch": {"pending": true}})", "{}", "Latest Fetch call still pending."},
        {"{}", R"({"ConfigList": [{"Key": "k"}, {"Key": "k"}]})", "repeats the key k"},
    };
    for (const auto& [device, setting, line] : cases) {
        RunEarlierProcess([&] {
            // Must exist before the start, when the lines may already be written.
            const LogCapture log;
            ChangeSetting("RemoteConfigSetting", setting);
            StartFramework(device);
            EXPECT_EQ(Await(Config().GetFetchResultAsync(Firebase)), FetchResult::Failure) << line;
            EXPECT_TRUE(log.Contains(line)) << line;
        });
    }
}

TEST(RemoteConfig, AFetchWhoseActivationFailsStillSucceeds) {
    RunEarlierProcess([] {
        StartFramework(R"({"remoteConfig": {"rate": "0.5"}})");
        EXPECT_EQ(Await(Config().GetFetchResultAsync(Firebase)), FetchResult::Success);
    });
    const LogCapture log;
    // The new value 0.75 arrives but cannot be activated, so Success here speaks of the fetch and
    // not of the value served.
    StartFramework(R"({"remoteConfig": {"rate": "0.75"}, "remoteFetch": {"activationFails": true}})");

    EXPECT_EQ(Await(Config().GetFetchResultAsync(Firebase)), FetchResult::Success);
    EXPECT_TRUE(log.Contains("could not be activated"));
    EXPECT_EQ(Describe("rate"), "Remote:0.5") << "the values activated earlier still serve";
}

TEST(RemoteConfig, TheDebugFlagAddsTheLocalSourceAndDropsAnInternalBuildsCache) {
    const LogCapture log;
    Engine::Application::Info().identifier += ".inner";
    ChangeSetting("RemoteConfigSetting", R"({"Debug": true, "ConfigList": [
        {"Key": "flag", "ValueType": "Bool", "LocalValueBool": true},
        {"Key": "rate", "ValueType": "Double", "LocalValueDouble": 0.8}]})");
    StartFramework();

    // The local source is ready at once, so its result is read without running the clock.
    EXPECT_EQ(Config().GetFetchResultAsync(Debug).Result(), FetchResult::Success);
    EXPECT_EQ(Describe("flag", Debug) + Describe("rate", Debug) + Describe("other", Debug), "Local:TrueLocal:0.8None:");
    // Gives the Firebase fetch time to begin. With a cache expiration of zero, cached values do
    // not hold it back.
    RunSeconds(1);
    EXPECT_TRUE(log.Contains("[Debug]ZEL_REMOTE_CONFIG : FIREBASE     : Fetching CacheExpiration 00:00:00"));
}

}  // namespace
}  // namespace Zelkor::RemoteConfig
