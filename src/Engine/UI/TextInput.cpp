#include "Engine/UI/TextInput.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"

namespace Engine {
namespace {

constexpr float CaretWidth = 4;

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t Before(std::string_view text, std::size_t offset) {
    while (offset > 0 && ContinuesCharacter(text[--offset])) {}
    return offset;
}

std::size_t After(std::string_view text, std::size_t offset) {
    while (offset < text.size() && ++offset < text.size() && ContinuesCharacter(text[offset])) {}
    return offset;
}

}  // namespace

void TextInput::SetText(std::string text) {
    if (text != _text) Replace(0, _text.size(), text);
}

void TextInput::BeginEdit() {
    if (std::exchange(_editing, true)) return;
    _textBefore = _text;
    _caret = _text.size();
    Show();
}

void TextInput::EndEdit() {
    if (!std::exchange(_editing, false)) return;
    Show();
    OnEndEdit(std::string(_text));  // A copy, for a handler may set the text.
}

void TextInput::Read(Field fields) {
    pressedScale = 1;
    Control::Read(fields);
    fields.Require("label", label);
    fields("placeholder", placeholder);
    fields("text", _text);
}

void TextInput::Awake() {
    Control::Awake();
    Show();
}

void TextInput::Update() {
    if (!_editing) return;
    Type(Input::TypedText());
    for (const Input::Key key : Input::Keys()) {
        if (_editing) Press(key);
    }
    if (!_editing) return;

    const Rect area = ScreenRect(RectTransform::Of(Owner()));
    if (!IsInteractable() || (Input::PointerDown() && !area.Contains(Input::PointerPosition()))) {
        EndEdit();
    } else if (_caretImage) {
        _caretImage->color.a = std::fmod(Time::UnscaledNow(), 1.0) < 0.6 ? 1 : 0;
    }
}

void TextInput::OnDisable() {
    Control::OnDisable();
    _editing = false;
    if (_caretImage) _caretImage->SetEnabled(false);
}

void TextInput::Type(std::string_view typed) {
    std::string printable(typed);
    std::erase_if(printable, [](unsigned char byte) { return byte < ' '; });
    if (!printable.empty()) Replace(_caret, _caret, printable);
}

void TextInput::Press(Input::Key key) {
    using enum Input::Key;
    switch (key) {
        case Backspace:
            Replace(Before(_text, _caret), _caret, "");
            break;
        case Delete:
            Replace(_caret, After(_text, _caret), "");
            break;
        case Left:
            _caret = Before(_text, _caret);
            break;
        case Right:
            _caret = After(_text, _caret);
            break;
        case Home:
            _caret = 0;
            break;
        case End:
            _caret = _text.size();
            break;
        case Escape:
            SetText(_textBefore);
            [[fallthrough]];
        case Enter:
            EndEdit();
            return;
        default:
            return;
    }
    Show();
}

void TextInput::Replace(std::size_t from, std::size_t to, std::string_view with) {
    if (from == to && with.empty()) return;
    _text.replace(from, to - from, with);
    _caret = from + with.size();
    Show();
    OnValueChanged(std::string(_text));
}

void TextInput::Show() {
    if (placeholder) placeholder->SetActive(_text.empty());
    if (!label) return;
    label->text = _text;
    label->style.richText = false;
    label->style.wrap = false;

    RectTransform& box = label->GetRect();
    float slide = 0;
    if (_editing) {
        if (!_caretImage) {
            _caretImage = GameObject::Create("Caret", &label->Owner()).AddComponent<Image>();
            _caretImage->color = label->color;
            _caretImage->raycastTarget = false;
        }
        const Rect caret = label->GetLayout().CaretAt(_caret);
        _caretImage->GetRect().SetSize({CaretWidth, caret.Size().y});
        _caretImage->GetTransform().localPosition = Vec3(caret.Center(), 0);
        slide = std::max(caret.max.x + CaretWidth - box.LocalRect().max.x, 0.f);
    }
    if (_caretImage) _caretImage->SetEnabled(_editing);
    box.SetAnchoredPosition(box.AnchoredPosition() + Vec2(std::exchange(_slide, slide) - slide, 0));
}

}  // namespace Engine
