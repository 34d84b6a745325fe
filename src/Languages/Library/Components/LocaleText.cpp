#include "Languages/Library/Components/LocaleText.h"

#include "Languages/Library/LocaleRuntime.h"

namespace Languages::Library::Components {
namespace {

void BindText(Engine::Label& label, const std::string& key, const std::vector<std::string>& arguments) {
    const LocaleRuntime& runtime = LocaleRuntime::Instance();
    if (arguments.empty()) {
        label.text = runtime.FindProperty(key).value_or("");
        return;
    }
    try {
        label.text = runtime.GetFormatLocale(key, arguments);
    } catch (const std::exception&) {
        // The previous text is better than none, and the other labels must still get their turn.
    }
}

}  // namespace

void LocaleText::Read(Engine::Field fields) {
    Localised::Read(fields);
    fields("arguments", arguments);
}

void LocaleText::BindKey() {
    BindText(*this, key, arguments);
}

void LocaleMeshTextBinder::Read(Engine::Field fields) {
    Localised::Read(fields);
    fields("arguments", arguments);
}

void LocaleMeshTextBinder::Awake() {
    _label = GetComponent<Engine::Label>();
    Localised::Awake();
}

void LocaleMeshTextBinder::BindKey() {
    if (_label) BindText(*_label, key, arguments);
}

}  // namespace Languages::Library::Components
