/*
 * Makes banner sizes and gives the basic values their text and hash forms. The three adaptive
 * helpers differ only in the orientation that they pass to CreateAnchoredAdaptiveAdSize.
 */
#include "VeltraMediation/Core/Types.h"

#include <fmt/format.h>

namespace VeltraMediation::Core {

std::string ADStyleName::StyleName(ADStyle style) {
    switch (style) {
        case ADStyle::Banner:
            return "banner";
        case ADStyle::Interstitial:
            return "interstitial";
        case ADStyle::Reward:
            return "reward";
        // Takes in UnKnown and any number outside the enumeration.
        default:
            return "";
    }
}

ADSize ADSize::CreateAnchoredAdaptiveAdSize(int width, Core::Orientation orientation) {
    return {width, 0, orientation, BannerType::AnchoredAdaptive};
}

ADSize ADSize::GetLandscapeAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    return CreateAnchoredAdaptiveAdSize(width, Orientation::Landscape);
}

ADSize ADSize::GetPortraitAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    return CreateAnchoredAdaptiveAdSize(width, Orientation::Portrait);
}

ADSize ADSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    return CreateAnchoredAdaptiveAdSize(width, Orientation::Current);
}

std::string ADSize::ToString() const {
    // The standard banner reads "320x50 Standard Current".
    return fmt::format("{}x{} {} {}", Width, Height, Engine::EnumName(BannerType), Engine::EnumName(Orientation));
}

// Mixes in the same four fields that equality compares, so a new field belongs in both. For the
// 320x50 banner, (781 ^ 320) * 11 is 6479, (6479 ^ 50) * 11 is 71775, and 71775 * 11 is 789525,
// which the zero orientation leaves as it is.
std::int32_t ADSize::HashCode() const {
    // Unsigned, so that the products wrap.
    std::uint32_t hash = (781u ^ static_cast<std::uint32_t>(Width)) * 11u;
    hash = (hash ^ static_cast<std::uint32_t>(Height)) * 11u;
    hash = (hash ^ static_cast<std::uint32_t>(BannerType)) * 11u;
    return static_cast<std::int32_t>(hash ^ static_cast<std::uint32_t>(Orientation));
}

std::string AdValue::ToString() const {
    return fmt::format("Value: {}, CurrencyCode: {}", Value, CurrencyCode);
}

}  // namespace VeltraMediation::Core
