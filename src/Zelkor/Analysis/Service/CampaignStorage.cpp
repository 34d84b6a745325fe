/*
 * Keeps one campaign text per platform in a JSON archive. Both public functions go through Store,
 * which makes sure that a value is in memory, and then through Of, which picks the platform's
 * field. SetCampaign writes into that field and saves at once.
 */
#include "Zelkor/Analysis/Service/CampaignStorage.h"

#include "Foundation/Archive/Archives.h"

namespace Zelkor::Analysis::Service::CampaignStorage {
namespace {

struct CampaignStore {
    void Fields(auto& field) {
        // These texts name the stored fields; changing one would orphan what an earlier launch
        // saved under it.
        field("facebook", facebook);
        field("firebase", firebase);
        field("adjust", adjust);
    }

    std::string* Of(Platform platform) {
        switch (platform) {
            case Platform::Adjust:
                return &adjust;
            case Platform::Firebase:
                return &firebase;
            case Platform::Facebook:
                return &facebook;
        }
        // Reached by a number outside the enum: GetCampaign turns the null into empty text,
        // SetCampaign into an exception.
        return nullptr;
    }

    std::string facebook, firebase, adjust;
};

auto Store() {
    const auto archive = Foundation::Archive::Archives::GetJsonArchive<CampaignStore>(FileName);
    // An archive without a value gets an empty store, so callers can dereference MemoryValue
    // unchecked.
    if (!archive->MemoryValue()) archive->SetValue(std::make_shared<CampaignStore>());
    return archive;
}

}  // namespace

std::string GetCampaign(Platform platform) {
    const std::string* campaign = Store()->MemoryValue()->Of(platform);
    return campaign ? *campaign : "";
}

void SetCampaign(Platform platform, const std::string& campaign) {
    if (campaign.empty()) return;
    std::string* stored = Store()->MemoryValue()->Of(platform);
    if (!stored) throw std::out_of_range("platform");
    *stored = campaign;
    Store()->Save();
}

}  // namespace Zelkor::Analysis::Service::CampaignStorage
