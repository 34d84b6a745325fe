/*
 * Switches a part of an item on and off by passing the call on to the components that Awake found,
 * skipping those that are absent. Active and InActive start and stop animation, sound and normal
 * particles, and Unlock adds the building effects on top. Awake must have run first, as it fills
 * all the references.
 */
#include "Scripts/Logic/SceneModel/SubItem/SubItemModel.h"

#include "Engine/Core/Log.h"
#include "Scripts/Architecture/AudioManager.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Logic::SceneModel {

void SpriteSetHide::FindRenderer() {
    // Runs on Awake and on every enable, but the colour is taken only once. Otherwise enabling a
    // hidden sprite would store hideColor as its own colour, and it could not be shown properly
    // again.
    if (_spriteRenderer) return;
    _spriteRenderer = GetComponent<SpriteRenderer>();
    if (_spriteRenderer) _rawColor = _spriteRenderer->color;
}

namespace SubItem {

void SubItemModel::Awake() {
    animator = GetComponent<Animator>();
    modelSetGray = GetComponent<ModelSetGray>();
    spriteSetHide = GetComponent<SpriteSetHide>();
    audioSource = GetComponent<AudioSource>();
    // The match is case-sensitive: "StarBurst" goes to the building effects, "starburst" to the
    // normal ones.
    for (ParticleSystem* effect : Owner().GetComponentsInChildren<ParticleSystem>()) {
        const std::string& name = effect->Owner().name;
        LogUtils::SceneModelLog(fmt::format("get particle name is {0}, particle obj name is {0}", name));
        (name.find("Star") != std::string::npos ? unlockEffect : normalEffect).emplace_back(effect);
    }
}

void SubItemModel::Active() {
    PlayAnim();
    PlaySound();
    PlayEffect();
    SetHide(false);
}

// Does not call SetHide, so a built part keeps its built look while it is out of view.
void SubItemModel::InActive() {
    PauseAnim();
    PauseSound();
    PauseEffect();
}

void SubItemModel::Unlock() {
    Active();
    PlayUnlockEffect();
}

void SubItemModel::SetHide(bool isHide) {
    if (modelSetGray) modelSetGray->SetGray(isHide);
    if (spriteSetHide) spriteSetHide->SetHide(isHide);
}

void SubItemModel::PlayAnim() {
    if (!animator) return;
    animator->SetEnabled(true);
    animator->Rebind();
    Log::Info(fmt::format("anim speed is {} after rebind", animator->speed));
    // PauseAnim leaves the speed at 0; without this the animation would stand still after its
    // return.
    animator->speed = 1;
}

void SubItemModel::PauseAnim() {
    if (!animator) return;
    animator->speed = 0;
    animator->SetEnabled(false);
}

void SubItemModel::PlayUnlockEffect() {
    for (const auto& effect : unlockEffect) effect->Play();
}

void SubItemModel::PlayEffect() {
    for (const auto& effect : normalEffect) effect->Play();
}

void SubItemModel::PauseEffect() {
    for (const auto& effect : normalEffect) effect->Stop();
}

void SubItemModel::PlaySound() {
    if (audioSource && AudioManager::Instance().SoundEnable()) audioSource->Play();
}

void SubItemModel::PauseSound() {
    // Does not ask for the sound setting, so a source that started before sound was turned off is
    // still stopped.
    if (audioSource) audioSource->Stop();
}

}  // namespace SubItem
}  // namespace Quillmere::Scripts::Logic::SceneModel
