#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Zelkor/Analysis/IAnalysis.h"
#include "Zelkor/Core/Zel.h"

namespace Testing {

// An analytics module that keeps what it is sent. For suites that link Zelkor.
class RecordingAnalysis : public Zelkor::Analysis::IAnalysis, public std::enable_shared_from_this<RecordingAnalysis> {
public:
    // Makes one and publishes it for the rest of the process, in place of the whole framework. Call it first of all.
    static RecordingAnalysis& Publish() {
        const auto analysis = std::make_shared<RecordingAnalysis>();
        Zelkor::Core::Zel::ZelContainer().AutoRegister();
        Zelkor::Core::Zel::ZelContainer().RegisterInstance<IAnalysis>(analysis);
        return *analysis;
    }

    // Each as "name => {key:value,key:value}".
    std::vector<std::string> EventTexts() const {
        std::vector<std::string> texts;
        for (const auto& event : events) texts.push_back(event.ToString());
        return texts;
    }

    void SendEvent(std::string name, bool isSensitivity, Zelkor::Analysis::EventParameters parameters) override {
        const Zelkor::Analysis::EventInfo event{std::move(name), isSensitivity, std::move(parameters)};
        events.push_back(event);
        OnSendEvent(*this, event);
    }
    void SetUserProperty(std::string key, std::string value) override {
        properties[key] = value;
        OnSetUserProperty(*this, {std::move(key), std::move(value)});
    }
    std::shared_ptr<ICondition> CreateCondition(ConditionFilter) override { return shared_from_this(); }
    Engine::Task<std::optional<std::string>> GetCampaign() override { co_return campaign; }
    std::optional<std::string> GetCampaignDirectly() const override { return campaign; }
    Zelkor::Core::ModuleStatus CurrentStatus() const override { return Zelkor::Core::ModuleStatus::Initialized; }
    Engine::Task<Zelkor::Core::InitResult> InitTask() const override { co_return Zelkor::Core::InitResult::Success; }

    std::vector<Zelkor::Analysis::EventInfo> events;
    std::map<std::string, std::string> properties;
    std::optional<std::string> campaign;
};

}  // namespace Testing
