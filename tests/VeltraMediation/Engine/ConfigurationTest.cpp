/*
 * Checks how the SDK fetches its configuration from a server, keeps it in a cache file and falls
 * back when either is bad. Start runs a loopback HTTPS server, points the SDK at it and starts the
 * SDK, which begins a fetch. Report waits for the outcome of one fetch, and LoadInterstitial shows
 * which configuration is in use: "served" for the one below, a name with "-inter" for the built-in
 * default. The server answers on threads of its own, so the reply and the request list are shared
 * under a mutex.
 */
#include <latch>

#include "Engine/Core/Workers.h"
#include "Engine/Net/Http.h"
#include "Sdk.h"
#include "Support/FaultyFiles.h"
#include "Support/LoopbackServer.h"
#include "VeltraMediation/Core/Configuration/DomainDistribution.h"
#include "VeltraMediation/Core/Configuration/MediationConfigManager.h"

namespace Testing {
namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

const std::string Interstitial = "27505";
// Carries a member, "novelty", that the SDK need not know, and ends in a line break. The tests
// compare the cache with this whole text, so it must be stored as received and not written anew
// from the parsed values.
const std::string Served =
    R"({"status": "ok", "errno": 0, "novelty": [1], "data": {"app_id": "4107", "ip_country": "DE",
    "controller": [{"app_placement_id": "27505", "concurrent": 1024, "ad_style": "1",
        "ad": [{"platform_id": 50002, "placement_id": "served", "extra_data": {"ecpm": 2.5}}]}]}})"
    "\r\n";

// A missing file reads as "missing", so a comparison fails with a clear text.
std::string Cached() {
    return Engine::Files().ReadIfExists(DataFolder() / "_cache_m").value_or("missing");
}

// To be called before Start, as the SDK reads the cache when it starts.
void Cache(const std::string& text) {
    Engine::Files().WriteAll(DataFolder() / "_cache_m", text);
}

class Configuration : public testing::Test {
protected:
    using Reply = std::function<void(httplib::Response&)>;

    // Lets go of the handlers that Never() holds. The body runs before the members are destroyed,
    // so the server can then stop without waiting for them for ever.
    ~Configuration() override { _release.count_down(); }

    static Reply Body(std::string body, int status = 200) {
        // Copies the body and the status, because the server calls this long after Body has
        // returned.
        return [=](httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        };
    }

    // Not until the test is over. Frames meanwhile do not wait for the fetch.
    Reply Never() {
        _hanging.emplace();
        return [this](httplib::Response&) { _release.wait(); };
    }

    void Serve(Reply reply) {
        const std::lock_guard lock(_mutex);
        _reply = std::move(reply);
    }

    void Start(Reply reply, std::string_view deviceJson = "{}", bool trusted = true) {
        Serve(std::move(reply));
        _server.emplace(LoopbackServer::Scheme::Https, [this](const httplib::Request& request, auto& response) {
            // The reply is copied and the lock given up before answering. An answer from Never()
            // blocks until the fixture ends, and with the mutex held Serve and Requests would
            // block as well.
            std::unique_lock lock(_mutex);
            _requests.push_back(request.target);
            const Reply answer = _reply;
            lock.unlock();
            answer(response);
        });
        // Host and certificate have to be in place before StartSdk, which sends the first request.
        DomainDistribution::SetHost(_server->Host());
        if (trusted) Engine::Http::TrustCaFile(LoopbackServer::CertificateFile());
        _analysis = &InstallDevice(deviceJson);
        StartSdk();
    }

    // Waits for the next report of a fetch.
    std::string Report() {
        // Hands out reports one by one in the order they came, so two that arrive together are
        // still seen by two calls. It needs Start to have run, and gives "no report" if none comes
        // in time.
        const auto reports = [&] { return EventsNamed(*_analysis, "lib_ad_config_result"); };
        const bool came = RunUntil([&] { return reports().size() > _reportsSeen; });
        return came ? reports()[_reportsSeen++] : "no report";
    }

    std::vector<std::string> Requests() {
        const std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    std::mutex _mutex;
    Reply _reply;
    std::vector<std::string> _requests;
    // Declared before the server and so destroyed after it, as a handler may still be waiting on
    // it.
    std::latch _release{1};
    std::optional<HangingLongJobs> _hanging;
    std::optional<LoopbackServer> _server;
    const RecordingAnalysis* _analysis = nullptr;
    std::size_t _reportsSeen = 0;
};

// The first process saves what it fetched but goes on with the default; the second reads the
// cache, which an error answer from the server leaves alone.
TEST_F(Configuration, WhatIsFetchedAppliesFromTheNextStart) {
    RunEarlierProcess([&] {
        Start(Body(Served), R"({"language": "German", "region": "AT", "model": "A&B #1\n100%"})");
        // The country comes from the answer, DE, whereas the request below sends the device's own
        // region, AT.
        EXPECT_THAT(Report(), ContainsRegex(R"(=> \{load_time:[0-9]+,firstSend:true,isSuccess:true,cc:DE\})"));
        EXPECT_EQ(Cached(), Served);
        EXPECT_THAT(LoadInterstitial(Interstitial), HasSubstr("-inter"));

        ASSERT_EQ(Requests().size(), 1u);
        const std::string request = Requests()[0];
        EXPECT_THAT(request, StartsWith("/Api/getConfigList?app_id=4107&with_ecpm=1&ad_app_pkg=org.example.game&"));
        EXPECT_THAT(request, HasSubstr("&sdk_version_name=VM_6.6.2&sdk_version_code=2168&"));
        // The model contains the characters that would break a query: "&" becomes %26, a space
        // %20, "#" %23, the line break %0A and "%" %25.
        EXPECT_THAT(request, HasSubstr("&ad_app_model=A%26B%20%231%0A100%25&"));
        EXPECT_THAT(request, HasSubstr("&ad_app_cc=AT&ad_app_lang=de_AT&ad_app_net_status=WIFI&"));
        EXPECT_THAT(request, EndsWith("&test_mode=0"));
    });
    Start(Body(R"({"status":"error","errno":7})"));
    EXPECT_THAT(Report(), EndsWith(",firstSend:false,isSuccess:false,reason:Error happened!errno:7}"));
    EXPECT_EQ(Cached(), Served);
    EXPECT_EQ(LoadInterstitial(Interstitial), "served");
}

TEST_F(Configuration, NoBadAnswerHarmsTheLastGoodOneAndEachLoadTriesAgain) {
    // Promises the full length, sends 40 bytes and gives up, so the connection ends in the middle
    // of the body.
    const Reply cut = [](httplib::Response& response) {
        response.set_content_provider(Served.size(), "application/json", [](auto, auto, httplib::DataSink& sink) {
            sink.write(Served.data(), 40);
            return false;
        });
    };
    // An empty reason accepts whatever text the failure gives. The row without data must stay
    // last: it closes the gate for further fetches, so a load after it would bring no new report.
    const std::pair<Reply, std::string> cases[]{
        {Body(Served, 503), "The server answered with the status 503."},
        {cut, ""},
        {Body(Served.substr(0, 40)), ""},
        {Body("<html>\xff"), ""},
        {Body(R"({"status":"ok","data":{"controller":7}})"), ""},
        {Body("null"), "Response parse failed!"},
        {Body(R"({"status":"ok"})"), "null}"},
    };
    Cache(Served);
    Start(Body(""));
    EXPECT_THAT(Report(), HasSubstr("reason:Response content is null}"));
    for (const auto& [reply, reason] : cases) {
        Serve(reply);
        // The load is served from the cache and sets off the fetch whose report is awaited next.
        EXPECT_EQ(LoadInterstitial(Interstitial), "served");
        EXPECT_THAT(Report(), HasSubstr("isSuccess:false,reason:" + reason));
        EXPECT_EQ(Cached(), Served);
    }
    EXPECT_FALSE(MediationConfigManager::ShouldRefresh()) << "an answer without data still closes the gate";
}

TEST_F(Configuration, ASuccessLastsHalfAnHour) {
    Start(Body(Served));
    Report();
    // 1790 seconds are still inside the 1800 of half an hour; 11 more make 1801.
    Engine::Clock::Advance(1790);
    EXPECT_FALSE(MediationConfigManager::ShouldRefresh());
    Engine::Clock::Advance(11);
    // A placement without a controller fails and does not start a fetch, so the refresh is still
    // due afterwards.
    EXPECT_EQ(LoadInterstitial("unknown"), "NoMatchedController");
    EXPECT_TRUE(MediationConfigManager::ShouldRefresh());
    LoadInterstitial(Interstitial);
    EXPECT_THAT(Report(), HasSubstr("isSuccess:true"));
    EXPECT_EQ(Requests().size(), 2u);
}

TEST_F(Configuration, AnUntrustedServerIsToldNothing) {
    Cache(Served);
    Start(Body(R"({"status":"ok","data":{}})"), "{}", false);
    EXPECT_THAT(Report(), HasSubstr("certificate"));
    // The connection fails at the certificate, so the query with the device's details does not
    // reach the handler.
    EXPECT_THAT(Requests(), testing::IsEmpty());
    EXPECT_EQ(Cached(), Served);
    EXPECT_EQ(LoadInterstitial(Interstitial), "served");
}

TEST_F(Configuration, AHungServerHoldsUpNeitherAdsNorQuitting) {
    Cache(Served);
    Start(Never());
    EXPECT_EQ(LoadInterstitial(Interstitial), "served");
    EXPECT_FALSE(MediationConfigManager::ShouldRefresh()) << "one fetch at a time";

    // Called directly, past the gate that ShouldRefresh has just shown to be closed, with a time
    // limit of its own. It must end with a time-out while the first fetch still hangs.
    const auto impatient = MediationConfigManager::RefreshControllerFromServer(std::chrono::milliseconds(100));
    while (!impatient.IsCompleted()) Engine::Workers::Settle();
    EXPECT_THAT([&] { impatient.Result(); }, testing::ThrowsMessage<Engine::Http::Error>(ContainsRegex("time")));

    // Had quitting waited for the first fetch, that would have ended in its own time-out.
    Engine::Workers::Shutdown();
    // Shutting down aborts the first fetch, and its report still comes through.
    EXPECT_THAT(Report(), HasSubstr("reason:The request was aborted."));
    EXPECT_EQ(Cached(), Served);
}

TEST_F(Configuration, ADamagedCacheGivesWayToTheDefaultAndIsReplaced) {
    // Cut after 90 bytes, the text no longer parses, so the default is used until the next start.
    Cache(Served.substr(0, 90));
    Start(Body(Served), R"({"language": "Hindi", "region": ""})");
    EXPECT_THAT(LoadInterstitial(Interstitial), HasSubstr("-inter"));
    Report();
    // With an empty region nothing follows the underscore of the language.
    EXPECT_THAT(Requests().at(0), HasSubstr("&ad_app_cc=&ad_app_lang=en_&"));
    EXPECT_EQ(Cached(), Served);
}

TEST_F(Configuration, AWriteThatFailsHalfWayLeavesTheOldFile) {
    Cache(Served);
    // Set up before Start, so the write after the fetch already meets the fault.
    FaultyFiles files;
    files.FailWhen([](FaultyFiles::Operation operation, const Engine::Path& path) {
        // Compares only the beginning of the name, so a file written beside the cache under a
        // longer name fails too.
        return operation == FaultyFiles::Operation::Write && path.filename().string().starts_with("_cache_m");
    });
    Start(Body(R"({"status":"ok","data":{}})"));
    // The answer itself is good; being unable to store it is enough to report a failure.
    EXPECT_THAT(Report(), HasSubstr("isSuccess:false"));
    EXPECT_EQ(Cached(), Served);
    // Ends the background work while the faulty file system still exists, since it goes away with
    // the test.
    Engine::Workers::Shutdown();
}

TEST(CsIdValue, IsReadWithAPointOrIsWorthMinusOne) {
    // Spaces around a number are allowed. "2,5" is refused as a whole and not read as 2, and "nan"
    // counts as unreadable, so no value comes out that cannot be compared.
    for (const auto [text, value] :
         {std::pair("2.5", 2.5), {" 4 ", 4}, {"2,5", -1}, {"abc", -1}, {"", -1}, {"nan", -1}}) {
        EXPECT_EQ((CsIdValue{"id", text}.Value()), value) << text;
    }
}

}  // namespace
}  // namespace Testing
