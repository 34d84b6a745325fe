// The language picker. A choice takes effect only when it is confirmed. Main thread only.
#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Languages/Library/LocalLanguage.h"
#include "Scripts/Architecture/UI/BasePanel.h"

namespace Quillmere::Scripts::UI {

// One language's row.
class LocaleContent final : public Component {
public:
    using LocalLanguage = Languages::Library::LocalLanguage;

    // `onClick` is not called while the row is selected.
    void Init(LocalLanguage language, Delegate<LocalLanguage> onClick);

    LocalLanguage Language() const { return _language; }
    bool Selected() const { return _selected; }
    void SetSelected(bool selected);

    void Read(Field fields) override;

    std::shared_ptr<const Sprite> defaultBack;
    std::shared_ptr<const Sprite> selectedBack;

private:
    LocalLanguage _language{};
    bool _selected = false;
};

class LocaleView final : public TweenBasePanel {
public:
    void Read(Field fields) override;

    // A LocaleContent.
    std::shared_ptr<const Template> localePrefab;

private:
    using LocalLanguage = Languages::Library::LocalLanguage;

    void Start() override;
    void OnLanguageChanged(LocalLanguage language);
    Task<> OnConfirm();
    void OnClose();

    std::vector<Ref<LocaleContent>> _localeList;
    LocalLanguage _lastLanguage{};   // When the panel opened.
    LocalLanguage _localLanguage{};  // Of the selected row.
    bool _changed = false;           // A row was picked, even if the choice then went back.
};

}  // namespace Quillmere::Scripts::UI
