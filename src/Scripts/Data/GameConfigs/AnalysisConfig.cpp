/*
 * Counts wins in two stored integers, one for classic and one for special levels. Each addition
 * reads the stored count and writes it back one higher.
 */
#include "Scripts/Data/GameConfigs/AnalysisConfig.h"

namespace Quillmere::Scripts::Data::GameConfigs {
namespace {

constexpr std::string_view LevelKey = "key_cumulate_level";
constexpr std::string_view SpecialKey = "key_cumulate_special";

}  // namespace

int AnalysisConfig::GetCumulateLevel() const {
    return Archive->GetInt(LevelKey);
}

void AnalysisConfig::AddCumulateLevel() {
    Archive->SetInt(LevelKey, GetCumulateLevel() + 1);
}

int AnalysisConfig::GetCumulateSpecial() const {
    return Archive->GetInt(SpecialKey);
}

void AnalysisConfig::AddCumulateSpecial() {
    Archive->SetInt(SpecialKey, GetCumulateSpecial() + 1);
}

int AnalysisConfig::GetCumulate() const {
    // Summed on each call, so it cannot drift from its parts: 12 classic and 3 special wins give
    // 15.
    return GetCumulateLevel() + GetCumulateSpecial();
}

}  // namespace Quillmere::Scripts::Data::GameConfigs
