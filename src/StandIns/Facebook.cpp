/*
 * Plays the Facebook SDK by writing events, purchases and activations to the "facebook" outbox,
 * and by answering initialization and link requests through a script. The section supplies the
 * script and the link. Recording needs no earlier Init, as no method checks the initialized flag.
 */
#include "Device/Facebook.h"

#include "Device/Services.h"
#include "StandIns/Outbox.h"
#include "StandIns/Script.h"
#include "StandIns/Vendors.h"

namespace StandIns {
namespace {

class FacebookStandIn final : public Device::Facebook {
public:
    explicit FacebookStandIn(Engine::Field section)
        : _script(Script::Of(section, "Facebook")), _link(section.Get<std::string>("link", "")) {}

    void Init(std::function<void()> onComplete, std::function<void(bool)>) override {
        const Engine::Task<bool> answer = _script.Answer();
        // The continuation holds the task itself so that it can read the result. The flag is set
        // before onComplete runs, so the callback already sees the outcome. A false result still
        // completes, and only IsInitialized tells the difference.
        answer.Then([this, answer, onComplete] {
            _initialized = answer.Result();
            onComplete();
        });
    }

    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override { Outbox::Append("facebook", {{"call", "activateApp"}}); }

    void FetchDeferredAppLink(std::function<void(const AppLink&)> callback) override {
        // The callback runs whether the answer is true or false, and gets the configured link in
        // both fields.
        _script.Answer().Then([this, callback] { callback({_link, _link}); });
    }

    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const Device::Parameters& parameters) override {
        // An event without a sum has no "valueToSum" key at all, which keeps it apart from one
        // whose sum is 0.
        if (!valueToSum) return Outbox::AppendEvent("facebook", name, ToJson(parameters));
        Outbox::Append(
            "facebook",
            {{"call", "event"}, {"name", name}, {"params", ToJson(parameters)}, {"valueToSum", *valueToSum}});
    }

    void LogPurchase(float amount, const std::optional<std::string>& currency,
                     const Device::Parameters& parameters) override {
        Engine::Json record = {{"call", "purchase"}, {"amount", amount}, {"params", ToJson(parameters)}};
        // The key is left out when there is no currency, rather than written as null.
        if (currency) record["currency"] = *currency;
        Outbox::Append("facebook", record);
    }

private:
    Script _script;
    std::string _link;
    bool _initialized = false;
};

}  // namespace

void InstallFacebook(Engine::Field device) {
    WithSection(device, "facebook", [](Engine::Field section) {
        Device::Provide<Device::Facebook>(std::make_shared<FacebookStandIn>(section));
    });
}

}  // namespace StandIns
