#include "Device/Firebase.h"

#include "Device/Services.h"
#include "StandIns/Later.h"
#include "StandIns/Outbox.h"
#include "StandIns/Script.h"
#include "StandIns/Vendors.h"

namespace StandIns {
namespace {

using namespace Device::Firebase;

constexpr auto Token = "stand-in-push-token";

// One scripted message, read from an entry of "pushes". The entry must have an "id", and its delay
// is 1 second unless it says otherwise.
struct Push {
    void Read(Engine::Field fields) {
        fields("delay", delay);
        fields.Require("id", message.id);
        if (const auto data = fields.Find("data")) {
            for (const auto& [key, value] : data->Members()) value.Into(message.data[key]);
        }
        // The title decides whether the message carries a notification. Without one, "body" and
        // "badge" are not read and the message has only its data.
        if (std::string title; fields("title", title)) {
            message.notification = {title, fields.Get<std::string>("body", ""), fields.Get<std::string>("badge", "")};
        }
    }

    double delay = 1;
    Message message;
};

class FirebaseStandIn final : public App, public Analytics, public Crashlytics, public Messaging {
public:
    explicit FirebaseStandIn(Engine::Field section)
        : _script(Script::Of(section, "Firebase")), _pushes(section.Get<std::vector<Push>>("pushes", {})) {}

    Engine::Task<bool> CheckAndFixDependencies() override { return _script.Answer(); }

    void LogEvent(const std::string& name, const Device::Parameters& parameters) override {
        Outbox::AppendEvent("firebase", name, ToJson(parameters));
    }
    void SetUserProperty(const std::string& key, const std::string& value) override {
        Outbox::Append("firebase", {{"call", "property"}, {"name", key}, {"value", value}});
    }
    void SetCustomKey(const std::string& key, const std::string& value) override {
        Outbox::Append("firebase", {{"call", "crashKey"}, {"name", key}, {"value", value}});
    }
    void SetUserId(const std::string& identifier) override {
        Outbox::Append("firebase", {{"call", "crashUserId"}, {"value", identifier}});
    }

    Engine::Task<std::string> GetToken() override {
        // A scripted failure reaches the awaiting caller as an exception, not as an empty token.
        if (!co_await _script.Answer()) throw std::runtime_error("There is no push token.");
        co_return Token;
    }

    void Listen(std::function<void(const std::string&)> onToken,
                std::function<void(const Message&)> onMessage) override {
        // This uses the script's delay but not its outcome, so a listener gets the token even
        // where GetToken would fail.
        Later(_script.delay, [onToken] { onToken(Token); });
        // The delays all count from this call and not from each other: pushes with delays of 1 and
        // 3 arrive 1 and 3 seconds after Listen. Another call to Listen schedules the whole list
        // again for the new listener.
        for (const Push& push : _pushes) Later(push.delay, [onMessage, message = push.message] { onMessage(message); });
    }

private:
    Script _script;
    std::vector<Push> _pushes;
};

}  // namespace

void InstallFirebase(Engine::Field device) {
    WithSection(device, "firebase", [](Engine::Field section) {
        const auto firebase = std::make_shared<FirebaseStandIn>(section);
        Device::Provide<App>(firebase);
        Device::Provide<Analytics>(firebase);
        Device::Provide<Crashlytics>(firebase);
        Device::Provide<Messaging>(firebase);
    });
}

// Each value keeps its own type, so a number stays a JSON number. If a key occurs twice, the later
// value replaces the earlier one.
Engine::Json ToJson(const Device::Parameters& parameters) {
    auto object = Engine::Json::object();
    object.get_ref<Engine::Json::object_t&>().reserve(parameters.size());
    for (const Device::Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { object[parameter.key] = value; }, parameter.value);
    }
    return object;
}

}  // namespace StandIns
