/*
 * Checks how event parameters turn C++ values into one of a few stored kinds, and the exact text
 * forms of the analytics records.
 */
#include "Support/Support.h"
#include "Zelkor/Analysis/FormatDecimal.h"
#include "Zelkor/Analysis/Records.h"
#include "Zelkor/Analysis/Service/Platform.h"

namespace Zelkor::Analysis {
namespace {

TEST(EventParameter, TheValuesExactTypeDecidesItsKind) {
    using Variant = EventParameter::Variant;
    // A typed null pointer is needed here, because a bare nullptr has a type of its own.
    const char* const noText = nullptr;
    // Signed int and 64-bit values stay integers, and float and double become double; the other
    // types end as text, with "null" for an absent value. The float case expects double{0.1f},
    // since widening keeps the float's rounding and does not give 0.1.
    const std::vector<std::pair<EventParameter, Variant>> cases{
        {{"int", -5}, std::int64_t{-5}},
        {{"long", std::int64_t{1} << 40}, std::int64_t{1} << 40},
        {{"float", 0.1f}, double{0.1f}},
        {{"double", 0.1}, 0.1},
        {{"literal", "classic"}, "classic"},
        {{"view", std::string_view("classic")}, "classic"},
        {{"present", std::optional(3)}, std::int64_t{3}},
        {{"absent", std::optional<std::string>()}, "null"},
        {{"null", noText}, "null"},
        {{"unsigned", 7u}, "7"},
        {{"short", short{7}}, "7"},
        {{"bool", true}, "True"},
        {{"char", 'a'}, "a"},
        {{"enum", Service::Platform::Firebase}, "Firebase"},
        {{"whole decimal", ToFormatDecimal(2, 1)}, "2.0"},
        {{"negative decimal", ToFormatDecimal(-0.25f, 2)}, "-0.25"},
    };
    for (const auto& [parameter, expected] : cases) EXPECT_EQ(parameter.Value, expected) << parameter.Key;
}

TEST(AnalysisRecords, HaveTheirTextForms) {
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((EventInfo{"game_win", false, {{"levelid", 12}, {"mode", "classic"}, {"time", 0.5}}}.ToString()),
              "game_win => {levelid:12,mode:classic,time:0.5}");
    EXPECT_EQ((EventInfo{"app_open", false, {}}.ToString()), "app_open => {}");
    EXPECT_EQ(EventToken{"abc"}.ToString(), "[Token:abc]");
    EXPECT_EQ((Transaction{"t1", "abc", 0.5, "USD"}.ToString()),
              "{TransactionId:t1, EventToken:abc, Revenue:0.5, Currency:USD}");
    EXPECT_EQ((RevenueEvent{"abc", 0.5, "USD"}.ToString()), "EventToken: abc, Value: 0.5, Currency: USD");
}

}  // namespace
}  // namespace Zelkor::Analysis
