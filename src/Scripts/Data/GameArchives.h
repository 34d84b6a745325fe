// The registry of everything that is stored about the player. Main thread only.
#pragma once

#include <concepts>
#include <typeindex>

#include "Scripts/Data/Collections/Container/AnalysisLevelContainer.h"
#include "Scripts/Data/GameConfigs/BaseGameConfig.h"

namespace Quillmere::Scripts::Data::GameArchives {

// Opens the configs and the per-level statistics. Once per process, before anything reads player data.
void RegisterArchives();
// Saves the statistics. The configs need no saving: they write through.
void SaveArchives();

Collections::AnalysisLevelContainer& AnalysisLevelContainer();

namespace Detail {
GameConfigs::BaseGameConfig& GetConfig(std::type_index type);
}

// The one config of that class, good for the rest of the process. Throws before RegisterArchives.
template <std::derived_from<GameConfigs::BaseGameConfig> T>
T& GetConfig() {
    return static_cast<T&>(Detail::GetConfig(typeid(T)));
}

}  // namespace Quillmere::Scripts::Data::GameArchives
