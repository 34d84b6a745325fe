// The debug box's immediate-mode GUI: Dear ImGui, fed from the engine's input and drawn through its renderer.
// Main thread only.
//
// Texts go through the functions below, which see to it that the font has their glyphs. Layout calls go to ImGui.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

namespace Engine {
class QuadBatch;
}

namespace ZUV::Box::Gui {

using Engine::Color;
using Engine::Vec2;

inline constexpr Color White{1, 1, 1}, Green{0, 1, 0}, Red{1, 0, 0}, Yellow{1, 0.92156863f, 0.015686275f};
inline constexpr float NormalFontSize = 14;

// Where the GUI's units lie on the screen. Both run from the top left.
struct Matrix {
    float scale = 1;
    Vec2 translation{0};
};

// Takes this frame's input and lays out what `contents` asks for. An exception from it is logged and ends the pass.
void RunPass(const Matrix& matrix, Vec2 canvasSize, const std::function<void()>& contents);
// Draws what the last pass laid out.
void Draw(Engine::QuadBatch& batch);

// The texts of the last pass that are in view, each with the screen point of its middle.
struct Item {
    std::string text;
    Vec2 screenPoint;
};
std::span<const Item> Items();

// For a text that is handed to ImGui directly. Its glyphs are there from the next pass on.
const char* Glyphs(const std::string& text);

void SetFontSize(float size);
// Wraps at the window's edge.
void Label(const std::string& text, Color color = White);
// On one line, without taking room in the layout, and cut at the area's edge. `align` is 0 for left, 0.5 for centred.
void TextIn(Vec2 topLeft, Vec2 size, const std::string& text, Color color = White, float align = 0);
bool Button(const std::string& text, Vec2 size = {0, 0});
// A button that is nothing but its text.
bool TextButton(const std::string& text, Vec2 size, Color color = White, float align = 0);
// These two are true when they have changed the value.
bool Toggle(const std::string& text, bool& on);
bool TextField(const char* id, std::string& text, float width);
// Makes what comes next, `width` wide, end at the right edge of the current row.
void AlignRight(float width);

}  // namespace ZUV::Box::Gui
