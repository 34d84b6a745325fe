#include "Languages/Library/Components/LocaleImage.h"

#include "Languages/Library/LocaleRuntime.h"

namespace Languages::Library::Components {

void LocaleImage::Awake() {
    _authored = sprite;
    Localised::Awake();
}

void LocaleImage::BindKey() {
    const auto picture = LocaleRuntime::Instance().FindPicture(key);
    sprite = picture ? picture : _authored;
}

void LocaleRawImage::BindKey() {
    sprite = LocaleRuntime::Instance().FindPicture(key);
}

void LocaleSpriteRenderBinder::Awake() {
    _renderer = GetComponent<Engine::SpriteRenderer>();
    Localised::Awake();
}

void LocaleSpriteRenderBinder::BindKey() {
    if (_renderer) _renderer->sprite = LocaleRuntime::Instance().FindPicture(key);
}

}  // namespace Languages::Library::Components
