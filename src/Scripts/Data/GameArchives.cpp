/*
 * Holds one config object per class, filed by its type, and next to them the container of level
 * statistics. Registration creates the configs, each of which opens its own archive, and then
 * initializes the statistics; lookups through the header's template only find what was registered.
 */
#include "Scripts/Data/GameArchives.h"

#include <stdexcept>
#include <unordered_map>

#include "Scripts/Data/GameConfigs/AnalysisConfig.h"
#include "Scripts/Data/GameConfigs/GuideConfig.h"
#include "Scripts/Data/GameConfigs/SceneModelConfig.h"
#include "Scripts/Data/GameConfigs/SettingConfig.h"
#include "Scripts/Data/GameConfigs/ShopConfig.h"
#include "Scripts/Data/GameConfigs/TimeConfig.h"
#include "Scripts/Data/GameConfigs/UserConfig.h"
#include "Scripts/Data/GameConfigs/VersionConfig.h"

namespace Quillmere::Scripts::Data::GameArchives {
namespace {

using namespace GameConfigs;

auto& ConfigCollection() {
    // Never deleted, so the references handed out stay good even while static objects are
    // destroyed at exit.
    static auto& configs = *new std::unordered_map<std::type_index, std::unique_ptr<BaseGameConfig>>;
    return configs;
}

template <class T>
void Register(const std::string& archive) {
    // The config is built before the map looks for a duplicate. On a second registration the new
    // object is dropped, the first stays, and the call throws.
    if (!ConfigCollection().try_emplace(typeid(T), std::make_unique<T>(archive)).second) {
        throw std::logic_error("The config of " + archive + " is registered already.");
    }
}

}  // namespace

void RegisterArchives() {
    Register<UserConfig>("key_archive_user_config");
    Register<SettingConfig>("key_archive_game_setting");
    Register<TimeConfig>("key_archive_time_config");
    Register<VersionConfig>("key_archive_version_config");
    Register<ShopConfig>("key_archive_shop_config");
    Register<AnalysisConfig>("key_archive_analysis_config");
    Register<GuideConfig>("key_archive_guide_config");
    Register<SceneModelConfig>("key_archive_sceneModel_config");
    AnalysisLevelContainer().InitArchive();
}

void SaveArchives() {
    AnalysisLevelContainer().SaveArchive();
}

Collections::AnalysisLevelContainer& AnalysisLevelContainer() {
    static auto& container = *new Collections::AnalysisLevelContainer;
    return container;
}

// The key is the exact class given to Register, which is what makes the static_cast in the
// header's template valid. Asking for a base class finds nothing and throws.
BaseGameConfig& Detail::GetConfig(std::type_index type) {
    const auto found = ConfigCollection().find(type);
    if (found == ConfigCollection().end()) throw std::logic_error("no config in collection");
    return *found->second;
}

}  // namespace Quillmere::Scripts::Data::GameArchives
