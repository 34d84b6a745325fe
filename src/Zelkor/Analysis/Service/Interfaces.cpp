/*
 * Carries campaigns between CampaignStorage and CampaignEvent: a stored one is replayed, a new one
 * is stored and then reported.
 */
#include "Zelkor/Analysis/Service/Interfaces.h"

#include "Zelkor/Analysis/Service/CampaignStorage.h"

namespace Zelkor::Analysis::Service {

void ICampaignSource::ReplayCampaign(Platform platform) const {
    const std::string campaign = CampaignStorage::GetCampaign(platform);
    if (!campaign.empty()) CampaignEvent(platform, campaign);
}

void ICampaignSource::StoreAndReportCampaign(Platform platform, const std::string& campaign) const {
    CampaignStorage::SetCampaign(platform, campaign);
    // Raised for an empty campaign too, although storage skips it, so listeners learn that the
    // back end knows none.
    CampaignEvent(platform, campaign);
}

}  // namespace Zelkor::Analysis::Service
