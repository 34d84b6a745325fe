/*
 * Checks that ad fills saved through DataLayer survive in the database file, and that the price
 * floor is derived from the latest of them. Fill builds the records, Floor awaits the derived
 * value, and FixedRate plays the remote configuration that scales it. The last two tests damage
 * the file before the SDK starts, to show that ads load even when the fills cannot be read.
 */
#include "ScriptedUnits.h"
#include "VeltraMediation/Core/Database/DataLayer.h"
#include "VeltraMediation/Core/Database/DatabaseHandler.h"
#include "Zelkor/RemoteConfig/IRemoteConfig.h"

namespace Testing {
namespace {

using namespace Zelkor::RemoteConfig;
using testing::ElementsAre;
using testing::Field;

Engine::Path DatabaseFile() {
    return DataFolder() / "lib_ad_mediation_v2.db";
}

AdFillRecord Fill(double value, ADStyle style = ADStyle::Interstitial, Platform platform = Platform::Applovin) {
    // The apostrophe in the unit id would end a quoted SQL string early, so it has to come through
    // storage unchanged.
    return {0, "key", style, Placement, platform, "it's a unit", value, 1234};
}

double Floor(ADStyle style = ADStyle::Interstitial) {
    return Await(DataLayer::FindHighestValueAdFillRecordFromRecent20Async(style));
}

// Throws until text is set, and then gives it for the interstitial rate alone; other keys read as
// empty.
struct FixedRate : IRemoteConfig {
    ConfigValue GetValue(const std::string& key, RemoteSource) override {
        if (!text) throw std::runtime_error("The source is off.");
        return {key == "max_dynamic_bids_rate_interstitial" ? *text : "", ValueSource::Remote};
    }
    Engine::Task<FetchResult> GetFetchResultAsync(RemoteSource) override { co_return FetchResult::Success; }
    Zelkor::Core::ModuleStatus CurrentStatus() const override { return Zelkor::Core::ModuleStatus::Initialized; }

    std::optional<std::string> text;
};

TEST(FillStore, KeepsFillsAcrossRunsAndFindsTheLatestByValue) {
    RunEarlierProcess([] {
        // Saved before the table exists, and not waited for.
        for (const double value : {9, 1, 3, 2}) DataLayer::SaveAdFillRecord(Fill(value));
        DataLayer::SaveAdFillRecord(Fill(7, ADStyle::Reward));
        DataLayer::SaveAdFillRecord(Fill(8, ADStyle::Interstitial, Platform::Admob));
        DatabaseHandler::GetInstance().Init();
    });
    DatabaseHandler& store = DatabaseHandler::GetInstance();
    store.Init();
    // The filter leaves out the Reward fill and the Admob one. Of 9, 1, 3, 2 the latest three are
    // 1, 3 and 2, so the best value, 9, is dropped before the rest are sorted by value. The
    // timestamps are equal, so only the order of saving tells which are latest.
    const auto fills =
        Await(store.QueryLatestNFillRecordWithPlatformDescAsync(ADStyle::Interstitial, 3, Platform::Applovin));
    ASSERT_THAT(fills, ElementsAre(Field(&AdFillRecord::Value, 3), Field(&AdFillRecord::Value, 2),
                                   Field(&AdFillRecord::Value, 1)));
    EXPECT_EQ(fills[0].ToString(),
              "Id: 3, Key: key, AdStyle: Interstitial, PlacementId: placement, Platform: 50027, "
              "UnitId: it's a unit, Value: 3, Timestamp: 1234");
}

TEST(FillStore, TheFloorIsTheBestOfTwentyTimesTheRemoteRate) {
    InstallDevice();
    DatabaseHandler::GetInstance().Init();
    EXPECT_EQ(Floor(), 0);

    // The list becomes 99, 5 and nineteen fills of 3. The latest twenty leave out 99, so the best
    // is 5, and the rate of 0.9 used without a remote one gives 4.5.
    std::vector<AdFillRecord> fills{Fill(99), Fill(5)};
    fills.resize(21, Fill(3));
    EXPECT_EQ(Await(DatabaseHandler::GetInstance().InsertAsync(fills)), 21);
    EXPECT_EQ(Floor(), 4.5) << "without the module";
    EXPECT_EQ(Floor(ADStyle::Reward), 0);

    const auto remote = std::make_shared<FixedRate>();
    Zelkor::Core::Zel::ZelContainer().RegisterInstance<IRemoteConfig>(remote);
    EXPECT_EQ(Floor(), 4.5) << "with the source off";
    // 0.8 gives 5 * 0.8 = 4. An empty, unreadable or zero rate falls back to 0.9.
    for (const auto [rate, floor] : {std::pair("0.8", 4.0), {"", 4.5}, {"much", 4.5}, {"0", 4.5}}) {
        remote->text = rate;
        EXPECT_EQ(Floor(), floor) << rate;
    }
}

void ExpectTheModesThatReadFillsStillLoad() {
    for (const ConcurrentMode mode : {ConcurrentMode::CsV10, ConcurrentMode::CsMaxV7}) {
        Configure(mode, {Unit(Platform::Applovin, "a")});
        EXPECT_EQ(LoadInterstitial(), "a");
    }
}

TEST(FillStore, AFileThatIsNoDatabaseIsReportedAndAdsStillLoad) {
    Engine::Files().WriteAll(DatabaseFile(), std::string(5000, 'x'));
    const RecordingAnalysis& analysis = InstallDevice();
    StartSdk();
    // A store that could not be opened gives -1, unlike the 0 of a store without fills.
    EXPECT_EQ(Floor(), -1);
    ExpectTheModesThatReadFillsStillLoad();
    EXPECT_THAT(EventsNamed(analysis, "zuv_err"), ElementsAre("zuv_err => {err:file is not a database}"));
}

TEST(FillStore, DamagedRowsFailOnlyTheQueries) {
    RunEarlierProcess([] {
        DatabaseHandler::GetInstance().Init();
        DataLayer::SaveAdFillRecord(Fill(5));
    });
    // The first page holds the schema, and the second the table.
    Engine::Files().Open(DatabaseFile(), Engine::OpenMode::Update)->Write(4096, std::string(4096, 'x'));
    InstallDevice();
    StartSdk();
    EXPECT_THROW(Floor(), std::runtime_error);
    ExpectTheModesThatReadFillsStillLoad();
}

}  // namespace
}  // namespace Testing
