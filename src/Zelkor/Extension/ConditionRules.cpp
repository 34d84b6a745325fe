/*
 * Holds the parts that the reporting conditions share: how many events to send, where they go, and
 * how much time has passed since a stored moment. Outlets looks its modules up once, when it is
 * made, and that look-up may itself start the container's registration. StartDateTime keeps
 * microseconds in memory but whole seconds in its text.
 */
#include "Zelkor/Extension/ConditionRules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Zelkor/Core/Zel.h"

namespace Zelkor::Extension {

namespace chrono = std::chrono;

int DrawShots(float multiShotsRate) {
    // Written as a negation so that NaN also gives 0.
    if (!(multiShotsRate > 0)) return 0;
    // Capped before the cast, since converting a float beyond int's range is undefined. A rate of
    // 2.25 gives 2, and 3 in about a quarter of the draws; a rate of 2 has no fraction and gives
    // 2.
    const float rate = std::min<float>(multiShotsRate, MaxShots);
    return static_cast<int>(rate) + (std::fmod(rate, 1.0f) > Engine::Random::Value() ? 1 : 0);
}

Outlets::Outlets()
    : _analysis(Core::Zel::Resolve<Analysis::IAnalysis>()),
      _attribution(Core::Zel::Resolve<Analysis::IAttribution>()) {}

void Outlets::SendEvent(std::string name, Analysis::EventParameters parameters) const {
    if (_analysis) Analysis::AnalysisExtension::SendEvent(*_analysis, std::move(name), std::move(parameters));
}

void Outlets::TrackEvent(const std::string& token) const {
    if (_attribution && !token.empty()) _attribution->TrackEvent(token);
}

void Outlets::TrackRevenue(const std::string& token, double revenue, std::string currency) const {
    if (_attribution && !token.empty()) _attribution->TrackRevenue(token, revenue, std::move(currency));
}

StartDateTime::StartDateTime() : _time(chrono::floor<chrono::microseconds>(Engine::Clock::UtcNow())) {}

double StartDateTime::SpentHours() const {
    const auto now = chrono::floor<chrono::microseconds>(Engine::Clock::UtcNow());
    return chrono::duration<double, chrono::hours::period>(now - _time).count();
}

std::string StartDateTime::ToString() const {
    const auto midnight = chrono::floor<chrono::days>(_time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(_time - midnight);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned{date.month()}, unsigned{date.day()},
                       int{date.year()}, time.hours().count(), time.minutes().count(), time.seconds().count());
}

void StartDateTime::Parse(std::string_view text) {
    constexpr std::string_view Form = "00/00/0000 00:00:00";
    const auto fits = [](char c, char form) { return form == '0' ? c >= '0' && c <= '9' : c == form; };
    // Also compares the lengths. From here on every position below holds a digit, which is why
    // `number` can dereference its result unchecked.
    if (!std::ranges::equal(text, Form, fits)) return;

    const auto number = [&](int at, int digits = 2) { return *Engine::Strings::Parse<int>(text.substr(at, digits)); };
    const auto date = chrono::month(number(0)) / number(3) / number(6, 4);
    const int hour = number(11), minute = number(14), second = number(17);
    // The form alone lets through "02/30/2026 10:00:00", whose date is not ok, and the year 0000,
    // which chrono would accept.
    if (!date.ok() || date.year() < chrono::year(1) || hour > 23 || minute > 59 || second > 59) return;
    _time = chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

}  // namespace Zelkor::Extension
