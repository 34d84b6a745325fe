// The network that mediates others. Its banners and rewarded ads come from shared clients. Main thread only.
#pragma once

#include <map>
#include <optional>

#include "VeltraMediation/Core/Styles/AdRecords.h"
#include "VeltraMediation/Platforms/PlatformClient.h"

namespace VeltraMediation::Core {

class ApplovinPlatform final : public PlatformClient {
public:
    // The extra parameters that precede a full-screen show.
    static constexpr const char* KeyMaxShowScene = "max_show_scene";
    static constexpr const char* KeyMaxCustomData = "max_custom_data";
    // {"current_lid":"12"}, or nothing without a level id.
    static std::optional<std::string> GetMaxCustomData(const ExtraLocalParams* localParams);

    ApplovinPlatform();

    std::shared_ptr<BaseAdClient> CreateBannerClient() override { return _bannerClient; }
    std::shared_ptr<BaseAdClient> CreateMRecClient() override { return _mrecClient; }
    std::shared_ptr<BaseAdClient> CreateInterstitialClient() override;
    std::shared_ptr<BaseAdClient> CreateRewardClient() override { return _rewardClient; }

    // Made up, once for each format and unit.
    std::string GetTestUnitId(ADStyle adStyle, const std::string& unitId) override;

private:
    const std::shared_ptr<BaseAdClient> _bannerClient;
    const std::shared_ptr<BaseAdClient> _mrecClient;
    const std::shared_ptr<BaseAdClient> _rewardClient;
    std::map<std::pair<ADStyle, std::string>, std::string> _testUnitIds;
};

}  // namespace VeltraMediation::Core
