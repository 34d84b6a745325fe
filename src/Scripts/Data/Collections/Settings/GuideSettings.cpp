/*
 * Reads and raises the count of shown add-a-bolt hints in the guide config, which is fetched from
 * GameArchives on each call and not kept here.
 */
#include "Scripts/Data/Collections/Settings/GuideSettings.h"

#include "Scripts/Data/GameArchives.h"

namespace Quillmere::Scripts::Data::Collections::GuideSettings {

GameConfigs::GuideConfig& GuideConfig() {
    return GameArchives::GetConfig<GameConfigs::GuideConfig>();
}

int MoreBoltGuideCount() {
    return GuideConfig().MoreBoltGuideCount();
}

void AddMoreBoltGuideCount() {
    GuideConfig().SetMoreBoltGuideCount(MoreBoltGuideCount() + 1);
}

}  // namespace Quillmere::Scripts::Data::Collections::GuideSettings
