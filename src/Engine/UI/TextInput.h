// One line of editable text. A tap starts the editing; Enter, Escape or a press elsewhere ends it. Main thread only.
//
//     "TextInput": {"label": "text", "placeholder": "hint"}
#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Input.h"
#include "Engine/UI/Control.h"
#include "Engine/UI/Label.h"

namespace Engine {

class TextInput final : public Control {
public:
    // It slides sideways to keep the caret in view, so its parent should have a Mask.
    Ref<Label> label;
    // Active while there is no text. Optional.
    Ref<GameObject> placeholder;

    Event<const std::string&> OnValueChanged;
    // After Escape the text is again what it was when the editing began.
    Event<const std::string&> OnEndEdit;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    void BeginEdit();
    void EndEdit();

    void Read(Field fields) override;

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void Activate() override { BeginEdit(); }

    void Type(std::string_view typed);
    void Press(Input::Key key);
    void Replace(std::size_t from, std::size_t to, std::string_view with);
    void Show();

    std::string _text;
    std::string _textBefore;
    std::size_t _caret = 0;  // In bytes.
    bool _editing = false;
    Ref<Image> _caretImage;
    float _slide = 0;
};

}  // namespace Engine
