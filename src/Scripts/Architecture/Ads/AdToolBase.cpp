/*
 * Keeps the pause between interstitials by comparing the clock with the time of the last reset.
 */
#include "Scripts/Architecture/Ads/AdToolBase.h"

#include "Engine/Core/Time.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts {

bool AdToolBase::CanPlayInterRecentAd() const {
    // The stored time starts at 0, so the first check of a process finds decades elapsed and
    // passes.
    const std::int64_t elapsed = Clock::UnixMilliseconds() - _lastRecentInterShowTime;
    LogUtils::AdLog(
        fmt::format("try to trigger recent Interstitial，current interval is {} second,target interval is {}",
                    elapsed / 1000, InterstitialIntervalSeconds));
    // Compared in milliseconds: 59,999 is logged as 59 seconds and refused, 60,000 passes.
    return elapsed >= InterstitialIntervalSeconds * 1000;
}

void AdToolBase::OnResetInterRecentAd() {
    _lastRecentInterShowTime = Clock::UnixMilliseconds();
    LogUtils::AdLog("refresh recent Interstitial interval time");
}

}  // namespace Quillmere::Scripts
