// Pointers and typed text, as the host feeds them in. Main thread only.
//
// What is fed between two frames shows in the next one. A pointer changes at most once a frame, so that even the
// quickest tap is seen pressed in one frame and released in a later one.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

namespace Engine::Input {

// The mouse, or a finger.
struct Pointer {
    int id = 0;
    Vec2 position{0};        // In screen points.
    bool pressed = false;    // Went down in this frame.
    bool released = false;   // Went up in this frame, its last.
    bool cancelled = false;  // Released because the application lost the focus: it must not click.
};

enum class Key { Backspace, Delete, Enter, Escape, Tab, Left, Right, Up, Down, Home, End, PageUp, PageDown };

// The pointers that are down or just released, oldest first.
std::span<const Pointer> Pointers();
int TouchCount();
// Whether the oldest pointer went down, or up, in this frame.
bool PointerDown();
// Of the oldest pointer, or else where the mouse was last seen.
Vec2 PointerPosition();

// Notches turned in this frame; positive is away from the player.
float Wheel();
std::string_view TypedText();
std::span<const Key> Keys();

// While off, a pointer that goes down beside another is ignored. On at first.
void SetMultiTouch(bool enabled);
bool IsMultiTouch();

// For the host.
void FeedPress(int id, Vec2 position);
void FeedMove(int id, Vec2 position);
void FeedRelease(int id, Vec2 position);
void FeedCancel();
void FeedWheel(float notches);
void FeedText(std::string_view text);
void FeedKey(Key key);

}  // namespace Engine::Input
