/*
 * Runs the countdown of a simulated full-screen ad and turns its buttons into events. Awake
 * connects the buttons, OnAttachParams sets the style and platform, and StartCounter then starts
 * the routine that reads both. Failing and closing each stop the countdown, raise their event and
 * destroy the page, in that order, so no timed notice follows the last event and listeners still
 * find the page in place.
 */
#include "VeltraMediation/Plugins/Simulated/FullScreenComponent.h"

#include <fmt/format.h>

#include "Engine/Core/Wait.h"

namespace VeltraMediation::Core {

using namespace Engine;

void FullScreenComponent::Read(Field fields) {
    fields.Require("adContent", adContent);
    fields.Require("adDescription", adDescription);
    fields.Require("triggerFailToShowButton", triggerFailToShowButton);
    fields.Require("triggerClickButton", triggerClickButton);
    fields.Require("closeButton", closeButton);
}

void FullScreenComponent::Awake() {
    triggerFailToShowButton->OnClick += {this, &FullScreenComponent::FailToShow};
    triggerClickButton->OnClick += [this] { OnAdClickEvent(); };
    closeButton->OnClick += {this, &FullScreenComponent::Close};
}

void FullScreenComponent::OnAttachParams(const std::string& sdkUnitId, ADStyle adStyle, Platform platform) {
    _adStyle = adStyle;
    _platform = platform;
    adContent->text =
        fmt::format("{0}\n广告平台：{1}\n广告单元：{2}", adStyle == ADStyle::Reward ? "激励视频广告" : "插屏广告",
                    EnumName(platform), sdkUnitId);
}

void FullScreenComponent::StartCounter() {
    // A countdown that is still running is ended first, so that two never report side by side.
    _counter.Stop();
    _counter = StartRoutine(Counter());
}

Routine FullScreenComponent::Counter() {
    // One second of lead, then three counted ones: 1 + 3 puts the impression at 4 s.
    co_yield DelayRealtime(1);
    for (int left = 3; left > 0; --left) {
        adDescription->text = fmt::format("{}秒后回调展示记录", left);
        co_yield DelayRealtime(1);
    }
    OnAdImpressionEvent();

    if (_platform != Platform::Facebook) {
        for (int left = 3; left > 0; --left) {
            adDescription->text = fmt::format("{}秒后回调赚调预估", left);
            co_yield DelayRealtime(1);
        }
        OnAdPaidEvent(AdValue{200, "USD"});
    }
    // The reward hangs on the countdown and not on the close, so a page closed earlier gives none.
    if (_adStyle == ADStyle::Reward) OnUserEarnedReward(Reward{});
    adDescription->text = "点击右上角关闭";
}

void FullScreenComponent::FailToShow() {
    _counter.Stop();
    OnAdFailedToShowEvent(MakeError(-1, "Monitor click fail to show"));
    Owner().Destroy();
}

void FullScreenComponent::Close() {
    _counter.Stop();
    OnAdClosedEvent();
    Owner().Destroy();
}

}  // namespace VeltraMediation::Core
