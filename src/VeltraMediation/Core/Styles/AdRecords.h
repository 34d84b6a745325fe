// The small records that travel with an ad. Plain values.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/EnumNames.h"
#include "VeltraMediation/Core/Forward.h"

namespace VeltraMediation::Core {

// Result marks an ad that has won a load session.
enum class DispatchSource { Unknown, Result };
ENUM_NAMES(DispatchSource, Unknown, Result)

enum class RequestFacebookCreativeReason { WinBeforeWaiting, AfterWaiting };
ENUM_NAMES(RequestFacebookCreativeReason, WinBeforeWaiting, AfterWaiting)

// What a cascade did after this ad had filled.
enum class MaxAdImpressionType4CsMax {
    NotUpwardBecauseTime,
    NotUpwardBecauseValue,
    Upwarding,
    UpwardFailure,
    UpwardSuccess,
};
ENUM_NAMES(MaxAdImpressionType4CsMax, NotUpwardBecauseTime, NotUpwardBecauseValue, Upwarding, UpwardFailure,
           UpwardSuccess)

// The networks do not say what the reward is, so it is always the empty one.
struct Reward {
    std::optional<std::string> Type;
    double Amount = 0;
};

struct ExtraData {
    Core::MaxAdImpressionType4CsMax MaxAdImpressionType4CsMax = Core::MaxAdImpressionType4CsMax::NotUpwardBecauseTime;
    // The network that filled for Applovin.
    std::optional<std::string> NetworkId;
    std::optional<std::string> NetworkName;
    std::optional<std::string> NetworkPlacement;
};

// What the game adds to the ads that a loader shows.
struct ExtraLocalParams {
    // Stores `params` with the ad's request. Nothing happens for a null ad.
    static void AttachAd(const IMediationAd* ad, std::shared_ptr<ExtraLocalParams> params);

    std::optional<std::string> currentLid;
};

// What the plug-in adds to a paid notice.
struct ExtraParams {
    // Throws for a text that is no JSON object.
    static ExtraParams FromJson(std::string_view text);

    std::optional<std::string> PlacementName;
    int NetworkId = -1;
    std::optional<std::string> NetworkName;
    std::optional<std::string> NetworkPlacement;
};

}  // namespace VeltraMediation::Core
