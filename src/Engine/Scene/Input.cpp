/*
 * Turns input events into a state that holds still for a frame. The Feed functions queue pointer
 * changes and add up wheel, text and keys; BeginFrame, run in the Posted phase, applies the queue
 * and swaps in the sums, and the query functions read the result. A change that would hide a press
 * or release from the current frame waits in the queue, and those behind it wait too, which keeps
 * their order.
 */
#include "Engine/Scene/Input.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/FrameLoop.h"

namespace Engine::Input {
namespace {

struct Change {
    enum class Kind { Press, Move, Release, Cancel } kind;
    int id = 0;
    Vec2 position{0};
};

// What does not belong to a pointer, and lasts one frame.
struct Impulses {
    float wheel = 0;
    std::string text;
    std::vector<Key> keys;
};

struct State {
    State() { FrameLoop::On(Phase::Posted) += {this, &State::BeginFrame}; }

    void BeginFrame() {
        current = std::exchange(next, {});
        // Released pointers have been visible for one frame by now. They must go before new
        // changes are applied, which frees their ids for the next press.
        std::erase_if(pointers, [](const Pointer& pointer) { return pointer.released; });
        for (Pointer& pointer : pointers) pointer.pressed = false;
        // A press, move and release fed together take two frames: the press shows in the first,
        // the move and the release in the second.
        auto change = changes.begin();
        while (change != changes.end() && Apply(*change)) ++change;
        changes.erase(changes.begin(), change);
    }

    // False when the change has to wait for the next frame.
    bool Apply(const Change& change) {
        if (change.kind == Change::Kind::Cancel) {
            // A fresh press is shown for its frame before it can be cancelled.
            if (std::ranges::any_of(pointers, &Pointer::pressed)) return false;
            for (Pointer& pointer : pointers) {
                if (!pointer.released) pointer.released = pointer.cancelled = true;
            }
            return true;
        }

        const auto pointer = std::ranges::find(pointers, change.id, &Pointer::id);
        if (pointer != pointers.end()) {
            // Also holds back a move, so a pressed pointer stays where it went down for that
            // frame.
            if (pointer->pressed || pointer->released) return false;
            pointer->position = change.position;
            pointer->released = change.kind == Change::Kind::Release;
        } else if (change.kind == Change::Kind::Press) {
            // With multi-touch off, a quick second tap would otherwise find the list occupied by
            // the first and be dropped.
            if (std::ranges::any_of(pointers, &Pointer::released)) return false;
            if (multiTouch || pointers.empty()) pointers.push_back({change.id, change.position, true});
        }
        // Set for ids without a pointer too, so a mouse that moves with no button down still
        // updates PointerPosition.
        lastPosition = change.position;
        return true;
    }

    std::vector<Change> changes;
    std::vector<Pointer> pointers;
    Impulses current, next;
    Vec2 lastPosition{0};
    bool multiTouch = true;
};

State& TheState() {
    // Left undestroyed on purpose, so it can still be used while other static objects are torn
    // down at exit.
    static auto& state = *new State;
    return state;
}

}  // namespace

std::span<const Pointer> Pointers() {
    return TheState().pointers;
}
int TouchCount() {
    return static_cast<int>(Pointers().size());
}
bool PointerDown() {
    return !Pointers().empty() && Pointers().front().pressed;
}
Vec2 PointerPosition() {
    return Pointers().empty() ? TheState().lastPosition : Pointers().front().position;
}

float Wheel() {
    return TheState().current.wheel;
}
std::string_view TypedText() {
    return TheState().current.text;
}
std::span<const Key> Keys() {
    return TheState().current.keys;
}

void SetMultiTouch(bool enabled) {
    // Affects later presses; pointers that are already down stay.
    TheState().multiTouch = enabled;
}

bool IsMultiTouch() {
    return TheState().multiTouch;
}

void FeedPress(int id, Vec2 position) {
    TheState().changes.push_back({Change::Kind::Press, id, position});
}
void FeedMove(int id, Vec2 position) {
    TheState().changes.push_back({Change::Kind::Move, id, position});
}
void FeedRelease(int id, Vec2 position) {
    TheState().changes.push_back({Change::Kind::Release, id, position});
}
void FeedCancel() {
    TheState().changes.push_back({Change::Kind::Cancel});
}
void FeedWheel(float notches) {
    TheState().next.wheel += notches;
}
void FeedText(std::string_view text) {
    TheState().next.text += text;
}
void FeedKey(Key key) {
    TheState().next.keys.push_back(key);
}

}  // namespace Engine::Input
