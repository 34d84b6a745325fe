/*
 * Holds the notification settings as nested blocks, one per service, with Read tying the members
 * to their field names. A Read that adds fields calls that of its base first, so the shared ones
 * are read too.
 */
#pragma once

#include "Zelkor/Core/Setting/Settings.h"

namespace Zelkor::Notifications::Setting {

struct FirebaseSetting : Core::Setting::ServiceSetting {};

struct AndroidSetting : Core::Setting::ServiceSetting {
    void Read(Engine::Field fields) {
        ServiceSetting::Read(fields);
        fields("authOnLaunch", authOnLaunch);
    }

    // Asks for the permission to notify at start-up.
    bool authOnLaunch = false;
};

struct AppleSetting : Core::Setting::ServiceSetting {
    void Read(Engine::Field fields) {
        ServiceSetting::Read(fields);
        fields("authOnLaunch", authOnLaunch);
        fields("releaseEnvForAps", releaseEnvForAps);
    }

    bool authOnLaunch = false;
    bool releaseEnvForAps = false;
};

struct NotificationsSetting : Core::Setting::ModuleSetting {
    void Read(Engine::Field fields) {
        ModuleSetting::Read(fields);
        fields("FirebaseSetting", FirebaseSetting);
        fields("AndroidSetting", AndroidSetting);
        fields("AppleSetting", AppleSetting);
    }

    // Each member bears the name of its type and hides it inside the struct, so the types are
    // written with Setting:: in front.
    Setting::FirebaseSetting FirebaseSetting;
    Setting::AndroidSetting AndroidSetting;
    Setting::AppleSetting AppleSetting;
};

}  // namespace Zelkor::Notifications::Setting
