/*
 * Turns the pointer state polled from Input into calls on handler components. Start hooks
 * DispatchInput into the input phase, and DispatchInput keeps one Gesture for each pointer that is
 * down. A Gesture settles at the press who will receive down, click and drag, then follows the
 * pointer through moves to its release. Receiver climbs from the object hit to an ancestor that
 * can handle an event, and Send makes the calls, for real and synthetic events alike. The tap
 * target search goes through the same raycast and click receiver, so its answers agree with where
 * a click would go.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Scene/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Control.h"
#include "Engine/UI/PointerTrigger.h"

namespace Engine::EventSystem {
namespace {

// How far a press may wander and still be a tap, as a fraction of the screen's width.
constexpr float DragThreshold = 0.02f;

template <class Handler>
Handler* AsRunning(Component& component) {
    // Handler interfaces need not derive from Component, so this is a cast across the object's
    // bases, made at run time.
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The object or its nearest ancestor that has such a handler.
template <class Handler>
GameObject* Receiver(GameObject* object) {
    // Only enabled handlers count, so an event passes a disabled one and climbs on to the parent.
    // A null object gives null.
    const auto handles = [](const auto& component) { return AsRunning<Handler>(*component) != nullptr; };
    while (object && std::ranges::none_of(object->Components(), handles)) object = object->Parent();
    return object;
}

// A handler's exception is logged here, so that the pointer's other events still go out.
template <class Handler, class... Args>
bool Send(const Ref<GameObject>& object, void (Handler::*method)(const Args&...), const Args&... args) {
    if (!object) return false;
    // The loop runs over a copy, because a handler may add or remove components on this object.
    const std::vector components(object->Components().begin(), object->Components().end());
    bool sent = false;
    for (const auto& component : components) {
        // Checked again at each turn, so a component that an earlier handler disabled is skipped.
        Handler* handler = AsRunning<Handler>(*component);
        if (!handler) continue;
        // Set before the call, so a handler that throws still counts as having received the event.
        sent = true;
        LogExceptions([&] { (handler->*method)(args...); });
    }
    return sent;
}

GameObject* ObjectAt(Vec2 screenPoint) {
    const auto hit = Raycast(screenPoint);
    return hit ? hit->object.Get() : nullptr;
}

// One pointer, from its press to its release.
class Gesture {
public:
    // Only finds the receivers; nothing is sent until Press. Each search starts from the same
    // pressed object but may end at a different ancestor: with a button inside a scrolling list,
    // the click can belong to the button and the drag to the list.
    explicit Gesture(const Input::Pointer& pointer) {
        _event.pointerId = pointer.id;
        _event.position = _event.pressPosition = pointer.position;
        if (const auto hit = Raycast(pointer.position)) {
            _event.pressed = hit->object;
            _event.pressCamera = hit->camera;
        }
        GameObject* pressed = _event.pressed.Get();
        _held = Receiver<IPointerDownHandler>(pressed);
        // An object that handles only the release is looked for when nothing up the chain handles
        // the press.
        if (!_held) _held = Receiver<IPointerUpHandler>(pressed);
        _clicked = Receiver<IPointerClickHandler>(pressed);
        _dragged = Receiver<IDragHandler>(pressed);
    }

    int PointerId() const { return _event.pointerId; }

    void Press() {
        // Enter goes out before down, so a handler of both sees them in that order.
        Hover(_event.pressed.Get());
        Send(_held, &IPointerDownHandler::OnPointerDown, _event);
    }

    void Move(Vec2 position) {
        // Stores the new position and subtracts the old one: from x = 100 to x = 130 the delta is
        // 30.
        _event.delta = position - std::exchange(_event.position, position);
        // A pointer at rest sends nothing, and its hover is not looked up again either.
        if (_event.delta == Vec2(0)) return;

        const float threshold = DragThreshold * Screen::Get().Size().x;
        // The distance is measured from the press, not from the last move, so slow drags count
        // too. On a screen 1000 wide the threshold is 20. Without a drag receiver the pointer may
        // wander freely and still click.
        if (!_dragging && _dragged && glm::distance(position, _event.pressPosition) > threshold) {
            _dragging = true;
            // A drag gives up the click for good. The held object gets its up and the hovered one
            // its exit before the drag begins.
            _clicked = nullptr;
            LetGo();
            Send(_dragged, &IDragHandler::OnBeginDrag, _event);
        }
        if (_dragging) {
            // The move that begins a drag also delivers its first OnDrag. Hover stays empty for
            // the rest of the drag.
            Send(_dragged, &IDragHandler::OnDrag, _event);
        } else {
            Hover(ObjectAt(position));
        }
    }

    void Release(bool cancelled) {
        // Decided before LetGo, whose handlers may change what lies under the pointer. The release
        // must find the same click receiver as the press did, though it may hit another child of
        // it.
        const bool click =
            !cancelled && _clicked && _clicked == Receiver<IPointerClickHandler>(ObjectAt(_event.position));
        LetGo();
        if (click) Send(_clicked, &IPointerClickHandler::OnPointerClick, _event);
        // Up comes first, then exit, then either the click or the end of the drag. A cancelled
        // gesture still gets its up and its end of drag.
        if (_dragging) Send(_dragged, &IDragHandler::OnEndDrag, _event);
    }

private:
    void Hover(GameObject* object) {
        const Ref<GameObject> entered = Receiver<IPointerEnterHandler>(object);
        // Moving between children of one receiver sends nothing.
        if (entered == _hovered) return;
        // The new receiver is stored before the exit is sent, and exit always precedes enter.
        Send(std::exchange(_hovered, entered), &IPointerEnterHandler::OnPointerExit, _event);
        Send(entered, &IPointerEnterHandler::OnPointerEnter, _event);
    }

    void LetGo() {
        // Clearing _held first makes the up go out once, although LetGo runs both when a drag
        // begins and at the release.
        Send(std::exchange(_held, nullptr), &IPointerUpHandler::OnPointerUp, _event);
        Hover(nullptr);
    }

    PointerEvent _event;
    Ref<GameObject> _held;
    Ref<GameObject> _hovered;
    Ref<GameObject> _clicked;
    Ref<GameObject> _dragged;
    bool _dragging = false;
};

void DispatchInput() {
    static auto& gestures = *new std::vector<Gesture>;
    for (const Input::Pointer& pointer : Input::Pointers()) {
        auto gesture = std::ranges::find(gestures, pointer.id, &Gesture::PointerId);
        if (pointer.pressed) {
            // A fresh press replaces any gesture left over under the same id, so one id never has
            // two.
            if (gesture != gestures.end()) gestures.erase(gesture);
            gestures.emplace_back(pointer).Press();
        } else if (gesture != gestures.end()) {
            // The move comes before the release, so that the release is judged at the final
            // position. A pointer without a gesture is ignored.
            gesture->Move(pointer.position);
            if (!pointer.released) continue;
            gesture->Release(pointer.cancelled);
            gestures.erase(gesture);
        }
    }

    if (Input::Wheel() != 0) {
        PointerEvent event;
        event.position = Input::PointerPosition();
        event.wheel = Input::Wheel();
        Send(Receiver<IScrollHandler>(ObjectAt(event.position)), &IScrollHandler::OnScroll, event);
    }
}

std::optional<Vec2> PointReaching(GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    const Rect area = ScreenRect(*rect);
    const Rect screen{Vec2(0), Screen::Get().Size()};
    // Tries nine points, the centre first, with x changing fastest. An area from x = 100 to x =
    // 300 is probed at 200, 140 and 260. Points off the screen are skipped.
    for (const float y : {0.5f, 0.2f, 0.8f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const Vec2 point = glm::round(area.min + area.Size() * Vec2(x, y));
            if (screen.Contains(point) && TapTargetAt(point) == &object) return point;
        }
    }
    return std::nullopt;
}

void CollectTapTargets(GameObject& object, std::vector<TapTarget>& targets) {
    if (!object.IsActive()) return;
    // Whether the component is enabled is not asked here; PointReaching finds no point for an
    // object that TapTargetAt does not return.
    if (object.GetComponent<Control>() || object.GetComponent<PointerTrigger>()) {
        if (const auto point = PointReaching(object)) targets.push_back({object, *point});
    }
    for (const auto& child : object.Children()) CollectTapTargets(*child, targets);
}

}  // namespace

void Start() {
    static bool started = false;
    if (!std::exchange(started, true)) FrameLoop::On(Phase::Input) += DispatchInput;
}

bool SendPointerEnter(GameObject& object, const PointerEvent& event) {
    return Send(object, &IPointerEnterHandler::OnPointerEnter, event);
}

bool SendClick(GameObject& object, const PointerEvent& event) {
    return Send(object, &IPointerClickHandler::OnPointerClick, event);
}

bool SendSubmit(GameObject& object) {
    return Send(object, &ISubmitHandler::OnSubmit);
}

GameObject* TapTargetAt(Vec2 screenPoint) {
    GameObject* receiver = Receiver<IPointerClickHandler>(ObjectAt(screenPoint));
    const auto* control = receiver ? receiver->GetComponent<Control>() : nullptr;
    // An object without a Control passes, since only a Control can refuse interaction.
    return control && !control->IsInteractable() ? nullptr : receiver;
}

std::vector<TapTarget> TapTargets() {
    std::vector<TapTarget> targets;
    for (const auto& root : GameObject::Roots()) CollectTapTargets(*root, targets);
    return targets;
}

}  // namespace Engine::EventSystem
