/*
 * Holds the analytics module's configuration as plain values, with defaults for much of what is
 * not configured. AnalysisSetting gathers one block for each back end, one for privacy and a list
 * of time windows. The back-end blocks extend the common service setting, so each carries its own
 * inherited fields besides those declared here.
 */
#pragma once

#include <vector>

#include "Device/Adjust.h"
#include "Engine/Scene/Template.h"
#include "Zelkor/Analysis/IPrivacy.h"
#include "Zelkor/Core/Setting/Settings.h"

namespace Zelkor::Analysis::Setting {

using AdjustLogLevel = Device::Adjust::LogLevel;
using AdjustEnvironment = Device::Adjust::Environment;

struct AdjustSetting : Core::Setting::ServiceSetting {
    void Read(Engine::Field fields);
    // A token of blanks alone is trimmed to nothing and counts as missing.
    bool IsValid() const override { return !Engine::Strings::Trim(AppToken).empty(); }

    std::string AppToken;
    // The member bears its type's name and hides it inside the struct, hence the Setting:: in
    // front of the type.
    Setting::AdjustLogLevel AdjustLogLevel = Setting::AdjustLogLevel::Verbose;
    // Unless configured otherwise, Adjust runs in its sandbox, so production needs an explicit
    // value.
    Setting::AdjustEnvironment AdjustEnvironment = Setting::AdjustEnvironment::Sandbox;
};

struct FacebookSetting : Core::Setting::ServiceSetting {
    // The SDK's own settings.
    struct SdkSettings {
        void Read(Engine::Field fields) { fields("AppId", AppId); }
        // Kept as text; FacebookMetaReferrerService takes an empty id or "0" as not configured.
        std::string AppId;
    };

    void Read(Engine::Field fields);

    SdkSettings FacebookSettings;
};

struct FirebaseSetting : Core::Setting::ServiceSetting {
    void Read(Engine::Field fields);

    std::vector<std::string> extraCampaigns;
};

struct PrivacySetting {
    void Read(Engine::Field fields);

    Analysis::PrivacyType PrivacyType = Analysis::PrivacyType::DefaultAgree;
    float PrivacyVersion = 1;
    std::string TermsOfServiceUrl = "terms.html";
    std::string PrivacyPolicyUrl = "privacy.html";
    // Shared and const: copies of the setting refer to the same template, and none can change it
    // through this pointer.
    std::shared_ptr<const Engine::Template> PrivacyWebPanel;
};

// What a time window is measured from.
enum class TickType : std::int32_t { FirstOpenTime, FirstInstallTime, LastUpdateTime, FirstSendTime };
ENUM_NAMES(TickType, FirstOpenTime, FirstInstallTime, LastUpdateTime, FirstSendTime)

// The event named Key is sent only during its window.
struct ConfigKeyValue {
    void Read(Engine::Field fields);
    // Turns down entries that name no event or last less than an hour: the default Duration 0 is
    // no window, 1 is the shortest.
    bool IsWindow() const { return Duration >= 1 && !Engine::Strings::Trim(Key).empty(); }

    std::string Key;
    Setting::TickType TickType = Setting::TickType::FirstOpenTime;
    std::int64_t Duration = 0;  // Hours.
};

struct AnalysisSetting : Core::Setting::ModuleSetting {
    void Read(Engine::Field fields);
    // The Adjust token alone decides: without it the whole block is invalid, even if Firebase and
    // Facebook are configured.
    bool IsValid() const override { return AdjustSetting.IsValid(); }

    Setting::FirebaseSetting FirebaseSetting;
    Setting::FacebookSetting FacebookSetting;
    Setting::PrivacySetting PrivacySetting;
    Setting::AdjustSetting AdjustSetting;
    std::vector<ConfigKeyValue> PeriodicReportConfiguration;
};

}  // namespace Zelkor::Analysis::Setting
