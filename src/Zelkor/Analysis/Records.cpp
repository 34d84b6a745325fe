/*
 * Turns analytics records into one-line texts. Each kind has its own layout, and numeric revenue
 * goes through ToText first.
 */
#include "Zelkor/Analysis/Records.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Zelkor::Analysis {

using Engine::Strings::ToText;

std::string EventInfo::ToString() const {
    std::vector<std::string> pairs;
    for (const EventParameter& parameter : Parameters) pairs.push_back(parameter.Key + ":" + parameter.ValueText());
    // Doubled braces print as single ones: an event "start" with a=1 and b=2 reads "start =>
    // {a:1,b:2}", and without parameters "start => {}".
    return fmt::format("{} => {{{}}}", EventName, fmt::join(pairs, ","));
}

std::string EventToken::ToString() const {
    return fmt::format("[Token:{}]", Token);
}

std::string Transaction::ToString() const {
    return fmt::format("{{TransactionId:{}, EventToken:{}, Revenue:{}, Currency:{}}}", TransactionId, EventToken,
                       ToText(Revenue), Currency);
}

// Unlike a transaction, this text has no braces around it.
std::string RevenueEvent::ToString() const {
    return fmt::format("EventToken: {}, Value: {}, Currency: {}", EventToken, ToText(Value), Currency);
}

}  // namespace Zelkor::Analysis
