/*
 * Keeps a table of ad networks and answers from it what a platform's status and match keys are,
 * whether its initialization must succeed, and which class serves it. GetPlatformClient makes a
 * platform's client through the table on first use and returns the same one from then on.
 * Initialization goes straight to the Android bridge. For a platform without a row, the status and
 * match keys fall back to defaults, while the other lookups throw.
 */
#include "VeltraMediation/Platforms/PlatformClient.h"

#include <map>

#include <fmt/format.h>

#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/Styles/Client/TimesClients.h"
#include "VeltraMediation/Platforms/ApplovinPlatform.h"
#include "VeltraMediation/Plugins/Android/AndroidAdBridge.h"

namespace VeltraMediation::Core {
namespace {

// A network that makes a new client for every request.
template <class BannerClient, class FullScreenClient>
class TimesPlatform : public PlatformClient {
public:
    // A fresh client for each request keeps the state of one load apart from the next. MRec is not
    // overridden here, so the base class decides what it gives.
    std::shared_ptr<BaseAdClient> CreateBannerClient() override { return std::make_shared<BannerClient>(); }
    std::shared_ptr<BaseAdClient> CreateInterstitialClient() override { return std::make_shared<FullScreenClient>(); }
    std::shared_ptr<BaseAdClient> CreateRewardClient() override { return std::make_shared<FullScreenClient>(); }
};

using AdxPlatform = TimesPlatform<RevenueTimesBannerClient, RevenueTimesFullScreenClient>;

class FaceBookPlatform final : public TimesPlatform<RevenueTimesBannerClient, RevenueTimesFullScreenClient> {
public:
    // The test prefix goes in front of the real unit, so a banner unit 123 becomes
    // IMG_16_9_APP_INSTALL#123. Styles without a case throw.
    std::string GetTestUnitId(ADStyle adStyle, const std::string& unitId) override {
        switch (adStyle) {
            case ADStyle::Banner:
            case ADStyle::Interstitial:
                return "IMG_16_9_APP_INSTALL#" + unitId;
            case ADStyle::Reward:
                return "VID_HD_9_16_39S_APP_INSTALL#" + unitId;
            default:
                throw std::out_of_range("adStyle");
        }
    }
};

class GooglePlatform final : public TimesPlatform<TimesBannerClient, TimesFullScreenClient> {
public:
    // Google's public sample units for Android, one for each format, so the caller's own unit is
    // ignored.
    std::string GetTestUnitId(ADStyle adStyle, const std::string&) override {
        switch (adStyle) {
            case ADStyle::Banner:
                return "ca-app-pub-3940256099942544/6300978111";
            case ADStyle::Interstitial:
                return "ca-app-pub-3940256099942544/1033173712";
            case ADStyle::Reward:
                return "ca-app-pub-3940256099942544/5224354917";
            default:
                throw std::out_of_range("adStyle");
        }
    }
};

struct Network {
    Platform platform;
    // A function and not an object, so the table can be constexpr and no client exists until one
    // is asked for.
    std::shared_ptr<IPlatformClient> (*create)();
    bool requiredInitSucceed = false;
    PlatformExtension::MatchKeys matchKeys;
    PlatformStatus status = PlatformStatus::Running;
};

// Gives every client class a creator of the same signature, which a row can store as a plain
// function pointer.
template <class Client>
std::shared_ptr<IPlatformClient> Create() {
    return std::make_shared<Client>();
}

// A row that leaves a field out gets the default: initialization need not succeed, and the status
// is Running. The designated fields must follow the order of the struct's members.
constexpr Network Networks[] = {
    {.platform = Platform::Facebook, .create = Create<FaceBookPlatform>, .matchKeys = {.Android = true}},
    {.platform = Platform::Admob, .create = Create<GooglePlatform>},
    {.platform = Platform::Adx, .create = Create<AdxPlatform>, .requiredInitSucceed = true},
    {.platform = Platform::Applovin, .create = Create<ApplovinPlatform>, .requiredInitSucceed = true},
    // It only bids inside Applovin, so it has no ad clients.
    {.platform = Platform::Aps,
     .create = Create<PlatformClient>,
     .requiredInitSucceed = true,
     .matchKeys = {true, true}},
};

// Null means the platform has no row, and each caller chooses between a default and an exception.
const Network* Find(Platform platform) {
    const auto found = std::ranges::find(Networks, platform, &Network::platform);
    return found == std::end(Networks) ? nullptr : found;
}

}  // namespace

void PlatformClient::Initialize(const PlatformInfo& platformInfo, InitializedCallback callback) {
    L::I(fmt::format("调用平台{}的初始化方法", Engine::EnumName(platformInfo.platformId)));
    AndroidAdBridge::Platform_Initialize(platformInfo, std::move(callback));
}

PlatformStatus PlatformExtension::GetStatus(Platform platform) {
    const Network* network = Find(platform);
    return network ? network->status : PlatformStatus::Running;
}

PlatformExtension::MatchKeys PlatformExtension::GetMatchKeys(Platform platform) {
    const Network* network = Find(platform);
    return network ? network->matchKeys : MatchKeys{};
}

bool PlatformExtension::IsRequiredInitSucceed(Platform platform) {
    // There is no default here, unlike for the status and match keys: a platform without a row is
    // an error.
    if (const Network* network = Find(platform)) return network->requiredInitSucceed;
    throw std::out_of_range("Don't found PlatformClient Annotation for platform " + Engine::EnumName(platform));
}

std::shared_ptr<IPlatformClient> PlatformExtension::GetPlatformClient(Platform platform) {
    static auto& clients = *new std::map<Platform, std::shared_ptr<IPlatformClient>>;
    // The lookup inserts a null entry for a new platform. If creation throws, the entry stays null
    // and the next call tries again.
    auto& client = clients[platform];
    if (!client) client = CreatePlatformClient(platform);
    return client;
}

// Makes a new client on every call. Code that needs the shared one has to use GetPlatformClient,
// because a second ApplovinPlatform, for example, would have its own rewarded records and test
// ids.
std::shared_ptr<IPlatformClient> PlatformExtension::CreatePlatformClient(Platform platform) {
    if (const Network* network = Find(platform)) return network->create();
    throw std::out_of_range("Dot support for platform " + Engine::EnumName(platform));
}

}  // namespace VeltraMediation::Core
