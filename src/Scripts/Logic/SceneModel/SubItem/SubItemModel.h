// A part of a diorama's item, which comes to life when the item is built. Main thread only.
#pragma once

#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Prelude.h"
#include "Scripts/Util/ModelSetGray.h"

namespace Quillmere::Scripts::Logic::SceneModel {

// Gives the sprite on its object the look of an unbuilt part.
class SpriteSetHide final : public Component {
public:
    void SetHide(bool isHide) { _spriteRenderer->color = isHide ? hideColor : _rawColor; }

    void Read(Field fields) override { fields("hideColor", hideColor); }

    Color hideColor;

private:
    void Awake() override { FindRenderer(); }
    void OnEnable() override { FindRenderer(); }
    void FindRenderer();

    Ref<SpriteRenderer> _spriteRenderer;
    Color _rawColor;
};

namespace SubItem {

// It works with what it finds on its object, and skips the rest: an animator, an audio source, a ModelSetGray and a
// SpriteSetHide. Of the particle systems there and below, those with "Star" in their name are for the moment of
// building; the others run while the part is alive.
class SubItemModel : public Component {
public:
    void Active();
    void InActive();
    // Like Active, with the effects of building.
    void Unlock();

    virtual void SetHide(bool isHide);
    virtual void PlayAnim();
    virtual void PauseAnim();
    virtual void PlayUnlockEffect();
    virtual void PlayEffect();
    virtual void PauseEffect();
    // Only while the player has sound on.
    virtual void PlaySound();
    virtual void PauseSound();

    Ref<Animator> animator;
    Ref<ModelSetGray> modelSetGray;
    Ref<SpriteSetHide> spriteSetHide;
    Ref<AudioSource> audioSource;
    std::vector<Ref<ParticleSystem>> normalEffect;
    std::vector<Ref<ParticleSystem>> unlockEffect;

protected:
    void Awake() override;
};

}  // namespace SubItem
}  // namespace Quillmere::Scripts::Logic::SceneModel
