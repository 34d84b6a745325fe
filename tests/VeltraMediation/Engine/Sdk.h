// Starting the SDK over the stand-ins, and giving it a placement.
#pragma once

#include "Device/System.h"
#include "Engine/Core/Application.h"
#include "StandIns/StandIns.h"
#include "Support/RecordingAnalysis.h"
#include "Support/Support.h"
#include "VeltraMediation/Core/Api/MediationApi.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"

namespace Testing {

using namespace VeltraMediation::Core;

inline constexpr const char* Placement = "placement";

// A release package, with an analytics module that only records.
inline RecordingAnalysis& InstallDevice(std::string_view deviceJson = "{}") {
    Engine::Application::Info().identifier = "org.example.game";
    RecordingAnalysis& analysis = RecordingAnalysis::Publish();
    StandIns::Install(deviceJson);
    return analysis;
}

inline void StartSdk() {
    OrbelleMediation::Instance().InitializeAsync(nullptr);
    ASSERT_TRUE(RunUntil([] { return OrbelleMediation::Instance().IsInitialSucceed(); }));
}

inline PlatformMedium Unit(Platform platform, std::string id, float ecpm = 0) {
    return {platform, "app", std::move(id), {ecpm}};
}

inline void Configure(ConcurrentMode mode, std::vector<PlatformMedium> units, AdsGlobalConfig global = {}) {
    OrbelleMediation::Instance().ApiImpl().SetSessionData({{Placement, mode, 30, std::move(units), "conf", "1"}},
                                                          std::move(global));
}

// The winner's unit id, or the error's message.
inline std::string Outcome(const SessionResult& result) {
    return result.Success() ? result.GetResult()->AdParam()->SdkUnitId() : result.GetError()->GetMessage();
}

// Loads an interstitial through the facade, and gives its Outcome.
inline std::string LoadInterstitial(const std::string& placement = Placement) {
    const Engine::CompletionSource<std::string> outcome;
    OrbelleMediation::Instance().LoadInterstitial(
        "scene", placement, nullptr, [outcome](const SessionResult& result) { outcome.SetResult(Outcome(result)); });
    return Await(outcome.GetTask());
}

// Those of one name, each as "name => {key:value,key:value}".
inline std::vector<std::string> EventsNamed(const RecordingAnalysis& analysis, const std::string& name) {
    std::vector<std::string> texts = analysis.EventTexts();
    std::erase_if(texts, [&](const std::string& text) { return !text.starts_with(name + " "); });
    return texts;
}

class SdkTest : public testing::Test {
protected:
    void SetUp() override {
        InstallDevice();
        StartSdk();
    }
};

}  // namespace Testing
