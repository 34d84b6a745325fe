// Sends an event the first time that one impression earns more than a threshold, once for each installation. Main
// thread only.
#pragma once

#include <optional>

#include "Zelkor/Core/Storage/JsonStorage.h"
#include "Zelkor/Extension/ConditionRules.h"

namespace Zelkor::Extension::UserValueEvent {

enum class AdFormat : std::int32_t { Banner, Interstitial, Reward };
ENUM_NAMES(AdFormat, Banner, Interstitial, Reward)

// Revenues of one impression, not of a thousand.
using Thresholds = std::optional<std::vector<double>>;

struct ECpmCondition {
    void Fields(auto& field) {
        field("interstitial_ecpm_threshold", interstitial_ecpm_threshold);
        field("rewarded_ecpm_threshold", rewarded_ecpm_threshold);
        field("banner_ecpm_threshold", banner_ecpm_threshold);
        field("ecpm_threshold", ecpm_threshold);
    }

    Thresholds interstitial_ecpm_threshold;
    Thresholds rewarded_ecpm_threshold;
    Thresholds banner_ecpm_threshold;
    Thresholds ecpm_threshold;  // For every format.
};

// One list of thresholds, and those of them that have fired.
struct ECpmInfo {
    bool IsAced(double threshold) const;
    // Fires the thresholds below the revenue that have not fired yet. True when there were any.
    bool CheckRevenue(double revenue, const Outlets& outlets);
    // "ecpm_exceed_0_5" for 0.5.
    std::string GetEventName(double threshold) const;

    void Fields(auto& field) {
        field("key", key);
        field("acedRevenues", acedRevenues);
    }

    std::string key;
    std::vector<double> acedRevenues;
    Thresholds Condition;  // Not stored.
};

class ECpmRecord {
public:
    void Init(const ECpmCondition& condition);
    // Against the list for every format, and then the format's own. True when anything fired.
    bool CheckRevenue(double revenue, AdFormat adFormat);

    void Fields(auto& field) {
        field("interstitialInfo", interstitialInfo);
        field("rewardedInfo", rewardedInfo);
        field("bannerInfo", bannerInfo);
        field("eCpmInfo", eCpmInfo);
    }

    ECpmInfo interstitialInfo{.key = "interstitial_ecpm"};
    ECpmInfo rewardedInfo{.key = "rewarded_ecpm"};
    ECpmInfo bannerInfo{.key = "banner_ecpm"};
    ECpmInfo eCpmInfo{.key = "ecpm"};

private:
    ECpmInfo& InfoOf(AdFormat adFormat);

    Outlets _outlets;
};

// Owns the record's file.
class ECpmCollector {
public:
    explicit ECpmCollector(std::string recordFile) : _recordStorage(std::move(recordFile)) {}

    // Holds for this run only.
    void Bind(const ECpmCondition& condition);
    bool IsAvailable() const { return _isAvailable; }
    // An internal build makes the revenue up, as test ads earn nothing.
    void Collect(double revenue, AdFormat adFormat);

private:
    Core::Storage::JsonStorage<ECpmRecord> _recordStorage;
    bool _isAvailable = false;
};

}  // namespace Zelkor::Extension::UserValueEvent
