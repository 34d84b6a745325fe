// Starts the service framework over the stand-ins, and reads what they were told.
#pragma once

#include "Engine/Assets/Assets.h"
#include "StandIns/Outbox.h"
#include "StandIns/StandIns.h"
#include "Support/Support.h"
#include "Zelkor/Core/StartupUtil.h"
#include "Zelkor/Core/Zel.h"
#include "Zelkor/Framework.h"

namespace Testing {

// Merges `patch` over a shipped settings asset, and lets every line of its area through.
inline void ChangeSetting(const std::string& name, std::string_view patch = "{}") {
    const std::string file = "resources/Settings/" + name + ".json";
    Engine::Json setting = Engine::Document::Parse(file, Engine::Assets::ReadFile).root;
    setting["LogLevel"] = "All";
    setting.merge_patch(Engine::Json::parse(patch));
    WriteAsset(file, setting.dump());
}

// Returns before any stand-in has answered.
inline void StartFramework(std::string_view deviceJson = "{}") {
    StandIns::Install(deviceJson);
    Zelkor::Core::Zel::ZelContainer().UseRegistry(Zelkor::StandardRegistry());
    Zelkor::Core::StartupUtil::Install();
}

// "CALL NAME" for each line of an outbox.
inline std::vector<std::string> Calls(const std::string& outbox) {
    std::vector<std::string> calls;
    for (const Engine::Json& line : StandIns::Outbox::Read(outbox)) {
        calls.push_back(line.value("call", "") + (line.contains("name") ? ' ' + line.value("name", "") : ""));
    }
    return calls;
}

// The lines with that call, or with that name.
inline std::vector<Engine::Json> Lines(const std::string& outbox, std::string_view what) {
    auto lines = StandIns::Outbox::Read(outbox);
    std::erase_if(lines, [&](const Engine::Json& line) {
        return line.value("call", "") != what && line.value("name", "") != what;
    });
    return lines;
}

// The sender's own parameters, as text, of each event of that name.
inline std::vector<std::string> EventTexts(const std::string& outbox, std::string_view name) {
    std::vector<std::string> texts;
    for (Engine::Json& line : Lines(outbox, name)) {
        line["params"].erase("lib_net_status");
        line["params"].erase("lib_event_timestamp");
        texts.push_back(line["params"].dump());
    }
    return texts;
}

}  // namespace Testing
