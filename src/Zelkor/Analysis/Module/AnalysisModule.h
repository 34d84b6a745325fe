// Where every analytics call ends. It talks to no SDK itself: it applies its rules and hands records to its services.
// Main thread only.
#pragma once

#include <map>

#include "Zelkor/Analysis/Service/Interfaces.h"
#include "Zelkor/Analysis/Setting/AnalysisSetting.h"
#include "Zelkor/Core/Storage/PrefsProvider.h"

namespace Zelkor::Analysis::Module {

class PrivacyWebPanel;

// Calls made before the module is ready are carried out, in order, once it is; if it fails to start they are dropped.
// An error on the way is logged, and never reaches the sender.
class AnalysisModule final : public Core::ModuleBase,
                             public Service::IAnalysisModule,
                             public std::enable_shared_from_this<AnalysisModule> {
public:
    // Throws without its settings asset.
    AnalysisModule();

    const Core::Setting::ModuleSetting* ModuleSetting() const override { return _setting.get(); }
    const Core::Log::ILogger& Logger() const override;

    void SendEvent(std::string eventName, bool isSensitivity, EventParameters parameters) override;
    void SetUserProperty(std::string key, std::string value) override;
    void SendEvent(ConditionFilter filter, EventInfo event);
    void SetUserProperty(ConditionFilter filter, PropertyInfo property);
    std::shared_ptr<ICondition> CreateCondition(ConditionFilter filter) override;

    // AnalysisModule.Attribution.cpp
    Engine::Task<std::optional<std::string>> GetCampaign() override;
    std::optional<std::string> GetCampaignDirectly() const override;
    void TrackEvent(std::string eventToken) override;
    void TrackTransaction(std::string transactionId, std::string eventToken, double revenue,
                          std::string currency) override;
    void TrackRevenue(std::string eventToken, double revenue, std::string currency) override;
    void TrackAdRevenue(Device::Adjust::AdRevenue adRevenue) override;
    void SetCrashKey(std::string key, std::string value) override;
    void SetUserId(std::string identifier) override;

    // AnalysisModule.Privacy.cpp
    bool PrivacyIsRefused() const override { return !_privacyIsAgreed.Bool(); }
    void SetPrivacyIsRefused(bool refused) override;
    float PrivacyAgreedVersion() const override { return _privacyAgreedVersion.Float(); }
    float PrivacyVersion() const override { return _setting->PrivacySetting.PrivacyVersion; }
    IPrivacyWeb* LoadPrivacyWeb() override;
    IPrivacyWeb& OpenPrivacyWeb(PrivacyAgreementType privacyAgreementType) override;
    void ReleasePrivacyWeb() override;

private:
    void OnInit() override { Start(); }
    Engine::Task<> Start();
    void StartServices();
    void WhenReady(std::function<void()> call);
    void RecordCampaign(Service::Platform platform, const std::string& campaign);
    void Answer(bool refused);

    template <class Kind>
    void ForEachService(auto action) const {
        for (const auto& service : _services) {
            if (auto* match = dynamic_cast<Kind*>(service.get())) action(*match);
        }
    }

    std::shared_ptr<const Setting::AnalysisSetting> _setting;
    // Those that are disabled too.
    std::vector<std::unique_ptr<Core::IService<IAnalysisModule>>> _services;
    std::map<std::string, Setting::ConfigKeyValue> _filterEntries;
    // None is empty.
    std::map<Service::Platform, std::string> _campaigns;

    Core::Storage::PrefsProvider _privacyIsAgreed{.Key = "privacyIsAgreed", .DefaultBool = true};
    Core::Storage::PrefsProvider _privacyAgreedVersion{.Key = "privacyAgreedVersion"};
    Engine::Ref<PrivacyWebPanel> _privacyWebPanelCache;
};

}  // namespace Zelkor::Analysis::Module
