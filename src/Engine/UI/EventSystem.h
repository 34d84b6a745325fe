// Finds what is under a pointer and hands it the pointer's events, in the input phase of every frame.
// Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Connection.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine {

struct RaycastHit {
    Ref<GameObject> object;
    // None for an overlay canvas.
    Ref<Camera> camera;
};

// A source of hits that is not a canvas.
struct IRaycaster {
    virtual ~IRaycaster() = default;
    // Appends what it has at that screen point, topmost first.
    virtual void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) = 0;
};

namespace EventSystem {

// Hooks the frame loop, once. Canvases and raycasters see to this.
void Start();

enum class Depth { AboveCanvases, BelowCanvases };
Connection AddRaycaster(IRaycaster& raycaster, Depth depth = Depth::AboveCanvases);

// Topmost first.
std::vector<RaycastHit> RaycastAll(Vec2 screenPoint);
std::optional<RaycastHit> Raycast(Vec2 screenPoint);

// Synthetic events, for the object's own enabled handlers. False when it has none.
bool SendPointerEnter(GameObject& object, const PointerEvent& event = {});
bool SendClick(GameObject& object, const PointerEvent& event = {});
bool SendSubmit(GameObject& object);

// The object whose click handler a tap at that point would reach. Null when there is none or it is not interactable.
GameObject* TapTargetAt(Vec2 screenPoint);

struct TapTarget {
    Ref<GameObject> object;
    Vec2 screenPoint;
};
// Every control that a tap can reach now, each with a point that reaches it: its centre, unless that is covered.
std::vector<TapTarget> TapTargets();

}  // namespace EventSystem
}  // namespace Engine
