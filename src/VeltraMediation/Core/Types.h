// The values that every part of the mediation SDK speaks in. Any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Core/EnumNames.h"

namespace VeltraMediation::Core {

// An ad network. The numbers are its id in configurations and in analytics.
enum class Platform { CoreFramework = 0, Facebook = 50001, Admob = 50002, Adx = 50025, Applovin = 50027, Aps = 50030 };
ENUM_NAMES(Platform, CoreFramework, Facebook, Admob, Adx, Applovin, Aps)

// Only a running network serves requests.
enum class PlatformStatus { Running, Paused, Discard };

inline namespace Styles {

// A medium rectangle is a banner of that size.
enum class ADStyle { UnKnown = -1, Banner, Interstitial, Reward };
ENUM_NAMES(ADStyle, UnKnown, Banner, Interstitial, Reward)

}  // namespace Styles

namespace ADStyleName {

// As in event names: "banner", "interstitial", "reward", or else empty.
std::string StyleName(ADStyle style);

}  // namespace ADStyleName

// The numbers are the plug-in's.
enum class ADPosition { Top = 0, Bottom = 1, Center = 6 };
ENUM_NAMES(ADPosition, Top, Bottom, Center)

enum class Orientation { Current, Landscape, Portrait };
ENUM_NAMES(Orientation, Current, Landscape, Portrait)

enum class BannerType { Standard, SmartBanner, AnchoredAdaptive };
ENUM_NAMES(BannerType, Standard, SmartBanner, AnchoredAdaptive)

// A banner slot, in density-independent pixels.
struct ADSize {
    static const ADSize Banner, LeaderBoard, MediumRectangle;

    // The network chooses the height of these.
    static ADSize CreateAnchoredAdaptiveAdSize(int width, Core::Orientation orientation);
    static ADSize GetLandscapeAnchoredAdaptiveBannerAdSizeWithWidth(int width);
    static ADSize GetPortraitAnchoredAdaptiveBannerAdSizeWithWidth(int width);
    static ADSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);

    std::string ToString() const;
    bool operator==(const ADSize&) const = default;
    // Equal sizes give equal hashes.
    std::int32_t HashCode() const;

    int Width = 0;
    int Height = 0;
    Core::Orientation Orientation = Core::Orientation::Current;
    Core::BannerType BannerType = Core::BannerType::Standard;
};

inline constexpr ADSize ADSize::Banner{320, 50};
inline constexpr ADSize ADSize::LeaderBoard{728, 90};
inline constexpr ADSize ADSize::MediumRectangle{300, 250};

// An amount of revenue.
struct AdValue {
    std::string ToString() const;
    bool operator==(const AdValue&) const = default;

    std::int64_t Value = 0;  // Millionths of the currency's unit.
    std::string CurrencyCode;
};

}  // namespace VeltraMediation::Core

template <>
struct std::hash<VeltraMediation::Core::ADSize> {
    std::size_t operator()(const VeltraMediation::Core::ADSize& size) const noexcept {
        return static_cast<std::size_t>(size.HashCode());
    }
};
