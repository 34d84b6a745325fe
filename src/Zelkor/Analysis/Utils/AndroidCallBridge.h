// Facts about the installed package, from the library's Java half. Any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zelkor::Analysis::Utils {

// Unix milliseconds.
struct PackageTimes {
    // Whether the two lie so close together that the package has never been updated.
    bool IsFreshInstall() const;

    std::int64_t firstInstall = 0;
    std::int64_t lastUpdate = 0;
};

namespace AndroidCallBridge {

int GetAndroidVersionCode();
// Nothing for a blank one.
std::optional<std::string> GetAndroidClientId();
// The install time stays 0 unless `retrieveFirst`.
PackageTimes GetAndroidMetaTime(bool retrieveFirst);
// By the install profile once that is loaded. Main thread only.
bool IsNewUser();

}  // namespace AndroidCallBridge

namespace ApplicationExtension {

inline int GetAppVersionCode() {
    return AndroidCallBridge::GetAndroidVersionCode();
}
inline std::optional<std::string> GetClientId() {
    return AndroidCallBridge::GetAndroidClientId();
}

}  // namespace ApplicationExtension
}  // namespace Zelkor::Analysis::Utils
