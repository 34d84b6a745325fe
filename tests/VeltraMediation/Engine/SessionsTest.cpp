/*
 * Drives whole ad sessions through the mediation facade and checks how they end. One test loads
 * each format under each concurrent mode and waits for success. The other opens 150 overlapping
 * sessions per seed, reconfiguring the SDK before each, while a scripted plugin answers at random
 * and Stop cuts some short; it then runs the clock on and checks that each session reported once
 * and left no live objects.
 */
#include <random>

#include "ScriptedPlugin.h"
#include "VeltraMediation/Core/Styles/Session.h"

namespace Testing {
namespace {

using enum Platform;

// Through the facade. The popper is null for a banner.
std::shared_ptr<IAdPopper> Load(ADStyle style, SingleLoadedCallback onLoaded, SessionCallback onResult) {
    OrbelleMediation& sdk = OrbelleMediation::Instance();
    if (style == ADStyle::Interstitial) return sdk.LoadInterstitial("scene", Placement, onLoaded, onResult);
    if (style == ADStyle::Reward) return sdk.LoadReward("scene", Placement, onLoaded, onResult);
    sdk.LoadBanner("scene", Placement, ADSize::Banner, ADPosition::Bottom, onResult);
    return nullptr;
}

constexpr ADStyle AllStyles[]{ADStyle::Banner, ADStyle::Interstitial, ADStyle::Reward};

class Modes : public SdkTest {};

TEST_F(Modes, EachLoadsEveryFormatFromTheStandIns) {
    // Pins the number of modes, so that a shortened or empty list cannot let the loop pass with
    // modes left out.
    ASSERT_EQ(Engine::EnumEntries<ConcurrentMode>().size(), 8u);
    for (const auto& [mode, name] : Engine::EnumEntries<ConcurrentMode>()) {
        Configure(mode,
                  {Unit(Admob, "a", 9), Unit(Admob, "b", 7), Unit(Admob, "c", 5), Unit(Admob, "d", 3),
                   Unit(Facebook, "f"), Unit(Applovin, "high"), Unit(Applovin, "default"), Unit(Aps, "none")},
                  {.cs_id_value = {{"high", "50"}}, .adx_switch = "on"});
        for (const ADStyle style : AllStyles) {
            const Engine::CompletionSource<SessionResult> result;
            Load(style, nullptr, [result](const SessionResult& reported) { result.SetResult(reported); });
            EXPECT_TRUE(Await(result.GetTask()).Success()) << name << " " << Engine::EnumName(style);
        }
    }
}

// Sessions of every mode and format, side by side, over networks that do anything at all and with stops at any moment.
class RandomSessions : public PluginTest, public testing::WithParamInterface<int> {
protected:
    // The callbacks hold a reference to this record, so it may not move while its session runs.
    // Both pointers are weak because a strong one would itself keep the object alive and defeat
    // the final expiry checks.
    struct Session {
        std::weak_ptr<IAdPopper> popper;
        // Every logic, group, request and ad of the session holds it.
        std::weak_ptr<RequestParameter> request;
        int results = 0;
        int fills = 0;
        bool succeeded = false;
    };

    // Gives 0 to count - 1, so Below(4) yields 0, 1, 2 or 3; count must be above zero.
    int Below(int count) { return static_cast<int>(_random() % count); }
    template <class List>
    auto Pick(const List& list) {
        return std::data(list)[Below(static_cast<int>(std::size(list)))];
    }

    // None for a silent unit; several for one that answers twice or contradicts itself.
    std::vector<Notice> RandomNotices() {
        // The last three lie just before, on and after the 30 that Configure passes.
        constexpr double Delays[]{0, 0, 0.02, 0.1, 0.5, 2, 3, 7, 29.99, 30, 31};
        constexpr Notice::Kind Kinds[]{Notice::Bid, Notice::NoBid, Notice::Fill, Notice::NoFill, Notice::NoFill};
        std::vector<Notice> notices(Below(4));
        for (Notice& notice : notices) notice = {Pick(Kinds), Pick(Delays), 1.0 * Below(10)};
        return notices;
    }

    void ConfigureAtRandom() {
        constexpr Platform Networks[]{Admob, Admob, Admob, Applovin, Applovin, Facebook, Facebook, Adx, Aps};
        std::vector<PlatformMedium> units(Below(10));
        AdsGlobalConfig global{.adx_switch = Below(2) ? "on" : "off"};
        for (PlatformMedium& unit : units) {
            // Few enough ids for them to repeat.
            unit = {Pick(Networks), "app", std::to_string(Below(12)), {1.0f * Below(8)}};
            global.cs_id_value.push_back({unit.placement_id, std::to_string(Below(12))});
        }
        Configure(Pick(Engine::EnumEntries<ConcurrentMode>()).value, units, global);
    }

    void Open(Session& session) {
        ConfigureAtRandom();
        const ADStyle style = Pick(AllStyles);
        // Whether to stop is drawn once, as the session opens, for about one in six. A fill that
        // came before Load returned would find popper still empty, and Stop would do nothing.
        const auto onLoaded = [&session, stopsAtFill = Below(6) == 0](const auto&) {
            EXPECT_EQ(session.results, 0);
            ++session.fills;
            if (stopsAtFill) Stop(session);
        };
        session.popper = Load(style, onLoaded, [&session, style](const SessionResult& result) {
            ++session.results;
            session.request = result.ReqParam;
            session.succeeded = result.Success();
            // A banner gets no loaded callback, so its fills stay at 0 and say nothing about
            // success.
            if (style != ADStyle::Banner) EXPECT_EQ(result.Success(), session.fills > 0);
        });
    }

    static void Stop(const Session& session) {
        if (const auto popper = session.popper.lock()) popper->PopOptimalAdNow();
    }

private:
    // The test body and the plugin's script draw from this one sequence, so an added or moved draw
    // changes the random choices after it.
    std::mt19937 _random{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomSessions, EachReportsOnceAndLeavesNothingBehind) {
    plugin->script = [this](const std::string&) { return RandomNotices(); };
    const LogCapture log;
    std::vector<Session> sessions(150);
    for (int index = 0; index < std::ssize(sessions); ++index) {
        Open(sessions[index]);
        RunFrames(Below(2) ? Below(3) : Below(40));
        // Picks this session or one of the five before it; at index 3 a draw of 5 gives -2, which
        // max raises to 0.
        if (Below(2)) Stop(sessions[std::max(0, index - Below(6))]);
    }
    // In long strides through the worst case: nine silent Applovin units in a row.
    for (int stride = 0; stride < 9 * 600 / 5 + 20; ++stride) {
        // 9 * 600 / 5 + 20 makes 1100 strides of 5, or 5500 in all, 100 more than nine times 600.
        Engine::Clock::Advance(5);
        RunFrames();
    }

    for (const Session& session : sessions) {
        EXPECT_EQ(session.results, 1);
        EXPECT_TRUE(session.popper.expired());
        EXPECT_TRUE(session.request.expired());
    }
    EXPECT_EQ(plugin->clients.size(), 2u) << "only Applovin's shared banner and rewarded clients stay";
    EXPECT_THAT(log.Lines(Engine::LogType::Exception), testing::IsEmpty());
    // Between 21 and 129 of the 150 must succeed, so that both outcomes are really exercised.
    EXPECT_THAT(std::ranges::count(sessions, true, &Session::succeeded),
                testing::AllOf(testing::Gt(20), testing::Lt(130)));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSessions, testing::Range(1, 5));

}  // namespace
}  // namespace Testing
