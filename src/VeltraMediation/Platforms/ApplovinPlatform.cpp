/*
 * Supplies this network's ad clients and turns each ad the network reports into a plug-in ad
 * record. The banner, MRec and rewarded clients are made once with the platform and shared by all
 * requests, while each interstitial request gets a client of its own. The rewarded client also
 * keeps its records by unit, so they carry over from one load to the next.
 */
#include "VeltraMediation/Platforms/ApplovinPlatform.h"

#include "Engine/Core/Json.h"
#include "VeltraMediation/Core/Styles/Client/SingleClients.h"
#include "VeltraMediation/Core/Styles/Client/TimesClients.h"

namespace VeltraMediation::Core {
namespace {

class MaxBannerClient final : public SingleBannerClient {
    std::shared_ptr<IPluginAd> ToPluginAdImpl(const std::string&, const Payload& mediationAd) override {
        return RevenuePluginAd::From(mediationAd);
    }
};

class MaxInterstitialClient final : public TimesFullScreenClient {
    std::shared_ptr<IPluginAd> ToPluginAdImpl(const std::string&, const Payload& mediationAd) override {
        return RevenuePluginAd::From(mediationAd);
    }
};

// Keeps one record for each unit, and refreshes it when the network reports a different ad.
class MaxRewardClient final : public SingleFullScreenClient {
    std::shared_ptr<IPluginAd> GetPluginAd(const std::string& unitId) const override {
        // Null until the network has reported an ad for this unit.
        const auto found = _records.find(unitId);
        return found == _records.end() ? nullptr : found->second;
    }

    std::shared_ptr<IPluginAd> ToPluginAdImpl(const std::string& unitId, const Payload& mediationAd) override {
        const auto fill = RevenuePluginAd::From(mediationAd);
        // For a new unit the held record is the fill itself, so the ids match and nothing is
        // overwritten. If the unit later reports a different id, the same record takes the new
        // data, and code that already holds the pointer sees the new ad.
        const auto& held = _records.try_emplace(unitId, fill).first->second;
        if (held->id != fill->id) held->OverrideData(*fill);
        return held;
    }

    std::map<std::string, std::shared_ptr<RevenuePluginAd>> _records;
};

}  // namespace

std::optional<std::string> ApplovinPlatform::GetMaxCustomData(const ExtraLocalParams* localParams) {
    if (!localParams || !localParams->currentLid) return std::nullopt;
    return Engine::ToJsonText({{"current_lid", *localParams->currentLid}});
}

// Banner and MRec use the same class but separate objects, so neither works on the other's client.
ApplovinPlatform::ApplovinPlatform()
    : _bannerClient(std::make_shared<MaxBannerClient>()),
      _mrecClient(std::make_shared<MaxBannerClient>()),
      _rewardClient(std::make_shared<MaxRewardClient>()) {}

std::shared_ptr<BaseAdClient> ApplovinPlatform::CreateInterstitialClient() {
    return std::make_shared<MaxInterstitialClient>();
}

std::string ApplovinPlatform::GetTestUnitId(ADStyle adStyle, const std::string& unitId) {
    // The lookup inserts an empty string for a new pair, which marks an id still to be made. A
    // GUID of 12345678-9abc-4def-8012-3456789abcde would give 123456789abc4def. The ids are kept
    // in memory only, so a restart makes new ones.
    std::string& id = _testUnitIds[{adStyle, unitId}];
    if (id.empty()) id = Engine::Strings::Replace(Engine::Random::Guid(), "-", "").substr(0, 16);
    return id;
}

}  // namespace VeltraMediation::Core
