/*
 * Drops a banner with the level's name through the screen once and then removes its panel. Awake
 * finds the parts and lifts the banner out of sight, Init writes the text, and EnterAnim plays the
 * whole way down, so Init belongs before EnterAnim. All movement is on the anchored height of one
 * rect, where 0 is the banner's place.
 */
#include "Scripts/UI/Panels/StartBannerView.h"

#include <fmt/format.h>

#include "Engine/UI/UITweens.h"
#include "Scripts/Util/LocaleUtil.h"

namespace Quillmere::Scripts::UI {
namespace {

// Heights of the banner above its place.
constexpr float Above = 1152;
// The fall goes 40 units too deep, and the bounce brings the banner back up to 0.
constexpr float Overshoot = -40;
constexpr float Below = -1486;

}  // namespace

void StartBannerView::Read(Field fields) {
    BasePanel::Read(fields);
    fields("enterDuration", enterDuration);
    fields("bounceDuration", bounceDuration);
    fields("waitDuration4", waitDuration4);
    fields("exitDuration", exitDuration);
}

void StartBannerView::Awake() {
    GameObject& banner = Owner().Child("Banner_StartAni/B");
    _bannerContent = banner.Require<RectTransform>();
    _bannerLevelIndex = banner.Child("Level Index").Require<Label>();
    _shineParticle = banner.Child("B_mask/UIP/quan").Require<ParticleSystem>();
    _starParticle = banner.Child("B_mask/UIP/Star").Require<ParticleSystem>();
    _bannerContent->SetAnchoredPosition({0, Above});
}

void StartBannerView::Init(int index, LevelMode mode) {
    // The index is used in classic mode only. A missing translation counts as empty text, so
    // classic level 7 would then read as a space and \"7\".
    _bannerLevelIndex->text =
        mode == LevelMode::Classic
            ? fmt::format("{} {}", LocaleUtil::GetLocalText("General_Text_Level").value_or(""), index)
            : LocaleUtil::GetLocalText("General_Text_SpecialLevel").value_or("");
}

Task<> StartBannerView::EnterAnim(Action onComplete) {
    // With the default durations this takes 0.2 + 0.3 + 0.66 + 0.3 = 1.46 s.
    co_await Sequence()
        .AppendCallback({this, &StartBannerView::EnterAudio})
        .Append(Tweens::AnchoredMoveY(*_bannerContent, Overshoot, enterDuration))
        .Append(Tweens::AnchoredMoveY(*_bannerContent, 0, bounceDuration))
        .AppendInterval(waitDuration4)
        .Append(Tweens::AnchoredMoveY(*_bannerContent, Below, exitDuration))
        .SetTarget(*_bannerContent);
    Close();
    onComplete();
}

void StartBannerView::EnterAudio() {
    _shineParticle->Play();
    _starParticle->Play();
}

void StartBannerView::Close() {
    // The sequence in EnterAnim has this rect as its target, so a Close from outside also stops a
    // banner in mid-fall.
    Tweens::Kill(*_bannerContent);
    PopSelf();
}

}  // namespace Quillmere::Scripts::UI
