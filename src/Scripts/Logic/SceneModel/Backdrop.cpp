/*
 * Applies the look of the diorama in view to the gradient, the lights and a two-image backdrop.
 * GradientPack and LightingPack listen for the same two events, loaded and changed, from Awake
 * until OnDestroy. The gradient sets its values at once on the first and blends on the second,
 * whereas the lighting switches at once on both. BackGroup listens to no event and is driven
 * through Init and Lerp.
 */
#include "Scripts/Logic/SceneModel/Backdrop.h"

#include <algorithm>

#include "Engine/Animation/Tween.h"
#include "Scripts/Architecture/Handlers/GameEventHandler.h"
#include "Scripts/Util/ConsoleCommands.h"

namespace Quillmere::Scripts::Logic::SceneModel {

void GradientPack::Awake() {
    uiGradient = Owner().Require<Gradient>();
    GameEventHandler::Instance().Register(EventID::OnSceneModelLoaded, this, &GradientPack::OnSceneModelLoaded);
    GameEventHandler::Instance().Register(EventID::OnSceneModelChanged, this, &GradientPack::OnSceneModelChanged);
    Instance = this;
}

void GradientPack::OnDestroy() {
    GameEventHandler::Instance().Unregister(EventID::OnSceneModelLoaded, this, &GradientPack::OnSceneModelLoaded);
    GameEventHandler::Instance().Unregister(EventID::OnSceneModelChanged, this, &GradientPack::OnSceneModelChanged);
}

void GradientPack::OnSceneModelLoaded(SceneModelContext context) {
    InitColors(context.BackFirstColor, context.BackSecondColor, context.GradientOffset);
}

void GradientPack::OnSceneModelChanged(SceneModelContext context) {
    LerpColors(context.BackFirstColor, context.BackSecondColor, context.GradientOffset);
}

// Sets the gradient and the stored start values together, so that the next blend begins at what is
// shown.
void GradientPack::InitColors(Color first, Color second, float offset) {
    uiGradient->first = _currentFirst = first;
    uiGradient->second = _currentSecond = second;
    uiGradient->offset = _currentOffset = offset;
}

// The stored values stay fixed while the tween runs, so each step blends from the same start. An
// offset going from 0.2 to 0.6 stands at 0.4 halfway.
void GradientPack::LerpColors(Color first, Color second, float offset) {
    const auto show = [=, this](float progress) {
        // Keeps the blend between its two ends even if the tween gives a value outside 0 to 1.
        const float t = std::clamp(progress, 0.f, 1.f);
        uiGradient->first = Engine::Lerp(_currentFirst, first, t);
        uiGradient->second = Engine::Lerp(_currentSecond, second, t);
        uiGradient->offset = std::lerp(_currentOffset, offset, t);
    };
    Tweens::Value(0, 1, duration, show).SetTarget(*this).OnComplete([=, this] {
        // Makes what the gradient now shows the start of the next change.
        InitColors(uiGradient->first, uiGradient->second, offset);
    });
}

void GradientPack::RegisterConsoleCommands() {
    ConsoleCommands::Register("back_color", "change home back gradient color", &SetColorImmediate);
    ConsoleCommands::Register("back_style", "change home back gradient style", &ChangeStyle);
    ConsoleCommands::Register("back_space", "change home back color space", &ChangeColorSpace);
}

// Text that does not parse as a colour gives the default Color. The stored start values are not
// touched, so the next blend begins from those and not from the colours set here.
void GradientPack::SetColorImmediate(std::string first, std::string second) {
    if (!Instance) return;
    Instance->uiGradient->first = Color::Parse(first).value_or(Color{});
    Instance->uiGradient->second = Color::Parse(second).value_or(Color{});
}

// 2 gives Fit and 3 gives Split; any other number, 1 included, gives Rect.
void GradientPack::ChangeStyle(int style) {
    using enum Gradient::Style;
    if (Instance) Instance->uiGradient->style = style == 2 ? Fit : style == 3 ? Split : Rect;
}

// 2 gives Gamma and 3 gives Linear; any other number gives Uninitialized.
void GradientPack::ChangeColorSpace(int space) {
    using enum Gradient::ColorSpace;
    if (Instance) Instance->uiGradient->colorSpace = space == 2 ? Gamma : space == 3 ? Linear : Uninitialized;
}

void LightingPack::Awake() {
    GameEventHandler::Instance().Register(EventID::OnSceneModelLoaded, this, &LightingPack::Apply);
    GameEventHandler::Instance().Register(EventID::OnSceneModelChanged, this, &LightingPack::Apply);
}

void LightingPack::OnDestroy() {
    GameEventHandler::Instance().Unregister(EventID::OnSceneModelLoaded, this, &LightingPack::Apply);
    GameEventHandler::Instance().Unregister(EventID::OnSceneModelChanged, this, &LightingPack::Apply);
}

// Serves both events, as lights are switched and not blended. The context has to carry lighting
// data, since it is dereferenced unchecked; the main light in it may be null, and then none is
// switched on.
void LightingPack::Apply(SceneModelContext context) {
    const auto& lighting = *context.LightingData;
    // Off comes before on, so a light shared by the old and the new diorama ends up enabled.
    if (_mainLight) _mainLight->SetEnabled(false);
    _mainLight = lighting.MainLight;
    if (_mainLight) _mainLight->SetEnabled(true);
    Ambient::Current() = {lighting.ambientMode, lighting.ambientSkyColor, lighting.ambientEquatorColor,
                          lighting.ambientGroundColor};
}

void BackGroup::Awake() {
    _back = Owner().Child("back1").Require<Image>();
    _front = Owner().Child("back2").Require<Image>();
}

// Shows the picture without a fade. The back image becomes fully transparent, ready to fade in on
// the first Lerp.
void BackGroup::Init(std::shared_ptr<const Sprite> backSprite) {
    _front->sprite = std::move(backSprite);
    _front->color = Color::Hex(0xFFFFFF);
    _back->color = Color::Hex(0xFFFFFF, 0);
}

// The new picture goes into the hidden image, which fades in while the other fades out.
void BackGroup::Lerp(std::shared_ptr<const Sprite> newSprite) {
    _back->sprite = std::move(newSprite);
    Tweens::Fade(*_back, 1, duration);
    Tweens::Fade(*_front, 0, duration);
    // The tweens already hold their images, so the swap changes only the roles. After the first
    // Lerp "back1" is the front, and the next picture goes into "back2".
    std::swap(_back, _front);
}

}  // namespace Quillmere::Scripts::Logic::SceneModel
