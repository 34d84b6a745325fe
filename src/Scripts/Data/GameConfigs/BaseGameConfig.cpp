/*
 * Opens the preference archive named by the key during construction, so a derived config can read
 * from its first call on.
 */
#include "Scripts/Data/GameConfigs/BaseGameConfig.h"

#include "Foundation/Archive/Archives.h"

namespace Quillmere::Scripts::Data::GameConfigs {

BaseGameConfig::BaseGameConfig(std::string key) : Key(std::move(key)) {
    LoadConfig();
}

void BaseGameConfig::LoadConfig() {
    using namespace Foundation::Archive;
    Archive = Archives::GetArchive<IPreferenceArchive>(Key);
}

}  // namespace Quillmere::Scripts::Data::GameConfigs
