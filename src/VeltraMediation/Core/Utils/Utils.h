// The SDK's small services. Main thread only, but for those that merely compute.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/FileSystem.h"
#include "VeltraMediation/Core/Forward.h"
#include "VeltraMediation/Core/Types.h"

namespace VeltraMediation::Core {

// An app id is digits, or one pair for each system with ":" for the rest: "a-1234~i-5678~:-9012".
namespace AppIdParser {

inline constexpr char PrefixAndroid = 'a';
inline constexpr char PrefixDefaults = ':';

// The Android id. Throws when there is none.
std::string GetAppId(std::string_view originId);
std::optional<std::string> GetAppId(std::string_view originId, char prefix);
// The same for the id in the built-in settings, which are read at once. Throws when they are missing or hold no id.
std::string GetAppId();
std::optional<std::string> GetRuntimeAppId(char prefix);

}  // namespace AppIdParser

namespace LanguageUtil {

// The system language as the configuration server spells it; "en" for one that it does not know.
std::string GetLanguageCode();

}  // namespace LanguageUtil

namespace NetworkUtils {

// "None", "Mobile", "WIFI" or "Unknown".
std::string GetNetworkStatus();
bool NetAvailable();

}  // namespace NetworkUtils

struct TriggerParams {
    bool ignoreBackgroundTriggerCheck = false;
};

namespace BackgroundTriggerChecker {

inline constexpr int TriggerTimeThresholdFromBackground = 5;  // Seconds.

// False for an interstitial that would greet a player who has just come back.
bool CanTrigger(ADStyle style, TriggerParams params = {});

}  // namespace BackgroundTriggerChecker

namespace FocusAnalysisUtils {

// Call it before showing `ad`: the next gain of focus is reported, with whether the ad had taken the focus away.
void SendEventWhenFocusAfterShowAd(const IFullScreenAd& ad);

}  // namespace FocusAnalysisUtils

namespace Utils {

inline constexpr int ScreenDesignWidth = 1080;
inline constexpr int ScreenDesignHeight = 1920;

bool BannerOrLeaderBoard(const ADSize& size);
// A length in the design canvas, which matches a phone's width and a tablet's height.
float Dp2CanvasDimension(float dp, bool padDevice);
// Throws when the source is missing or a file is in the way.
void CopyDirectory(const Engine::Path& source, const Engine::Path& destination, bool recursive);

}  // namespace Utils

namespace Preconditions {

// Throws invalid_argument with the message.
void CheckNotNullNotEmpty(std::string_view text, const char* message);

}  // namespace Preconditions

namespace Extensions {

// The first element with the smallest key, or null for an empty list.
template <class List, class Key>
auto* MinBy(List& list, Key key) {
    const auto found = std::ranges::min_element(list, {}, key);
    return found == list.end() ? nullptr : &*found;
}

// Sets each record's Index to its place.
template <class List>
void InjectIndex(List& records) {
    for (int index = 0; auto& record : records) record.Index = index++;
}

}  // namespace Extensions

// Counts up from just after `startId`, and starts over after the largest id. Not for concurrent use.
class IdGenerator {
public:
    explicit IdGenerator(std::int64_t startId) : _startId(startId), _lastId(startId) {}
    std::int64_t Generate();

private:
    std::int64_t _startId;
    std::int64_t _lastId;
};

}  // namespace VeltraMediation::Core
