/*
 * Binds the members of each settings block to the names of their configuration fields. Blocks with
 * a base read the inherited fields first, and AnalysisSetting names the nested blocks, which have
 * a Read of their own. The texts are the contract with the stored configuration: a renamed member
 * must keep its text.
 */
#include "Zelkor/Analysis/Setting/AnalysisSetting.h"

namespace Zelkor::Analysis::Setting {

void AdjustSetting::Read(Engine::Field fields) {
    // This Read hides the base's, so without the explicit call the inherited fields would keep
    // their defaults.
    ServiceSetting::Read(fields);
    fields("AppToken", AppToken);
    fields("AdjustLogLevel", AdjustLogLevel);
    fields("AdjustEnvironment", AdjustEnvironment);
}

void FacebookSetting::Read(Engine::Field fields) {
    ServiceSetting::Read(fields);
    fields("FacebookSettings", FacebookSettings);
}

void FirebaseSetting::Read(Engine::Field fields) {
    ServiceSetting::Read(fields);
    fields("extraCampaigns", extraCampaigns);
}

void PrivacySetting::Read(Engine::Field fields) {
    // There is no base block here, hence no inherited fields to read first.
    fields("PrivacyType", PrivacyType);
    fields("PrivacyVersion", PrivacyVersion);
    fields("TermsOfServiceUrl", TermsOfServiceUrl);
    fields("PrivacyPolicyUrl", PrivacyPolicyUrl);
    fields("PrivacyWebPanel", PrivacyWebPanel);
}

void ConfigKeyValue::Read(Engine::Field fields) {
    fields("Key", Key);
    fields("TickType", TickType);
    fields("Duration", Duration);
}

void AnalysisSetting::Read(Engine::Field fields) {
    ModuleSetting::Read(fields);
    fields("FirebaseSetting", FirebaseSetting);
    fields("FacebookSetting", FacebookSetting);
    fields("PrivacySetting", PrivacySetting);
    fields("AdjustSetting", AdjustSetting);
    fields("PeriodicReportConfiguration", PeriodicReportConfiguration);
}

}  // namespace Zelkor::Analysis::Setting
