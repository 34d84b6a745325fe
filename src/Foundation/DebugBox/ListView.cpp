/*
 * Draws a scrolling list of which just the rows in view reach the caller's draw function. ListView
 * applies a scroll that the caller asked for, reads back where ImGui put it, and works out the
 * visible rows from that. A press or a key then moves the selection and may write a new scrollPos,
 * which takes effect in the next pass. Selection and scroll live in the caller's ListViewState.
 */
#include "Foundation/DebugBox/ListView.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>
#include <imgui_internal.h>

namespace ZUV::Box {

using Engine::Vec2;

// The row height must be above 0. With rows of 16, a scroll of 40 and a height of 100,
// InvisibleRows is 2 and EndRow is 2 + ceil(108 / 16) - 1 = 8. EndRow can lie past the last row of
// a short list.
ListViewShared::InternalListViewState::InternalListViewState(ListViewState& state, float visibleHeight)
    : State(state), RectHeight(std::max(static_cast<int>(visibleHeight), 1)) {
    const auto rowHeight = static_cast<float>(state.rowHeight);
    InvisibleRows = static_cast<int>(state.scrollPos.y / rowHeight);
    EndRow = InvisibleRows +
             static_cast<int>(std::ceil((std::fmod(state.scrollPos.y, rowHeight) + RectHeight) / rowHeight)) - 1;
}

Vec2 ListViewShared::ListViewScrollToRow(const InternalListViewState& view, int row) {
    const ListViewState& state = view.State;
    // The rows at both edges may be cut off, so just those strictly between stay put. With the
    // numbers above, row 8 scrolls to 9 * 16 - 100 = 44 and row 2 to 32.
    if (view.InvisibleRows < row && row < view.EndRow) return state.scrollPos;
    const int y = row <= view.InvisibleRows ? row * state.rowHeight : (row + 1) * state.rowHeight - view.RectHeight;
    return {state.scrollPos.x, std::max(std::min(y, state.totalRows * state.rowHeight - view.RectHeight), 0)};
}

bool ListViewShared::SendKey(const InternalListViewState& view, Engine::Input::Key key, int columnCount) {
    using enum Engine::Input::Key;
    ListViewState& state = view.State;
    const int last = state.totalRows - 1, page = view.EndRow - view.InvisibleRows;
    // clang-format off
    switch (key) {
        // The comparisons count as 0 or 1, so Up leaves an unselected -1 alone and Down turns it
        // into 0.
        case Up:       state.row -= state.row > 0; break;
        case Down:     state.row += state.row < last; break;
        case Left:     state.column -= state.column > 0; break;
        case Right:    state.column += state.column < columnCount - 1; break;
        case Home:     state.row = 0; break;
        case End:      state.row = last; break;
        case PageUp:   state.row = std::max(state.row - page, 0); break;
        case PageDown: state.row = std::min(state.row + page, last); break;
        default:       return false;
    }
    // clang-format on
    state.scrollPos = ListViewScrollToRow(view, state.row);
    return true;
}

void ListViewGUI::ListView(ListViewState& state, float height, const std::function<void(const ListViewElement&)>& draw,
                           std::span<const int> columnWidths) {
    const auto contentHeight = static_cast<float>(state.totalRows * state.rowHeight + 3);
    ImGui::SetNextWindowContentSize({0, contentHeight});
    // An unchanged scrollPos is not forced, which leaves scrolling by wheel or bar to ImGui.
    if (state.scrollPos != state.shownScrollPos) ImGui::SetNextWindowScroll({state.scrollPos.x, state.scrollPos.y});
    // Named by the state's address, which must stay the same from pass to pass for ImGui to keep
    // the scroll and focus.
    ImGui::BeginChild(ImGui::GetID(&state), {0, height});
    // By now ImGui has limited a wished scroll to the content, and `view` below must be built from
    // the real position.
    state.shownScrollPos = state.scrollPos = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    const ListViewShared::InternalListViewState view(state, ImGui::GetWindowHeight());

    const Vec2 origin(ImGui::GetCursorScreenPos().x, ImGui::GetCursorScreenPos().y);
    const int wholeWidth[] = {std::max(static_cast<int>(ImGui::GetContentRegionAvail().x), 1)};
    if (columnWidths.empty()) columnWidths = wholeWidth;
    // One item as tall as the content catches the press, and the loop finds the element under it.
    // Activation is reported in the pass where the press begins.
    ImGui::InvisibleButton("rows", {static_cast<float>(wholeWidth[0]), contentHeight});
    const bool pressed = ImGui::IsItemActivated();
    const int columnCount = static_cast<int>(columnWidths.size());

    for (int row = view.InvisibleRows; row <= view.EndRow && row < state.totalRows; ++row) {
        Vec2 at = origin + Vec2(0, row * state.rowHeight);
        for (int column = 0; column < columnCount; at.x += static_cast<float>(columnWidths[column++])) {
            const Vec2 size(columnWidths[column], state.rowHeight);
            const bool hit = pressed && ImGui::IsMouseHoveringRect({at.x, at.y}, {at.x + size.x, at.y + size.y});
            if (hit) {
                state.row = row;
                state.column = column;
                state.scrollPos = ListViewShared::ListViewScrollToRow(view, row);
            }
            // Called after the selection has moved, so the pressed element already sees itself
            // selected.
            draw({row, column, at, size, hit});
        }
    }
    if (state.drawDropHere) {
        const Vec2 min = origin + state.dropHereRect.min, max = origin + state.dropHereRect.max;
        ImGui::GetWindowDrawList()->AddRectFilled({min.x, min.y}, {max.x, max.y},
                                                  ImGui::GetColorU32(ImGuiCol_DragDropTarget));
    }
    // The first test keeps Home from selecting row 0 of an empty list.
    if (state.totalRows > 0 && ImGui::IsWindowFocused()) {
        for (const auto key : Engine::Input::Keys()) ListViewShared::SendKey(view, key, columnCount);
    }
    ImGui::EndChild();
}

}  // namespace ZUV::Box
