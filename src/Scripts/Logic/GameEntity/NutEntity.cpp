/*
 * Shows one reusable nut: its turning, its covers, its drawing order and its sounds. Turning is a
 * swap of sprites, where PlayRotateAnim sets speed and direction and OnFrameUpdate picks the frame
 * from lists that OnSkinChanged fetched for the nut's colour. Initialize has to run before sounds
 * are played or stopped, as it creates the audio sources. OnRecycle ends a use, and the count in
 * _uses keeps a delayed sound from reaching the next one.
 */
#include "Scripts/Logic/GameEntity/NutEntity.h"

#include "Engine/Core/Wait.h"
#include "Engine/Scene/Bindings.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Architecture/LoadManager.h"
#include "Scripts/Data/Collections/Settings/SpriteRenderSettings.h"
#include "Scripts/Logic/GameMain/GameController.h"

namespace Quillmere::Scripts::Logic::GameEntity {
namespace {

namespace SpriteRenderSettings = Data::Collections::SpriteRenderSettings;

constexpr auto RotateState = "Rotate";
constexpr int FlightOrder = 1000;

const LevelTunings& Tunings() {
    return GameController::Instance->tunings;
}

void Sort(Renderer& renderer, SortingLayer layer, int order) {
    renderer.sortingLayer = layer;
    renderer.sortingOrder = order;
}

}  // namespace

void NutEntity::Read(Field fields) {
    fields.Require("hitPoint", hitPoint);
    fields.Require("backRenderer", backRenderer);
    fields.Require("forwardRenderer", forwardRenderer);
    fields.Require("backMaskRenderer", backMaskRenderer);
    fields.Require("forwardMaskRenderer", forwardMaskRenderer);
    fields.Require("staticMaskRenderer", staticMaskRenderer);
}

void NutEntity::Expose(Bindings& bindings) {
    bindings.IntHandler("OnFrameUpdate", {this, &NutEntity::OnFrameUpdate});
}

void NutEntity::OnGet() {
    ScaleTo(Vec3(1));
    // The nut enters the rotate state frozen and turns once PlayRotateAnim gives it a speed.
    _animator->speed = 0;
    _animator->Play(RotateState);
}

void NutEntity::Initialize(Data::Models::Entities::NutData nutData) {
    // Set before OnSkinChanged, which chooses the frame lists by it.
    _color = nutData.color;
    OnSkinChanged(SpriteRenderSettings::NutSkin());
    LoadSound(_downSource, "downSource", "Down");
    LoadSound(_rotateSource, "rotateSource", "Rotate");
    // The flag keeps a repeated Initialize from registering twice, and OnRecycle from
    // unregistering what was not registered.
    if (!std::exchange(_registered, true)) {
        GameEventHandler::Instance().Register(EventID::OnNutSkinChanged, this, &NutEntity::OnSkinChanged);
    }
}

void NutEntity::OnRecycle() {
    if (std::exchange(_registered, false)) {
        GameEventHandler::Instance().Unregister(EventID::OnNutSkinChanged, this, &NutEntity::OnSkinChanged);
    }
    // Makes a PlayDownAfter that is still waiting give up when it wakes.
    ++_uses;
    OpenSound();
    // A cover still fading would otherwise go on changing its alpha in the next use.
    Tweens::Kill(*staticMaskRenderer);
    ScaleTo(Vec3(1));
}

// The index is ignored, since the new skin is read from the current cache; that lets Initialize
// call this as well. The masks use the frames of NutColor::Hide. The last line redraws at once,
// because a nut at rest gets no frame updates from its animation.
void NutEntity::OnSkinChanged(int /*index*/) {
    Data::Collections::NutCache& skin = SpriteRenderSettings::CurrentCache();
    _backFrames = skin.GetBackFrames(_color);
    _forwardFrames = skin.GetForwardFrames(_color);
    _backMaskFrames = skin.GetBackFrames(NutColor::Hide);
    _forwardMaskFrames = skin.GetForwardFrames(NutColor::Hide);
    staticMaskRenderer->sprite = skin.StaticMask();
    OnFrameUpdate(1);
}

// Frame numbers start at 1. With 10 frames, numbers 1 to 10 show indexes 0 to 9 anticlockwise and
// 9 down to 0 clockwise, so one clip serves both directions. Lists not yet fetched are skipped.
void NutEntity::OnFrameUpdate(int frameNumber) {
    const auto show = [&](SpriteRenderer& renderer, const FrameList& frames) {
        if (frames) renderer.sprite = frames->at(_anticlockwise ? frameNumber - 1 : frames->size() - frameNumber);
    };
    show(*backRenderer, _backFrames);
    show(*forwardRenderer, _forwardFrames);
    show(*backMaskRenderer, _backMaskFrames);
    show(*forwardMaskRenderer, _forwardMaskFrames);
}

void NutEntity::PlayRotateAnim(float multi, bool anticlockwise) {
    _animator->speed = multi;
    _anticlockwise = anticlockwise;
    _animator->Play(RotateState);
    LogUtils::GameLog("animator speed set to " + Strings::ToText(multi));
}

void NutEntity::PauseRotateAnim() {
    _animator->speed = 0;
    // Set before the redraw, so frame 1 means index 0. With the flag false, the nut would come to
    // rest on the last frame.
    _anticlockwise = true;
    OnFrameUpdate(1);
}

// The callback that would have stopped the spin may be lost with its tween, so the spin is stopped
// here.
void NutEntity::KillTween() {
    GridItem::KillTween();
    PauseRotateAnim();
}

// The masks lie one above the nut and the static cover two: order 104 uses 104, 105 and 106.
void NutEntity::OrderInLayer(int order) {
    Sort(*backRenderer, SortingLayer::BackEntity, order);
    Sort(*forwardRenderer, SortingLayer::ForwardEntity, order);
    backMaskRenderer->sortingOrder = forwardMaskRenderer->sortingOrder = order + 1;
    staticMaskRenderer->sortingOrder = order + 2;
}

// Holds until the next OrderInLayer, which sets the layers back together with the order.
void NutEntity::OverInLayer() {
    Sort(*backRenderer, SortingLayer::BackOverEntity, FlightOrder);
    Sort(*forwardRenderer, SortingLayer::ForwardOverEntity, FlightOrder);
}

void NutEntity::UpdateStaticMask(bool show, bool immediate) {
    // Changes at once even when the cover fades, so GetSameCount counts an uncovered nut before
    // the fade is over.
    _state = show ? BallState::Hiding : BallState::Normal;
    const float alpha = show ? 1 : 0;
    if (immediate) {
        staticMaskRenderer->color = Engine::Color{}.WithAlpha(alpha);
    } else {
        Tweens::Fade(*staticMaskRenderer, alpha, Tunings().nutShowDuration).SetEase(Tunings().nutShowEase);
    }
}

void NutEntity::UpdateFrameMask(bool show) {
    backMaskRenderer->SetEnabled(show);
    forwardMaskRenderer->SetEnabled(show);
}

void NutEntity::UpdateFrame(bool show) {
    backRenderer->SetEnabled(show);
    forwardRenderer->SetEnabled(show);
}

void NutEntity::LoadSound(Ref<AudioSource>& source, std::string name, std::string clip) {
    if (source) return;
    AudioSource& created = GameObject::Create(std::move(name), &Owner()).AddComponent<AudioSource>();
    // Assigned before the clip has loaded, so another Initialize in the meantime finds the source
    // and does not create a second one.
    source = created;
    LoadManager::LoadAudioAsync(std::move(clip), {&created, [&created](std::shared_ptr<const AudioClip> loaded) {
                                                      created.clip = std::move(loaded);
                                                  }});
}

void NutEntity::PlayDownAudio() {
    PlayDownAfter(Tunings().downSoundInterval, "下落音效播放已被阻止");
}

void NutEntity::PlayCancelSound() {
    PlayDownAfter(Tunings().cancelSoundInterval, "取消音效播放已被阻止");
}

// The callers do not await this, and stoppedLog is a view that must outlive the delay; they pass
// literals. If the nut is recycled meanwhile, _uses has moved on, say from 3 to 4, and the task
// ends without a sound or a change to the flag. Otherwise a set flag is used up by muting this one
// sound.
Task<> NutEntity::PlayDownAfter(float seconds, std::string_view stoppedLog) {
    if (!AudioManager::Instance().SoundEnable()) co_return;
    const int use = _uses;
    co_await Delay(seconds, DestroyToken());
    if (use != _uses) co_return;
    if (std::exchange(_preStopFlag, false)) {
        LogUtils::AudioLog(stoppedLog);
    } else {
        _downSource->Play();
    }
}

void NutEntity::PlayRotateSound() {
    if (!AudioManager::Instance().SoundEnable()) return;
    LogUtils::AudioLog("播放旋转音频");
    _rotateSource->Play();
}

// Stop reaches sounds that are already playing; the flag catches a down sound still waiting in
// PlayDownAfter.
void NutEntity::StopSound() {
    LogUtils::AudioLog("停止正在播放的音频并设置标记");
    _downSource->Stop();
    _rotateSource->Stop();
    _preStopFlag = true;
}

// Sends the position of hitPoint at this moment, so it belongs after the landing.
void NutEntity::PlayHitEffect(bool first) {
    GameEventHandler::Instance().PostEvent(first ? EventID::OnBigHitEffect : EventID::OnSmallHitEffect,
                                           hitPoint->transform.Position());
}

}  // namespace Quillmere::Scripts::Logic::GameEntity
