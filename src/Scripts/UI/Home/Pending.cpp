// Fallbacks for four functions that are declared but not yet written. Their real definitions take precedence.
#include "Scripts/Data/Collections/Settings/PropSettings.h"
#include "Scripts/Data/GameConfigs/UserConfig.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "VeltraMediation/Core/OrbelleMediation.h"

[[gnu::weak]] bool VeltraMediation::Core::OrbelleMediation::UmpPrivacyOptionsRequired() {
    return false;
}

[[gnu::weak]] void VeltraMediation::Core::OrbelleMediation::ShowUmpPrivacyOptionsForm() {}

namespace Quillmere::Scripts::Logic {

[[gnu::weak]] Scripts::LevelMode GameController::LevelMode() {
    return Scripts::LevelMode::Classic;
}

[[gnu::weak]] int GameController::LevelIndex() {
    return Data::Collections::PropSettings::UserConfig().MaxNormalLevel() + 1;
}

}  // namespace Quillmere::Scripts::Logic
