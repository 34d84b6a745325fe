// Pictures that keep themselves in the current language. Main thread only.
//
// The game's tables hold no pictures, so a key that is not empty fails the waking with NotSupported.
#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Languages/Library/Components/Localised.h"

namespace Languages::Library::Components {

// Shows the key's picture in place of its authored sprite.
class LocaleImage final : public Localised<Engine::Image> {
private:
    void Awake() override;
    void BindKey() override;

    std::shared_ptr<const Engine::Sprite> _authored;
};

// Shows the key's picture whole, without slicing it.
class LocaleRawImage final : public Localised<Engine::Image> {
public:
    LocaleRawImage() { borderScale = 0; }

private:
    void BindKey() override;
};

// Localises the SpriteRenderer beside it, if there is one.
class LocaleSpriteRenderBinder final : public Localised<Engine::Component> {
private:
    void Awake() override;
    void BindKey() override;

    Engine::Ref<Engine::SpriteRenderer> _renderer;
};

}  // namespace Languages::Library::Components
