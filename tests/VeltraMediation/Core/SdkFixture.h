// Starts the real SDK over the stand-ins, and plays the player's part.
#pragma once

#include <fmt/format.h>

#include "Engine/Render/Graphics.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UI.h"
#include "VeltraMediation/Core/OrbelleMediation.h"
#include "VeltraMediation/Core/Styles/MediationAd.h"
#include "Zelkor/Fixture.h"

namespace Testing::Sdk {

using namespace VeltraMediation::Core;
using MediationState = BaseMediation::MediationState;

inline OrbelleMediation& Facade() {
    return OrbelleMediation::Instance();
}

inline void InstallDevice(std::string_view deviceJson = "{}") {
    Engine::RegisterRenderComponents();
    Engine::RegisterUIComponents();
    StartFramework(deviceJson);
}

// Ends with the networks that started, if the SDK ever says.
inline Engine::Task<std::vector<Platform>> Initialize() {
    const Engine::CompletionSource<std::vector<Platform>> started;
    Facade().InitializeAsync([started](const std::vector<Platform>& platforms) { started.SetResult(platforms); });
    return started.GetTask();
}

// The placements "banner", "interstitial" and "reward" are each served by `network`'s unit of the same name.
inline void Start(Platform network, std::string_view deviceJson = "{}") {
    InstallDevice(deviceJson);
    Await(Initialize());
    Facade().ApiImpl().TestMediationControllerProvider = [network](const std::string& placementId) {
        return MediationController{
            .app_placement_id = placementId,
            .concurrent = ConcurrentMode::Parallel,
            .ad = {{.platform_id = network, .placement_id = placementId, .extra_data = {.ecpm = 1.25}}},
        };
    };
}

inline Engine::Task<SessionResult> BeginLoad(ADStyle style) {
    const Engine::CompletionSource<SessionResult> result;
    const auto report = [result](const SessionResult& outcome) { EXPECT_TRUE(result.SetResult(outcome)); };
    if (style == ADStyle::Banner) Facade().LoadBanner("home", "banner", std::nullopt, ADPosition::Bottom, report);
    if (style == ADStyle::Interstitial) Facade().LoadInterstitial("home", "interstitial", nullptr, report);
    if (style == ADStyle::Reward) Facade().LoadReward("home", "reward", nullptr, report);
    return result.GetTask();
}

// Throws when the load fails.
template <class Ad = IFullScreenAd>
std::shared_ptr<Ad> Load(ADStyle style) {
    const SessionResult result = Await(BeginLoad(style));
    if (!result.Success()) throw std::runtime_error(result.GetError()->ToString());
    return std::dynamic_pointer_cast<Ad>(result.GetResult());
}

// Presses a button of a stand-in's screen as soon as there is one, and lets the answers arrive.
inline void Press(const std::string& path) {
    const auto find = [&] { return Engine::GameObject::Find(path); };
    ASSERT_TRUE(RunUntil([&] { return find() && find()->IsActive(); })) << path;
    find()->Require<Engine::Button>().OnClick();
    RunFrames(3);
}

// The plug-in's client calls so far, as "Client_Show" or "Client_SetExtraParameter KEY=VALUE".
inline std::vector<std::string> ClientCalls() {
    std::vector<std::string> calls;
    for (const Engine::Json& line : StandIns::Outbox::Read("ads")) {
        const std::string call = line["call"];
        if (call.find("Client") == call.npos) continue;
        calls.push_back(
            line.contains("key") ? fmt::format("{} {}={}", call, line.value("key", ""), line["value"].dump()) : call);
    }
    return calls;
}

}  // namespace Testing::Sdk
