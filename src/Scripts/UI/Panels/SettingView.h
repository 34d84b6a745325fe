// The home screen's settings: sound, vibration, language, feedback and the legal links. Main thread only.
#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Architecture/UI/BasePanel.h"

namespace Quillmere::Scripts::UI {

class SettingView final : public TweenBasePanel, public IPointerClickHandler {
public:
    // Follows the link under the tap, if there is one.
    void OnPointerClick(const PointerEvent& event) override;

    void Read(Field fields) override;

    // Of both switches: the track, and how the knob slides to `moveOffset` on either side of the middle.
    std::shared_ptr<const Sprite> toggleOff;
    float moveDuration = 0;
    float moveOffset = 0;
    Ease moveEase = Ease::Linear;

private:
    struct Switch {
        Ref<RectTransform> forward;  // The colour that follows the knob.
        Ref<RectTransform> knob;
    };

    void Awake() override;
    Switch BindSwitch(std::string_view name, bool on, Delegate<bool> onToggle);
    void Slide(const Switch& parts, bool on);
    float ForwardX(bool on) const { return on ? 0 : -2 * moveOffset; }
    float KnobX(bool on) const { return on ? moveOffset : -moveOffset; }
    void WriteLinks();

    void OnToggleSound(bool value);
    void OnToggleVibrate(bool value);
    void OnClickLanguage();
    Task<> OnClickFeedback();
    void OnClickUmp(const PointerEvent& event);
    void OnClickTerms(const PointerEvent& event);
    void OnClickSound(const PointerEvent& event);

    Switch _sound;
    Switch _vibrate;
    Ref<Label> _umpLink;
    Ref<Label> _termsLink;
    Ref<Label> _soundLink;
    bool _draftingMail = false;
};

}  // namespace Quillmere::Scripts::UI
