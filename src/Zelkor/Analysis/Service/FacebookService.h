// Events for Facebook, and the campaign of its deferred app link. Main thread only.
#pragma once

#include "Device/Facebook.h"
#include "Zelkor/Analysis/Service/AnalysisServiceBase.h"
#include "Zelkor/Analysis/Setting/AnalysisSetting.h"

namespace Zelkor::Analysis::Service {

// Takes no user properties, and no event that repeats a parameter's key.
class FacebookService final : public AnalysisServiceBase {
public:
    explicit FacebookService(const Setting::FacebookSetting& setting);

    std::string_view AnalysisName() const override { return "FACEBOOK"; }
    Service::Platform Platform() const override { return Platform::Facebook; }

private:
    void OnInit() override;
    void OnSdkAnswered();
    void OnInitSucceed() override;
    void OnAppLink(const Device::Facebook::AppLink& link);

    void Deliver(const std::string& eventName, const Device::Parameters& parameters) override;
    void Deliver(const PropertyInfo&) override {}
    void LogAppEvent(const std::string& eventName, const Device::Parameters& parameters) const;
};

// Only starts the Java helper that fetches Meta's install referrer, whether or not Facebook's block is enabled.
class FacebookMetaReferrerService final : public Core::ServiceBase<IAnalysisModule> {
public:
    explicit FacebookMetaReferrerService(const Setting::FacebookSetting& setting);

private:
    void OnInit() override;

    Core::Setting::ServiceSetting _alwaysEnabled;
    std::string _appId;
};

}  // namespace Zelkor::Analysis::Service
