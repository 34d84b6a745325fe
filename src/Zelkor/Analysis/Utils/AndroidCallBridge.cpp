/*
 * Asks static methods of Java classes about the package, and tells a new user by the current
 * profile or, without one, by the times that Java gives.
 */
#include "Zelkor/Analysis/Utils/AndroidCallBridge.h"

#include <algorithm>

#include "Device/Java.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Strings.h"
#include "Zelkor/Analysis/ICE/UserProfile.h"

namespace Zelkor::Analysis::Utils {

using Device::Java::Class;

bool PackageTimes::IsFreshInstall() const {
    // Unsigned, because the times of a damaged profile may be anything.
    const auto [earlier, later] = std::minmax(firstInstall, lastUpdate);
    // The gap may exceed the signed range, but always fits the unsigned one. Times 1'000 and
    // 121'000 are 120'000 apart and still fresh, whichever comes first; 1'000 and 121'001 are not.
    return static_cast<std::uint64_t>(later) - static_cast<std::uint64_t>(earlier) <= 120'000;
}

int AndroidCallBridge::GetAndroidVersionCode() {
    return Class("com.zelkor.analysis.appusage.AppVersion").CallStatic<int>("getAppVersionCode");
}

std::optional<std::string> AndroidCallBridge::GetAndroidClientId() {
    auto id = Class("com.zelkor.analysis.appusage.DeviceId").CallStatic<std::optional<std::string>>("getDeviceId");
    return id && !Engine::Strings::Trim(*id).empty() ? id : std::nullopt;
}

PackageTimes AndroidCallBridge::GetAndroidMetaTime(bool retrieveFirst) {
    const Class helper("com.util.kit.AppPackageHelper");
    return {retrieveFirst ? helper.CallStatic<std::int64_t>("getFirstInstallTime") : 0,
            helper.CallStatic<std::int64_t>("getLastUpdateTime")};
}

bool AndroidCallBridge::IsNewUser() {
    const ICE::IncidentalProperty* profile = ICE::UserProfile::Current();
    if (!profile) return GetAndroidMetaTime(true).IsFreshInstall();
    // A first version other than the running one settles it, whatever the times say; an empty one
    // decides nothing.
    if (!profile->firstInstallVersion.empty() && profile->firstInstallVersion != Engine::Application::Info().version) {
        return false;
    }
    // A negative time counts as a new user; measured against a real one it would look like an old
    // install.
    return profile->firstInstallTime < 0 || profile->lastUpdateTime < 0 ||
           PackageTimes{profile->firstInstallTime, profile->lastUpdateTime}.IsFreshInstall();
}

}  // namespace Zelkor::Analysis::Utils
