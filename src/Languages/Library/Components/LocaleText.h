// Texts that keep themselves in the current language. Main thread only.
//
//     "LocaleUiText": {"key": "GeneralTextNext", "fontSize": 72, "minFontSize": 36}
//
// An unknown key shows an empty text. With "arguments" the key names an operation (LocaleRuntime::GetFormatLocale),
// and when that fails the text stays as it was.
#pragma once

#include <string>
#include <vector>

#include "Engine/UI/Label.h"
#include "Languages/Library/Components/Localised.h"

namespace Languages::Library::Components {

// A Label, with all of a label's keys.
class LocaleText : public Localised<Engine::Label> {
public:
    std::vector<std::string> arguments;

    void Read(Engine::Field fields) override;

private:
    void BindKey() override;
};

// The engine's one label draws plain and rich text, in a canvas or in the world, so these differ only in name.
class LocaleUiText : public LocaleText {};
class RichTextLabelEx final : public LocaleUiText {};
class LocaleWorldText final : public LocaleText {};

// Localises the Label beside it, if there is one.
class LocaleMeshTextBinder final : public Localised<Engine::Component> {
public:
    std::vector<std::string> arguments;

    void Read(Engine::Field fields) override;

private:
    void Awake() override;
    void BindKey() override;

    Engine::Ref<Engine::Label> _label;
};

}  // namespace Languages::Library::Components
