// What the self-localising components share. Main thread only.
#pragma once

#include <concepts>
#include <string>

#include "Engine/Scene/Component.h"
#include "Languages/Library/GlobalState.h"

namespace Languages::Library::Components {

// Makes a `Base` bind its key when it wakes and after every change of language, for as long as it lives, hidden or not.
template <std::derived_from<Engine::Component> Base>
class Localised : public Base, public ILocaleComponent {
public:
    // While it is empty the component leaves its target alone.
    std::string key;

    void Bind() {
        if (!key.empty()) BindKey();
    }

    void Read(Engine::Field fields) override {
        Base::Read(fields);
        fields("key", key);
    }

protected:
    virtual void BindKey() = 0;

    void Awake() override {
        Base::Awake();
        Refresh();
        _languageChanged =
            GlobalState::Instance().OnLocalLanguageChangedEvent.Connect([this](LocalLanguage) { Refresh(); });
    }

    void OnDestroy() override {
        _languageChanged = {};
        Base::OnDestroy();
    }

private:
    void Refresh() {
        GlobalState::Instance().OnLocaleComponentInitializer(*this);
        Bind();
    }

    Engine::Connection _languageChanged;
};

}  // namespace Languages::Library::Components
