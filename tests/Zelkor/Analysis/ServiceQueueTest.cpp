/*
 * Checks what a service does with calls that arrive before it has started. FakeService writes
 * event names and property keys into one string, so their order of delivery can be read from it.
 */
#include "Zelkor/Analysis/Log/AnalysisLogger.h"
#include "Zelkor/Analysis/Service/AnalysisServiceBase.h"
#include "Zelkor/Fixture.h"

namespace Zelkor::Analysis::Service {
namespace {

using namespace Testing;
using Core::ServiceStatus;

struct FakeService : AnalysisServiceBase {
    // The base gets the setting's address, so the setting has to outlive the service; the test
    // declares its settings first.
    explicit FakeService(const Core::Setting::ServiceSetting& setting)
        : AnalysisServiceBase(&setting, Log::AnalysisLogger::ForService("FAKE", setting)) {}

    std::string_view AnalysisName() const override { return "FAKE"; }
    Service::Platform Platform() const override { return Platform::Firebase; }
    void OnInit() override {}
    void Deliver(const std::string& eventName, const Device::Parameters&) override { delivered += eventName; }
    void Deliver(const PropertyInfo& property) override { delivered += property.Key; }
    using AnalysisServiceBase::SetStatus;

    std::string delivered;
};

TEST(AnalysisService, OneThatIsDisabledOrHasFailedKeepsNothing) {
    Core::Setting::ServiceSetting enabled, disabled;
    disabled.Enable = false;
    FakeService starting(enabled), failed(enabled), off(disabled);

    // For the first service "e" comes before "p", yet "pe" is delivered: properties go ahead of
    // events. The failed one loses both the "e" it held and the later "p", even when its status
    // then becomes Initialized.
    for (FakeService* service : {&starting, &failed, &off}) {
        service->OnSendEvent({"e"});
        if (service == &failed) service->SetStatus(ServiceStatus::InitializeFailed);
        service->OnSetUserProperty({"p"});
        service->SetStatus(ServiceStatus::Initialized);
    }

    EXPECT_EQ(starting.delivered, "pe");
    EXPECT_EQ(failed.delivered + off.delivered, "");
}

}  // namespace
}  // namespace Zelkor::Analysis::Service
