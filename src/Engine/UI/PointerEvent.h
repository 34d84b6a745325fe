// What the event system tells components about a pointer. A component takes part by implementing a handler.
//
// An event goes to the object under the pointer or else its nearest ancestor with an enabled handler for it. A handler
// may destroy its own object.
#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class Camera;

struct PointerEvent {
    int pointerId = 0;
    // In screen points.
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};  // Since the last frame.
    float wheel = 0;
    // The object that was hit when the pointer went down, and the camera that shows it (none for an overlay canvas).
    Ref<GameObject> pressed;
    Ref<Camera> pressCamera;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the object that took the press, wherever the pointer is by then; also when a drag takes the pointer over.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Pressed and released on the same handler, with no drag between.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Only a pointer that is down enters and leaves, as a finger does.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent&) {}
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

// Activation without a pointer.
struct ISubmitHandler {
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

}  // namespace Engine
