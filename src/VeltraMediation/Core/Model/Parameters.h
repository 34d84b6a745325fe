// The two records that travel through a load: the placement's request, and each network unit asked for it. Both are
// shared by pointer and told apart by identity. Main thread only.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VeltraMediation/Core/Configuration/Response.h"
#include "VeltraMediation/Core/Types.h"

namespace VeltraMediation::Core {

class IPlatformClient;
struct ExtraLocalParams;

// What a caller adds to a load, by name.
using LoadExtras = std::map<std::string, std::any>;

// 32 upper-case hexadecimal digits, from the time, the application's identifier and a random number.
std::string GenerateRequestKey();

class RequestParameter {
public:
    static constexpr const char* KeyCallByUser = "CallByUser";

    // Takes a copy of the placement's configuration as it stands; an unknown placement gets an empty Controller.
    RequestParameter(ADStyle style, std::optional<std::string> scene, std::string placementId);
    virtual ~RequestParameter() = default;

    // The load counts as the game's own only when KeyCallByUser holds the bool true.
    void MergeExtraParams(const LoadExtras& extraParams);
    // "cache" unless the game itself asked for the load.
    std::string GetScene() const;
    std::string ToString() const;

    const std::string RequestKey;
    const std::optional<std::string> Scene;
    const std::string PlacementId;
    const ADStyle Style;
    MediationController Controller;
    Core::AdsGlobalConfig AdsGlobalConfig;
    double FloorPrice = 0;
    // An ad of this request has been taken from the cache.
    bool AdSlotConsumed = false;
    // Null until a loader shows an ad of this request.
    std::shared_ptr<Core::ExtraLocalParams> ExtraLocalParams;

private:
    bool _callByUser = false;
};

class BannerRequestParameter final : public RequestParameter {
public:
    BannerRequestParameter(ADStyle style, std::optional<std::string> scene, std::string placementId,
                           ADPosition position, ADSize size)
        : RequestParameter(style, std::move(scene), std::move(placementId)), Position(position), Size(size) {}

    const ADPosition Position;
    const ADSize Size;
};

class AdParameter {
public:
    AdParameter(std::shared_ptr<IPlatformClient> platformClient, std::string reqSdkUnitId, PlatformMedium medium)
        : PlatformClient(std::move(platformClient)), ReqSdkUnitId(std::move(reqSdkUnitId)), Medium(std::move(medium)) {}

    Core::Platform Platform() const { return Medium.platform_id; }
    const std::string& SdkUnitId() const { return Medium.placement_id; }
    const std::string& SdkAppID() const { return Medium.placement_app_id; }
    float ECpm() const { return Medium.extra_data.ecpm; }
    // The unit's place in the configured list.
    int AdStep() const { return Medium.Index; }

    // As for mediums; 1 against no unit.
    int CompareTo(const AdParameter* other) const { return other ? Medium.CompareTo(other->Medium) : 1; }
    std::string ToString() const;
    std::string ToSimpleString() const;

    const std::shared_ptr<IPlatformClient> PlatformClient;
    // What the network is asked for: in test mode its test unit, else SdkUnitId.
    const std::string ReqSdkUnitId;
    const PlatformMedium Medium;
    // How a cascade came to this unit, such as "0_1", and after how many downward steps.
    std::optional<std::string> RequestType;
    int DownwardTimes = 0;
};

using AdParameters = std::vector<std::shared_ptr<AdParameter>>;

}  // namespace VeltraMediation::Core
