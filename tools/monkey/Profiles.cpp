#include <stdexcept>

#include <fmt/format.h>

#include "monkey/Monkey.h"

namespace Monkey {

const std::vector<Profile>& Profiles() {
    // Built once, on the first call. Designated initialisers must follow the order of the fields
    // in Profile. The table's order is also the order of a run of "all", and its size sets each
    // profile's share of the steps. A name doubles as a subfolder's name there, and "all" itself
    // can't be used, since main tests for it first. The device texts are raw strings, so their
    // backslashes reach the JSON reader: in "badconfig" the outer document stays well formed while
    // the strings inside it hold broken JSON.
    static const std::vector<Profile> profiles = {
        {.name = "fresh", .what = "a fresh install"},
        {.name = "midgame", .what = "a player in the second diorama, with stars to spend", .midGame = true},
        {.name = "offline", .what = "no internet: nothing fills", .device = R"({"online": false})"},
        {.name = "adsfail",
         .what = "every ad fails to load, the plug-in's start fails for one network",
         .device =
             R"({"ads": {"default": {"load": "Fail"}, "networks": {"Applovin": {"start": {"outcome": "Fail"}}}}})"},
        {.name = "adsslow",
         .what = "ads answer late, and rewards come after the close",
         .device = R"({"ads": {"plugin": {"delay": 3}, "default": {"delay": 7, "bidDelay": 2, "close": "BeforeReward"},
                        "networks": {"Admob": {"load": "Silent"}}}})"},
        {.name = "adsodd",
         .what = "ads that load twice, show twice and click",
         .device = R"({"ads": {"default": {"load": "Twice", "show": "Twice", "click": true}}})",
         .midGame = true},
        {.name = "badconfig",
         .what = "remote configuration delivers garbage",
         .device = R"({"remoteConfig": {"core_event_config": "[{\"event_name\": 7, \"event_group\": {",
                        "user_value_event_config": "{\"value_threshold\": \"many\"}", "ecpm_event_config": "[[[",
                        "experiments_distribution": "\u00ff\u0000 not json"},
                       "remoteFetch": {"delay": 2}})",
         .expectedErrors = {"ZEL_CORE_EVENT : ", "ZEL_USER_VALUE_EVENT : "}},
        {.name = "refused",
         .what = "consent is required and refused, which blocks ads",
         .device = R"({"region": "DE", "consent": {"required": true, "refusalBlocksAds": true}})",
         .consentAnswer = "refuse"},
        {.name = "flaky",
         .what = "services fail or stay silent, in Japanese, on a tablet's shape",
         .device = R"({"language": "Japanese", "remoteFetch": {"outcome": "Fail"}, "facebook": {"outcome": "Silent"},
                       "adjust": {"outcome": "Fail", "delay": 2}, "notifications": {"delay": 4},
                       "consent": {"required": true, "delay": 3, "formFails": true}})",
         .midGame = true},
    };
    return profiles;
}

// Compares names exactly, case included, so "Fresh" doesn't find "fresh".
const Profile& FindProfile(std::string_view name) {
    for (const Profile& profile : Profiles()) {
        if (profile.name == name) return profile;
    }
    throw std::invalid_argument(fmt::format("There is no profile \"{}\".", name));
}

}  // namespace Monkey
