/*
 * Checks the JSON file that holds the per-level statistics, both as it is written and as it is
 * read back. Record goes through the container that RegisterArchives fills, while File names the
 * same data on disk, so a test can compare the two sides or plant a file of its own. A planted
 * file has to exist before RegisterArchives is called.
 */
#include <fstream>

#include "Engine/Core/Json.h"
#include "Scripts/Data/GameArchives.h"
#include "Support/Support.h"

namespace Quillmere::Scripts::Data {
namespace {

using Models::Analysis::AnalysisLevelData;

// Asking for a level that has no record yet creates one with zero counts, so even a plain lookup
// adds an entry to the next save.
AnalysisLevelData& Record(int index, LevelMode mode) {
    return GameArchives::AnalysisLevelContainer().GetAnalysisLevelData(index, mode);
}

Engine::Path File() {
    return Testing::DataFolder() / "ObjectFiles" / "key_analysis_level.json";
}

void StartWithFile(std::string_view content) {
    std::filesystem::create_directories(File().parent_path());
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the archives load it.
    std::ofstream(File()) << content;
    GameArchives::RegisterArchives();
}

TEST(AnalysisLevels, AreSavedInTheOrderFirstEnteredAndAsTheyWereAtTheSave) {
    Testing::RunEarlierProcess([] {
        GameArchives::RegisterArchives();
        AnalysisLevelData& ninth = Record(9, LevelMode::Classic);
        Record(2, LevelMode::Classic);
        Record(9, LevelMode::Special).hintCount = 8;
        // The reference must still be good after two more records were added, one of them to the
        // same list.
        ninth = {9, 1, 2, 3, 4, 5, 0.1f};
        GameArchives::SaveArchives();
        // Comes after the save and must not show up in the file, even if the writing itself
        // happens later.
        ninth.startNum = 99;
    });

    EXPECT_EQ(Engine::Json::parse(std::ifstream(File())), Engine::Json::parse(R"({
        "analysisLevelDataList": [
            {"index":9, "startNum":1, "restartNum":2, "undoCount":3, "addBoltCount":4, "hintCount":5, "totalTime":0.1},
            {"index":2, "startNum":0, "restartNum":0, "undoCount":0, "addBoltCount":0, "hintCount":0, "totalTime":0}],
        "analysisSpecialDataList": [
            {"index":9, "startNum":0, "restartNum":0, "undoCount":0, "addBoltCount":0, "hintCount":8, "totalTime":0}]
    })"));

    GameArchives::RegisterArchives();
    EXPECT_EQ(Record(9, LevelMode::Classic), (AnalysisLevelData{9, 1, 2, 3, 4, 5, 0.1f}));
    EXPECT_EQ(Record(9, LevelMode::Special).hintCount, 8);
    // 2 is neither Classic nor Special, so there is no list to look in.
    EXPECT_THROW(Record(9, static_cast<LevelMode>(2)), std::invalid_argument);
}

TEST(AnalysisLevels, LoadWithoutTheSpecialList) {
    // The record lacks most of its fields as well, and still has to load.
    StartWithFile(R"({"analysisLevelDataList": [{"index": 1, "startNum": 4}]})");
    EXPECT_EQ(Record(1, LevelMode::Classic).startNum, 4);
}

TEST(AnalysisLevels, LoadWithoutTheClassicList) {
    // Here the classic list is null instead of absent; looking up a classic level must still work
    // and start from zero.
    StartWithFile(R"({"analysisLevelDataList": null, "analysisSpecialDataList": [{"index": 1, "startNum": 4}]})");
    EXPECT_EQ(Record(1, LevelMode::Special).startNum, 4);
    EXPECT_EQ(Record(1, LevelMode::Classic).startNum, 0);
}

}  // namespace
}  // namespace Quillmere::Scripts::Data
