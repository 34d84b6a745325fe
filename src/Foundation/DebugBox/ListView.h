// A list of rows of one height, of which only those in view cost anything. Main thread only.
#pragma once

#include <functional>
#include <span>

#include "Engine/Scene/Input.h"

namespace ZUV::Box {

// Kept by the caller from pass to pass.
struct ListViewState {
    void Init(int rows, int itemHeight) { *this = {.totalRows = rows, .rowHeight = itemHeight}; }

    int row = -1;  // The selected one.
    int column = 0;
    Engine::Vec2 scrollPos{0};
    int totalRows = 0;
    int rowHeight = 16;
    // Paints an insertion marker over that rectangle of the list's content.
    bool drawDropHere = false;
    Engine::Rect dropHereRect;
    // Where the last pass left the view. A `scrollPos` that differs is the caller's wish.
    Engine::Vec2 shownScrollPos{0};
};

struct ListViewElement {
    int Row, Column;
    // In GUI units.
    Engine::Vec2 TopLeft, Size;
    // In this pass.
    bool Pressed;
};

namespace ListViewShared {

// The part of a list that is in view.
struct InternalListViewState {
    InternalListViewState(ListViewState& state, float visibleHeight);

    ListViewState& State;
    int RectHeight;
    // Above the view; and the last that is at least partly in it.
    int InvisibleRows, EndRow;
};

// The scroll position that shows all of that row.
Engine::Vec2 ListViewScrollToRow(const InternalListViewState& view, int row);
// Moves the selection and scrolls to it. False for a key that the list has no use for.
bool SendKey(const InternalListViewState& view, Engine::Input::Key key, int columnCount);

}  // namespace ListViewShared

namespace ListViewGUI {

// Calls `draw` for each element in view. A height below 0 leaves that much of the window free. Without widths there is
// one column.
void ListView(ListViewState& state, float height, const std::function<void(const ListViewElement&)>& draw,
              std::span<const int> columnWidths = {});

}  // namespace ListViewGUI
}  // namespace ZUV::Box
