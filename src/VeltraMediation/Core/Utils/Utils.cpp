/*
 * Gathers the SDK's helpers for app ids, language, network state, ad triggers, focus reports,
 * screen lengths, directory copies and ids. App ids take the longest path: the built-in settings
 * give a compound id, which is split into pairs and searched for a system's prefix. Most helpers
 * keep nothing between calls. The exceptions are the focus report, whose state lives in its event
 * handler until focus returns, and IdGenerator, which remembers its last id.
 */
#include "VeltraMediation/Core/Utils/Utils.h"

#include <array>
#include <filesystem>
#include <limits>

#include <fmt/format.h>

#include "Device/System.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "VeltraMediation/Core/BaseMediation.h"
#include "VeltraMediation/Core/GameTime.h"
#include "VeltraMediation/Core/MediationBehavior.h"
#include "VeltraMediation/Core/Model/Parameters.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"
#include "VeltraMediation/Extension/Analytics/AnalysisModule.h"
#include "VeltraMediation/Plugins/Core/PluginManagerHelper.h"

namespace VeltraMediation::Core {
namespace {

// Empty text passes too, since it holds no character that is not a digit.
bool IsDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == text.npos;
}

// The length is tested first, because the two index reads need at least two characters.
bool IsIdPair(std::string_view part) {
    return part.size() >= 2 && std::string_view("aiwme:").find(part[0]) != part.npos && part[1] == '-' &&
           IsDigits(part.substr(2));
}

// In the order of Device::SystemLanguage. The server expects "in" and both spellings of Chinese as they are.
constexpr std::array LanguageCodes{"af", "ar", "eu", "be", "bg", "ca", "zh", "cs",    "da",   "nl", "en",
                                   "et", "fo", "fi", "fr", "de", "el", "he", "hu",    "is",   "in", "it",
                                   "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",    "ru",   "sr", "sk",
                                   "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_CN", "zh-HK"};
// Stops the build when a language is added to the enumeration without a code here. It checks the
// count, not the order.
static_assert(LanguageCodes.size() == static_cast<std::size_t>(Device::SystemLanguage::ChineseTraditional) + 1);

}  // namespace

std::string AppIdParser::GetAppId(std::string_view originId) {
    if (auto id = GetAppId(originId, PrefixAndroid)) return std::move(*id);
    throw std::runtime_error(fmt::format("Not found matched appId!origin id ={}", originId));
}

// Plain digits serve every prefix. Otherwise the first pair with the prefix wins at once, and a
// ":" pair is only remembered. With "a-1234~i-5678~:-9012", 'i' gives "5678", while 'w' matches no
// pair and gives "9012". Malformed parts are logged and skipped.
std::optional<std::string> AppIdParser::GetAppId(std::string_view originId, char prefix) {
    if (IsDigits(originId)) return std::string(originId);
    std::optional<std::string> fallback;
    for (const std::string_view part : Engine::Strings::Split(originId, '~')) {
        if (!IsIdPair(part)) {
            Engine::Log::Warning(fmt::format("Bad format id found:{} ", part));
        } else if (part[0] == prefix) {
            return std::string(part.substr(2));
        } else if (part[0] == PrefixDefaults) {
            fallback = part.substr(2);
        }
    }
    return fallback;
}

namespace {

// The compound id of the built-in settings.
std::string SettingsAppId() {
    const auto file = Engine::Resources::Load<Engine::TextAsset>(BaseMediation::ConfigFileName);
    if (!file) throw std::runtime_error("mediation config file can not loaded as text asset!");
    if (file->text.empty()) throw std::runtime_error("mediation config file's content is null!");
    std::string appId = PlatformSettings::FromJson(file->text).appId;
    if (appId.empty()) throw std::runtime_error("app_id in mdp file is null or empty.");
    return appId;
}

}  // namespace

std::string AppIdParser::GetAppId() {
    return GetAppId(SettingsAppId());
}

// A prefix without a match gives an empty result, but missing or empty settings still throw.
std::optional<std::string> AppIdParser::GetRuntimeAppId(char prefix) {
    return GetAppId(SettingsAppId(), prefix);
}

std::string LanguageUtil::GetLanguageCode() {
    // Unsigned, so a negative value becomes a huge index and falls to "en" in the range check.
    const auto language = static_cast<std::size_t>(Device::Info().language);
    return language < LanguageCodes.size() ? LanguageCodes[language] : "en";
}

std::string NetworkUtils::GetNetworkStatus() {
    switch (Device::InternetReachability()) {
        case Device::Reachability::NotReachable:
            return "None";
        case Device::Reachability::CarrierDataNetwork:
            return "Mobile";
        case Device::Reachability::LocalAreaNetwork:
            return "WIFI";
    }
    // Reached only by a value outside the three cases, which NetAvailable counts as available.
    return "Unknown";
}

bool NetworkUtils::NetAvailable() {
    return Device::InternetReachability() != Device::Reachability::NotReachable;
}

bool BackgroundTriggerChecker::CanTrigger(ADStyle style, TriggerParams params) {
    if (style != ADStyle::Interstitial || params.ignoreBackgroundTriggerCheck) return true;
    // The comparison is strict. For an app resumed at second 100, an interstitial is refused at
    // 105 and allowed at 105.5.
    return GameTime::GetTimeSeconds() - PluginManagerHelper::GetAppResumedTime() > TriggerTimeThresholdFromBackground;
}

void FocusAnalysisUtils::SendEventWhenFocusAfterShowAd(const IFullScreenAd& ad) {
    struct Watch {
        Engine::Connection focus;
        bool switchToAdActivity = false;
    };
    // Shared because the handler outlives this call and needs the connection, which exists only
    // once Connect has returned.
    const auto watch = std::make_shared<Watch>();
    watch->focus = MediationBehavior::Instance().FocusChangedEvent.Connect(
        [watch, style = static_cast<int>(ad.ReqParam()->Style)](bool focused) {
            if (!focused) {
                watch->switchToAdActivity = true;
                return;
            }
            // The first gain of focus ends the watch, so one call reports at most one event. If no
            // loss came before it, the flag is still false.
            watch->focus.Disconnect();
            Extension::Analytics::AnalysisModule::SendEvent(
                "lib_ad_game_focused", {{"ad_style", style}, {"switch_to_ad_activity", watch->switchToAdActivity}});
        });
}

bool Utils::BannerOrLeaderBoard(const ADSize& size) {
    return size == ADSize::Banner || size == ADSize::LeaderBoard;
}

float Utils::Dp2CanvasDimension(float dp, bool padDevice) {
    const Engine::Screen::Metrics& screen = Engine::Screen::Get();
    // Adding a half and truncating rounds to whole pixels. 50 dp at 560 dpi is 175 pixels, and on
    // a phone 1440 pixels wide that makes 175 * 1080 / 1440 = 131.25 canvas units.
    const float pixels = std::trunc(dp * screen.dpi / 160 + 0.5f);
    return padDevice ? pixels * ScreenDesignHeight / screen.height : pixels * ScreenDesignWidth / screen.width;
}

void Utils::CopyDirectory(const Engine::Path& source, const Engine::Path& destination, bool recursive) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(source))
        throw std::runtime_error("Source directory not found: " + fs::absolute(source).string());
    // Listed first, since the destination may lie inside the source.
    const std::vector<fs::directory_entry> entries(fs::directory_iterator(source), {});
    // Made before the loop, so the files have a place to go and empty subdirectories are copied as
    // well.
    fs::create_directories(destination);
    for (const fs::directory_entry& entry : entries) {
        if (!entry.is_directory()) {
            // Without copy options, an existing target makes this throw. Files copied before that
            // stay where they are.
            fs::copy_file(entry, destination / entry.path().filename());
        } else if (recursive) {
            CopyDirectory(entry, destination / entry.path().filename(), true);
        }
    }
}

void Preconditions::CheckNotNullNotEmpty(std::string_view text, const char* message) {
    if (text.empty()) throw std::invalid_argument(message);
}

// Starting over before the increment keeps it from overflowing. With a start of 0 the ids run 1, 2
// and so on up to the largest value, and then 1 again, so ids can repeat after that. The start
// must be below the largest value.
std::int64_t IdGenerator::Generate() {
    if (_lastId == std::numeric_limits<std::int64_t>::max()) _lastId = _startId;
    return ++_lastId;
}

}  // namespace VeltraMediation::Core
