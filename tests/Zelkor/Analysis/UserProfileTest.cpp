/*
 * Checks the stored user profile: how it counts days, tells new players from old ones, and takes
 * over values from a legacy file. Launch starts the framework with chosen package times, and
 * RunEarlierProcess plays the earlier runs whose files and recorded properties the later checks
 * read.
 */
#include "Engine/Storage/Preferences.h"
#include "Support/FaultyFiles.h"
#include "Zelkor/Analysis/IAnalysis.h"
#include "Zelkor/Analysis/ICE/UserProfile.h"
#include "Zelkor/Fixture.h"

namespace Zelkor::Analysis::ICE {
namespace {

using namespace Testing;
using namespace std::literals;
using Engine::Files;

std::string StoredProfile() {
    return Files().ReadAll(DataFolder() / "ObjectFiles/analysis_user_profile.json");
}

// The install time lies 10 seconds before the tests' start time; updatedAfter is in milliseconds.
void Launch(std::int64_t updatedAfter = 0) {
    StartFramework(Engine::Json{
        {"package",
         {{"versionCode", 7}, {"firstInstallTime", 1699999990000}, {"lastUpdateTime", 1699999990000 + updatedAfter}}}}
                       .dump());
    RunSeconds(1);
}

std::string Properties(const std::string& name) {
    std::string values;
    for (const Engine::Json& line : Lines("firebase", name)) values += line.value("value", "") + ' ';
    return values;
}

// The start falls at 22:13:20 UTC on day 19675. One hour later it is the same day, two hours later
// the next, and 49 hours later day 19677, so activedays runs 1 1 2 3. installDays counts full
// 24-hour spans instead and stays 0 until the last launch gives 2.
TEST(UserProfile, AFreshInstallCountsItsUtcDays) {
    RunEarlierProcess([] { Launch(); });
    EXPECT_THAT(StoredProfile(),
                testing::MatchesRegex(R"(\{"activeDays":1,"lastActiveDays":19675,"firstOpenTime":17000000000[0-9]{2},)"
                                      R"("firstInstallVersion":"1.0.0","firstInstallVersionCode":7,)"
                                      R"("firstInstallTime":1699999990000,"lastUpdateTime":1699999990000\})"));
    for (const auto later : {1h, 2h, 49h}) {
        RunEarlierProcess([&] {
            Engine::Clock::UseVirtual(StartTime + later);
            Launch(120'000);
            EXPECT_TRUE(UserProfile::IsNewInstallUser());
        });
    }

    EXPECT_EQ(Properties("activedays"), "1 1 2 3 ");
    EXPECT_EQ(Properties("installDays"), "0 0 0 2 ");
}

TEST(UserProfile, APlayerWhoCameByAnUpdateIsMarkedOld) {
    const LogCapture log;
    EXPECT_EQ(UserProfile::GetFirstOpenTime(), -1);
    EXPECT_TRUE(log.Contains("Method [GetFirstOpenTime] can only be called after"));

    // One millisecond more than the 120'000 that still counts as new in the test above.
    Launch(120'001);

    EXPECT_EQ(Engine::Preferences::Default().Get("keyUser", 0), 1);
    EXPECT_FALSE(UserProfile::IsNewInstallUser());
    EXPECT_EQ(Properties("activedays"), "");
}

// The s suffix keeps the zero bytes, at which a plain C string would end. The literals are split
// where the next letter is a hex digit, since an escape would otherwise swallow it.
const std::string LegacyFile =
    "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"  // Header
    "\x0C\x02\x00\x00\x00\x03Lib"                                           // Library
    "\x05\x01\x00\x00\x00\x16ICE.IncidentalProperty\x03\x00\x00\x00"        // Class
    "\x0A"
    "activeDays\x0D"
    "firstOpenTime\x13"
    "firstInstallVersion"
    "\x00\x00\x01\x08\x09\x02\x00\x00\x00"  // Int32, Int64, text; library
    "\x29\x00\x00\x00"
    "\x00\x00\x00\x00\x01\x00\x00\x00"
    "\x06\x03\x00\x00\x00\x03"
    "0.9"
    "\x0B"s;

TEST(UserProfile, TheLegacyFileIsReadWholeOrNotAtAll) {
    EXPECT_THAT(
        IncidentalProperty::FromLegacyFile(LegacyFile).value().ToString(),
        testing::StartsWith("activeDays: 41, lastActiveDays: 0, firstOpenTime: 4294967296, firstInstallVersion: 0.9,"));
    // Tries each proper prefix, from the empty string to one byte short.
    for (std::size_t length = 0; length < LegacyFile.size(); ++length) {
        EXPECT_FALSE(IncidentalProperty::FromLegacyFile(LegacyFile.substr(0, length))) << length;
    }
}

// The first run fails to start and the second cannot write to ObjectFiles, so the old file must
// survive both; only the third, which saves, may remove it.
TEST(UserProfile, TheLegacyFileStaysUntilItsValuesAreSaved) {
    const Engine::Path legacy = DataFolder() / "incidental.save";
    Files().WriteAll(legacy, LegacyFile);

    RunEarlierProcess([] {
        StartFramework(R"({"package": {"outcome": "Throw"}})");
        RunSeconds(1);
    });
    RunEarlierProcess([] {
        FaultyFiles files;
        files.FailWhen([](auto operation, const Engine::Path& path) {
            return operation == FaultyFiles::Operation::Write && path.parent_path().filename() == "ObjectFiles";
        });
        Launch();
    });
    EXPECT_TRUE(Files().Exists(legacy));

    Launch();
    EXPECT_FALSE(Files().Exists(legacy));
    EXPECT_THAT(StoredProfile(), testing::HasSubstr(R"("firstOpenTime":4294967296,"firstInstallVersion":"0.9")"));
}

}  // namespace
}  // namespace Zelkor::Analysis::ICE
