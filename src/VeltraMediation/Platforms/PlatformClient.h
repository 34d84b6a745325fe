// The ad networks: how each is started, and which ad clients it has. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "VeltraMediation/Platforms/PlatformSettings.h"
#include "VeltraMediation/Plugins/Core/Protocol.h"

namespace VeltraMediation::Core {

class IPlatformClient {
public:
    virtual ~IPlatformClient() = default;

    // The callback may be empty.
    virtual void Initialize(const PlatformInfo& platformInfo, InitializedCallback callback) = 0;

    // Null when the network has no client for the format.
    virtual std::shared_ptr<BaseAdClient> CreateBannerClient() = 0;
    virtual std::shared_ptr<BaseAdClient> CreateMRecClient() = 0;
    virtual std::shared_ptr<BaseAdClient> CreateInterstitialClient() = 0;
    virtual std::shared_ptr<BaseAdClient> CreateRewardClient() = 0;

    // The unit that test mode asks for in place of `unitId`.
    virtual std::string GetTestUnitId(ADStyle adStyle, const std::string& unitId) = 0;
};

// A network that starts through the plug-in and has no ad clients until it says otherwise.
class PlatformClient : public IPlatformClient {
public:
    void Initialize(const PlatformInfo& platformInfo, InitializedCallback callback) override;

    std::shared_ptr<BaseAdClient> CreateBannerClient() override { return nullptr; }
    std::shared_ptr<BaseAdClient> CreateMRecClient() override { return CreateBannerClient(); }
    std::shared_ptr<BaseAdClient> CreateInterstitialClient() override { return nullptr; }
    std::shared_ptr<BaseAdClient> CreateRewardClient() override { return nullptr; }

    std::string GetTestUnitId(ADStyle, const std::string& unitId) override { return unitId; }
};

// The fixed facts about each network.
namespace PlatformExtension {

struct MatchKeys {
    bool Android = false;
    bool IOS = false;
};

PlatformStatus GetStatus(Platform platform);
MatchKeys GetMatchKeys(Platform platform);

// These three throw for anything that is not a network.

// Whether it counts as started only once it says so, rather than as soon as it is asked to.
bool IsRequiredInitSucceed(Platform platform);
// The same one for the life of the process.
std::shared_ptr<IPlatformClient> GetPlatformClient(Platform platform);
std::shared_ptr<IPlatformClient> CreatePlatformClient(Platform platform);

}  // namespace PlatformExtension
}  // namespace VeltraMediation::Core
