/*
 * Converts between the tables in memory, keyed by level index, and the plain lists that are saved.
 * The keys need no place in the lists, because each record carries its own index.
 */
#include "Scripts/Data/Models/Analysis/AnalysisLevels.h"

namespace Quillmere::Scripts::Data::Models::Analysis {
namespace {

std::vector<AnalysisLevelData> Records(const AnalysisLevels::Table& table) {
    std::vector<AnalysisLevelData> records;
    records.reserve(table.size());
    for (const auto& [index, record] : table) records.push_back(record);
    return records;
}

}  // namespace

void AnalysisLevels::LoadLevels(const _AnalysisLevels* saved) {
    if (!saved) return;
    // Records already in the table win over saved ones, so loading doesn't overwrite them.
    for (const auto& record : saved->analysisLevelDataList) analysisLevelDataList.TryAdd(record.index, record);
    for (const auto& record : saved->analysisSpecialDataList) analysisSpecialDataList.TryAdd(record.index, record);
}

_AnalysisLevels AnalysisLevels::ToSaveData() const {
    return {Records(analysisLevelDataList), Records(analysisSpecialDataList)};
}

}  // namespace Quillmere::Scripts::Data::Models::Analysis
