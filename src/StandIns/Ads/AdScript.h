// How device.json scripts the ad networks. Plain values.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "StandIns/Script.h"

namespace StandIns {

// Both as the plug-in numbers them.
enum class AdNetwork { Facebook = 50001, Admob = 50002, Adx = 50025, Applovin = 50027, Aps = 50030 };
ENUM_NAMES(AdNetwork, Facebook, Admob, Adx, Applovin, Aps)
enum class AdFormat { Banner, Interstitial, Reward };

enum class AdAnswer { Ok, Fail, Silent, Twice };
ENUM_NAMES(AdAnswer, Ok, Fail, Silent, Twice)

enum class AdClose {
    Normal,
    BeforeReward,  // The reward comes a moment after the close.
    Missing,       // The ad goes without a word.
};
ENUM_NAMES(AdClose, Normal, BeforeReward, Missing)

struct UnitScript {
    // Keeps what the fields do not name.
    void Read(Engine::Field fields);

    AdAnswer bid = AdAnswer::Ok;
    double bidDelay = 0.1;
    AdAnswer load = AdAnswer::Ok;
    double delay = 0.3;
    AdAnswer show = AdAnswer::Ok;
    AdClose close = AdClose::Normal;
    bool click = false;

    std::optional<double> revenue;     // Dollars per thousand impressions.
    std::optional<std::int64_t> paid;  // Millionths, for one impression.
    std::string currency = "USD";
    std::string networkId = "22";
    std::string networkName = "Placeholder";
    int errorCode = 3;
    std::string errorMessage = "No fill";
};

struct NetworkScript {
    const UnitScript& For(const std::string& unitId) const;

    Script start;
    bool createsClients = true;
    UnitScript anyUnit;
    std::map<std::string, UnitScript> units;
};

struct AdsScript {
    static AdsScript Of(Engine::Field section);

    Script plugin;
    std::map<AdNetwork, NetworkScript> networks;
};

}  // namespace StandIns
