// What buttons, toggles and text inputs share: being interactable, and showing a press. Main thread only.
//
// The area that takes the pointer is that of the raycast-target graphics on the object and below it.
#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine {

class Control : public Component,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerEnterHandler,
                public IPointerClickHandler,
                public ISubmitHandler {
public:
    bool interactable = true;
    // The image that shows the state; by default the object's own.
    Ref<Image> image;
    Color pressedTint = Color::Hex(0xD8D8E0);
    Color disabledTint;
    // While held, the control is drawn this much smaller. Its transform is left alone, for tweens and animators.
    float pressedScale = 0.95f;

    // Whether it is enabled and interactable, and every canvas group above it is too.
    bool IsInteractable() const;
    bool IsPressed() const { return _held && _inside; }
    // What the canvas draws it with.
    Color StateTint() const;
    float StateScale() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    void Read(Field fields) override;
    // "interactable".
    void Expose(Bindings& bindings) override;

protected:
    // Clicked or submitted while interactable.
    virtual void Activate() = 0;

    void Awake() override;
    void OnDisable() override;

private:
    bool _held = false;
    bool _inside = false;
};

}  // namespace Engine
