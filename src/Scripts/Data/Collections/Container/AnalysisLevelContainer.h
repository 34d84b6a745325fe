// Keeps the per-level statistics between runs. Main thread only.
#pragma once

#include <memory>

#include "Foundation/Archive/IArchive.h"
#include "Scripts/Data/Models/Analysis/AnalysisLevels.h"
#include "Scripts/Data/Models/LevelMode.h"

namespace Quillmere::Scripts::Data::Collections {

class AnalysisLevelContainer {
public:
    static constexpr auto KEY_ANALYSIS_LEVEL = "key_analysis_level";

    // Loads the records. A missing or unreadable file gives none.
    void InitArchive();
    // Writes the records as they are now, in the background. Does nothing before InitArchive.
    void SaveArchive();

    // The level's record, zeroed when it is new. It lives as long as the container and is changed in place.
    Models::Analysis::AnalysisLevelData& GetAnalysisLevelData(int index, LevelMode mode);

private:
    std::shared_ptr<Foundation::Archive::IJsonArchive<Models::Analysis::_AnalysisLevels>> _levelArchive;
    Models::Analysis::AnalysisLevels _analysisLevels;
};

}  // namespace Quillmere::Scripts::Data::Collections
