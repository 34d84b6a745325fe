// A simulated interstitial or rewarded ad: a page that counts down to each notice, with a button for each thing that a
// player or a network might do. The game runs on behind it. Main thread only.
#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "VeltraMediation/Core/Styles/AdRecords.h"
#include "VeltraMediation/Core/Trace/Errors.h"
#include "VeltraMediation/Core/Types.h"

namespace VeltraMediation::Core {

class FullScreenComponent final : public Engine::Component {
public:
    void OnAttachParams(const std::string& sdkUnitId, ADStyle adStyle, Platform platform);
    // In real time: the impression after 4 s, the paid notice and the reward after 7 s. Facebook sends no paid notice,
    // and rewards with the impression.
    void StartCounter();

    void Read(Engine::Field fields) override;

    Engine::Ref<Engine::Label> adContent;
    Engine::Ref<Engine::Label> adDescription;
    Engine::Ref<Engine::Button> triggerFailToShowButton;
    Engine::Ref<Engine::Button> triggerClickButton;
    Engine::Ref<Engine::Button> closeButton;

    Engine::Event<> OnAdImpressionEvent;
    Engine::Event<const AdValue&> OnAdPaidEvent;
    Engine::Event<> OnAdClickEvent;
    Engine::Event<const Reward&> OnUserEarnedReward;
    // After either of these the page destroys itself.
    Engine::Event<const ErrorClient&> OnAdFailedToShowEvent;
    Engine::Event<> OnAdClosedEvent;

private:
    void Awake() override;
    void FailToShow();
    void Close();
    Engine::Routine Counter();

    ADStyle _adStyle = ADStyle::Interstitial;
    Platform _platform = Platform::CoreFramework;
    Engine::RunningRoutine _counter;
};

}  // namespace VeltraMediation::Core
