/*
 * Narrows the fill store to two requests: save a fill, and compute a price floor from recent ones.
 * The floor is the highest recent value times a rate from the remote configuration, chosen by ad
 * format.
 */
#include "VeltraMediation/Core/Database/DataLayer.h"

#include <fmt/format.h>

#include "VeltraMediation/Core/Database/DatabaseHandler.h"
#include "VeltraMediation/Core/L.h"
#include "VeltraMediation/Core/RemoteConfig/VRemoteConfig.h"

namespace VeltraMediation::Core::DataLayer {
namespace {

constexpr double DefaultRate = 0.9;

double RemoteRate(const char* key) {
    try {
        const auto value = VRemoteConfig::GetValue(key);
        if (value.StringValue.empty()) return DefaultRate;
        const double rate = value.DoubleValue();
        // Zero, a negative rate and NaN all fail this test and give the default.
        return rate > 0 ? rate : DefaultRate;
    } catch (const std::exception& error) {
        L::E(fmt::format("{} cannot be read: {}", key, error.what()));
        return DefaultRate;
    }
}

double FloorRate(ADStyle adStyle) {
    switch (adStyle) {
        case ADStyle::Banner:
            return RemoteRate(VRemoteConfig::KEY_MAX_DYNAMIC_BIDS_RATE_4_Banner);
        case ADStyle::Interstitial:
            return RemoteRate(VRemoteConfig::KEY_MAX_DYNAMIC_BIDS_RATE_4_INTERSTITIAL);
        case ADStyle::Reward:
            return RemoteRate(VRemoteConfig::KEY_MAX_DYNAMIC_BIDS_RATE_4_REWARD);
        default:
            // Other formats keep the full value, with no remote key asked.
            return 1;
    }
}

}  // namespace

void SaveAdFillRecord(AdFillRecord record) {
    DatabaseHandler::GetInstance().InsertAsync(std::move(record));
}

Engine::Task<double> FindHighestValueAdFillRecordFromRecent20Async(ADStyle adStyle) {
    const double highest =
        co_await DatabaseHandler::GetInstance().FindHighestValueAdFillRecordFromRecentNAsync(adStyle, 20);
    // A best fill of 2.0 at the default rate gives 1.8. The markers 0 and -1 pass through
    // unscaled, so callers can still tell them apart.
    co_return highest > 0 ? highest* FloorRate(adStyle) : highest;
}

}  // namespace VeltraMediation::Core::DataLayer
