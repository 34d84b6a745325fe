/*
 * Stores one counter for the bolt hint under a fixed key, and one number per guide under a key
 * made from the guide's id.
 */
#include "Scripts/Data/GameConfigs/GuideConfig.h"

#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Data::GameConfigs {
namespace {

constexpr std::string_view MoreBoltKey = "key_more_bolt_count";

// The guide "shop" is kept under "key_guide_trigger_shop". Changing an id therefore loses the
// state stored for it.
std::string TriggerKey(const std::string& guideID) {
    return "key_guide_trigger_" + guideID;
}

}  // namespace

int GuideConfig::MoreBoltGuideCount() const {
    return Archive->GetInt(MoreBoltKey);
}

void GuideConfig::SetMoreBoltGuideCount(int count) {
    // Replaces the stored count; the caller does the adding.
    Archive->SetInt(MoreBoltKey, count);
}

int GuideConfig::GetGuideTrigger(const std::string& guideID) const {
    return Archive->GetInt(TriggerKey(guideID));
}

void GuideConfig::SetGuideTrigger(const std::string& guideID, int state) {
    LogUtils::GuideLog(fmt::format("guide {} state save as {}", guideID, state));
    Archive->SetInt(TriggerKey(guideID), state);
}

}  // namespace Quillmere::Scripts::Data::GameConfigs
