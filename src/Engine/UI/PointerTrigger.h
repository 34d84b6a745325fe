// Binds pointer events to handlers in authored data. Main thread only.
//
//     "PointerTrigger": {"onEnter": ["/:OnPointerEnter(3)"]}
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine {

class PointerTrigger final : public Component,
                             public IPointerEnterHandler,
                             public IPointerDownHandler,
                             public IPointerClickHandler {
public:
    Event<> OnEnter;
    Event<> OnDown;
    Event<> OnClick;

    void OnPointerEnter(const PointerEvent&) override { OnEnter(); }
    void OnPointerDown(const PointerEvent&) override { OnDown(); }
    void OnPointerClick(const PointerEvent&) override { OnClick(); }

    void Read(Field fields) override;
};

}  // namespace Engine
