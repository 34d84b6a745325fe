/*
 * Moves per-level records between a JSON archive and two in-memory tables, one for each mode.
 * InitArchive fills the tables, callers then change records through the references they get, and
 * SaveArchive turns the tables back into a fresh value for the archive.
 */
#include "Scripts/Data/Collections/Container/AnalysisLevelContainer.h"

#include <stdexcept>

#include "Foundation/Archive/Archives.h"

namespace Quillmere::Scripts::Data::Collections {

using namespace Models::Analysis;

void AnalysisLevelContainer::InitArchive() {
    _levelArchive = Foundation::Archive::Archives::GetJsonArchive<_AnalysisLevels>(KEY_ANALYSIS_LEVEL);
    // The tables copy the records, so the loaded value itself will do.
    _analysisLevels.LoadLevels(_levelArchive->MemoryValue().get());
}

void AnalysisLevelContainer::SaveArchive() {
    if (!_levelArchive) return;
    _levelArchive->SetValue(std::make_shared<_AnalysisLevels>(_analysisLevels.ToSaveData()));
    _levelArchive->Save();
}

AnalysisLevelData& AnalysisLevelContainer::GetAnalysisLevelData(int index, LevelMode mode) {
    // The check comes first because the choice below would treat any mode but Special as Classic.
    if (mode != LevelMode::Classic && mode != LevelMode::Special) {
        throw std::invalid_argument("No Matched Analysis Level Data!");
    }
    auto& table =
        mode == LevelMode::Special ? _analysisLevels.analysisSpecialDataList : _analysisLevels.analysisLevelDataList;
    table.TryAdd(index, {.index = index});
    return table[index];
}

}  // namespace Quillmere::Scripts::Data::Collections
