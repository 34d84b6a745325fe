/*
 * Compares the revenue of each impression with the thresholds bound for this run, and sends an
 * event for each one exceeded for the first time. Collect hands the revenue to the record, which
 * tries the list for every format and then the format's own, and the file is saved when either
 * fired. Fired thresholds are stored, but the lists themselves have to be bound again in each run.
 */
#include "Zelkor/Extension/UserValueEvent/ECpmCollector.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/Random.h"
#include "Zelkor/Core/Zel.h"
#include "Zelkor/Extension/UserValueEvent/UserValueEventSetting.h"

namespace Zelkor::Extension::UserValueEvent {

using Logger = UserValueEventLogger;

// The comparison is exact, so a threshold changed from 0.5 to 0.51 counts as a new one and can
// fire although 0.5 already has.
bool ECpmInfo::IsAced(double threshold) const {
    return std::ranges::count(acedRevenues, threshold) > 0;
}

bool ECpmInfo::CheckRevenue(double revenue, const Outlets& outlets) {
    if (!Condition) {
        Logger::Debug("[" + key + "] ECpmCondition is null");
        return false;
    }
    bool fired = false;
    for (const double threshold : *Condition) {
        // Strictly above: with thresholds 0.1 and 0.5, a revenue of 0.5 fires only 0.1.
        if (revenue <= threshold || IsAced(threshold)) continue;
        // Noted before the event goes out, so a check made during the sending, or a duplicate
        // later in the list, finds it fired.
        acedRevenues.push_back(threshold);
        fired = true;
        const std::string name = GetEventName(threshold);
        Logger::Info("[" + name + "] Ac");
        outlets.SendEvent(name, {{"value", revenue}});
    }
    return fired;
}

std::string ECpmInfo::GetEventName(double threshold) const {
    // Never with an exponent, whose sign could be no part of an event's name. The longest double takes 327 characters.
    std::array<char, 400> text;
    char* const end = std::to_chars(text.data(), text.data() + text.size(), threshold, std::chars_format::fixed).ptr;
    return key + "_exceed_" + Engine::Strings::Replace({text.data(), end}, ".", "_");
}

void ECpmRecord::Init(const ECpmCondition& condition) {
    interstitialInfo.Condition = condition.interstitial_ecpm_threshold;
    rewardedInfo.Condition = condition.rewarded_ecpm_threshold;
    bannerInfo.Condition = condition.banner_ecpm_threshold;
    eCpmInfo.Condition = condition.ecpm_threshold;
}

bool ECpmRecord::CheckRevenue(double revenue, AdFormat adFormat) {
    const bool firedForAll = eCpmInfo.CheckRevenue(revenue, _outlets);
    // The format's own check stands left of the `||` so that it runs even when the common list has
    // fired; the other way round it would be skipped.
    return InfoOf(adFormat).CheckRevenue(revenue, _outlets) || firedForAll;
}

ECpmInfo& ECpmRecord::InfoOf(AdFormat adFormat) {
    switch (adFormat) {
        case AdFormat::Banner:
            return bannerInfo;
        case AdFormat::Interstitial:
            return interstitialInfo;
        case AdFormat::Reward:
            return rewardedInfo;
    }
    throw std::out_of_range("adFormat");
}

void ECpmCollector::Bind(const ECpmCondition& condition) {
    _recordStorage.Data()->Init(condition);
    _isAvailable = true;
}

void ECpmCollector::Collect(double revenue, AdFormat adFormat) {
    if (Core::Zel::IsInnerDebug()) {
        revenue = Engine::Random::Range(0.01f, 1.0f);
        Logger::Info(fmt::format(" eCPM : AdFormat:{0}, [Debug]Revenue:{1}", Engine::EnumName(adFormat),
                                 Engine::Strings::ToText(revenue)));
    }
    if (_recordStorage.Data()->CheckRevenue(revenue, adFormat)) _recordStorage.Save();
}

}  // namespace Zelkor::Extension::UserValueEvent
