// Events, user properties and crash keys for Firebase, and the install referrer. Main thread only.
#pragma once

#include "Zelkor/Analysis/Service/AnalysisServiceBase.h"
#include "Zelkor/Analysis/Setting/AnalysisSetting.h"

namespace Zelkor::Analysis::Service {

// Crash keys and user ids follow the base's rule for events: held before initialization, sent on
// success, forgotten on failure.
class FirebaseService final : public AnalysisServiceBase, public ICrashService {
public:
    explicit FirebaseService(const Setting::FirebaseSetting& setting);

    std::string_view AnalysisName() const override { return "FIREBASE"; }
    Service::Platform Platform() const override { return Platform::Firebase; }

    void OnSetCrashKey(ICrash& sender, const CrashKey& key) override;
    // Connect subscribes only OnSetCrashKey; this one has to be called directly.
    void OnSetUserId(const std::string& identifier) override;

private:
    // The task is dropped, so OnInit may return before Firebase has answered; the status alone
    // tells the outcome.
    void OnInit() override { Connect(); }
    Engine::Task<> Connect();
    // This and OnInitFailed must still call the base, or its events and properties would stay in
    // their queues.
    void OnInitSucceed() override;
    void OnInitFailed() override;
    void RequestReferrerAndCampaign();

    void Deliver(const std::string& eventName, const Device::Parameters& parameters) override;
    void Deliver(const PropertyInfo& property) override;

    // Hold fills these two only while the status is Uninitialized.
    std::vector<CrashKey> _crashKeyWaitQueue;
    std::vector<std::string> _crashUserIdWaitQueue;
};

}  // namespace Zelkor::Analysis::Service
