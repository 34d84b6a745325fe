// What the game remembers about each level that was played, for its analytics. Main thread only.
#pragma once

#include <vector>

#include "Engine/Core/OrderedMap.h"

namespace Quillmere::Scripts::Data::Models::Analysis {

struct AnalysisLevelData {
    int index = 0;
    int startNum = 0;  // Restarts included.
    int restartNum = 0;
    int undoCount = 0;
    int addBoltCount = 0;
    int hintCount = 0;
    float totalTime = 0;  // Seconds.

    void Fields(auto& field) {
        field("index", index);
        field("startNum", startNum);
        field("restartNum", restartNum);
        field("undoCount", undoCount);
        field("addBoltCount", addBoltCount);
        field("hintCount", hintCount);
        field("totalTime", totalTime);
    }

    bool operator==(const AnalysisLevelData&) const = default;
};

// The saved form of AnalysisLevels.
struct _AnalysisLevels {
    std::vector<AnalysisLevelData> analysisLevelDataList;
    std::vector<AnalysisLevelData> analysisSpecialDataList;

    void Fields(auto& field) {
        field("analysisLevelDataList", analysisLevelDataList);
        field("analysisSpecialDataList", analysisSpecialDataList);
    }
};

struct AnalysisLevels {
    // By level index. A record keeps its address, so its user may change it in place.
    using Table = Engine::OrderedMap<int, AnalysisLevelData>;

    // Adds the saved records; a list that is missing adds none. Of two with one index the first counts.
    void LoadLevels(const _AnalysisLevels* saved);
    // Both tables, each in the order in which its levels were first entered.
    _AnalysisLevels ToSaveData() const;

    Table analysisLevelDataList;
    Table analysisSpecialDataList;
};

}  // namespace Quillmere::Scripts::Data::Models::Analysis
