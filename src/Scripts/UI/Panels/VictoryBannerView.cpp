/*
 * Shows a victory text with rockets for a set time, then leads through an interstitial to the
 * victory panel. Awake sets the text, plays the sound and starts the countdown in CloseAsync,
 * while Start launches the rockets. The two flows run side by side and don't wait for each other;
 * both carry the panel's DestroyToken. The countdown alone decides when the panel goes, so rockets
 * slower than showDuration don't hold it up.
 */
#include "Scripts/UI/Panels/VictoryBannerView.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Wait.h"
#include "Scripts/Architecture/Ads/AdManager.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/UI/UIManager.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "Scripts/Util/LocaleUtil.h"

namespace Quillmere::Scripts::UI {

void Fireworks::Read(Field fields) {
    fields.Require("firework", firework);
    fields.Require("glow", glow);
    fields.Require("trail", trail);
    // Optional, unlike the duration: a rocket without it keeps 0.
    fields("delay", delay);
    fields.Require("duration", duration);
    fields.Require("startPoint", startPoint);
    fields.Require("endPoint", endPoint);
}

Task<> Fireworks::Play(CancellationToken token) const {
    const Fireworks rocket = *this;  // The flow may outlive the banner's list.
    rocket.trail->GetTransform().SetPosition(rocket.startPoint->transform.Position());
    rocket.firework->GetTransform().SetPosition(rocket.endPoint->transform.Position());
    rocket.glow->GetTransform().SetPosition(rocket.endPoint->transform.Position());
    // All three effects are in place before this wait. With a delay of 0.5 and a duration of 0.4,
    // the trail starts at 0.5 s and the burst at 0.9 s.
    co_await Delay(rocket.delay, token);
    rocket.trail->Play();
    co_await Tweens::Move(rocket.trail->Owner(), rocket.endPoint->transform.Position(), rocket.duration);
    rocket.firework->Play();
    rocket.glow->Play();
}

void VictoryBannerView::Read(Field fields) {
    BasePanel::Read(fields);
    fields.Require("localeText", localeText);
    fields.Require("showDuration", showDuration);
    fields("fireworksList", fireworksList);
}

void VictoryBannerView::Awake() {
    BasePanel::Awake();
    localeText->text = LocaleUtil::GetLocalText("Victory_Text").value_or("");
    AudioManager::Instance().PlayVictoryBanner();
    // Not awaited, so Awake returns while the countdown goes on.
    CloseAsync();
}

void VictoryBannerView::Start() {
    // The rockets aren't awaited one by one; they are set off together, and only their own delays
    // spread them out.
    for (const Fireworks& fireworks : fireworksList) fireworks.Play(DestroyToken());
}

Task<> VictoryBannerView::CloseAsync() {
    co_await Delay(showDuration, DestroyToken());
    Logic::GameController::SendAllColorFinish();
    AdManager::InterstitialTrigger("win", {this, &VictoryBannerView::ToVictory});
}

void VictoryBannerView::ToVictory() {
    // A refusal here keeps a second victory panel from being pushed.
    if (!BeginClose()) return;
    UIManager::Instance().PushPanel(PanelType::Victory);
    PopSelf();
}

}  // namespace Quillmere::Scripts::UI
