// What the analytics module hands to its services. Plain values; their texts are for log lines.
#pragma once

#include <string>

#include "Zelkor/Analysis/EventParameter.h"

namespace Zelkor::Analysis {

struct EventInfo {
    // "game_win => {levelid:12,mode:classic}"
    std::string ToString() const;

    std::string EventName;
    // Must not reach a service while the player refuses consent.
    bool IsSensitivity = false;
    EventParameters Parameters;
};

struct PropertyInfo {
    std::string Key;
    std::string Value;
};

struct CrashKey {
    std::string Key;
    std::string Value;
};

struct EventToken {
    std::string ToString() const;

    std::string Token;
};

struct Transaction {
    std::string ToString() const;

    std::string TransactionId;
    std::string EventToken;
    double Revenue = 0;
    std::string Currency;
};

struct RevenueEvent {
    std::string ToString() const;

    std::string EventToken;
    double Value = 0;
    std::string Currency;
};

}  // namespace Zelkor::Analysis
