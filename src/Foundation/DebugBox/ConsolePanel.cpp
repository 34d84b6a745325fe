/*
 * Draws the log view from a filtered list of the cached entries. A handler on the log cache raises
 * a counter when the data changes, and OnDraw fetches the list again when that counter is above
 * zero or a filter control was used. The list and the details box below it share the selected
 * entry, which is held by shared pointer and so can still be shown after it drops out of the list.
 */
#include "Foundation/DebugBox/ConsolePanel.h"

#include <fmt/format.h>
#include <imgui.h>

#include "Engine/Core/Platform.h"
#include "Foundation/DebugBox/DebugBox.h"

namespace ZUV::Box {
namespace {

constexpr float DetailsHeight = 180;

bool CheckBox(const char* text, bool& on) {
    ImGui::SameLine(0, 0);
    const bool pressed = Gui::TextButton(std::string(on ? "☑" : "☐") + text, {80, 24});
    on ^= pressed;
    return pressed;
}

}  // namespace

void ConsolePanel::OnInitialized() {
    LogCache::Initialized();
    _dataChanged = LogCache::DataChanged().Connect([count = _modifyCount] { ++*count; });
}

void ConsolePanel::OnDestroy() {
    _listEntries.clear();
    _dataChanged = {};
    _selectedEntry = nullptr;
}

void ConsolePanel::Clear() {
    _listEntries.clear();
    LogCache::Clear();
    _selectedEntry = nullptr;
}

void ConsolePanel::OnDraw() {
    // Both calls are made before the test, as chaining them with || would leave the tools undrawn
    // in a frame where a level changed.
    const bool levelsChanged = DrawLevels(), toolsChanged = DrawTools();
    // The exchange stands first so that it runs on each draw and resets the counter; a change
    // reported during the fetch then counts for the next draw. The counter starts at 1, which
    // forces the first fetch.
    if (_modifyCount->exchange(0) > 0 || levelsChanged || toolsChanged) {
        _listEntries = LogCache::GetLogEntries(_logLevel, _isRegex, SearchFilter);
    }
    DrawList();
    DrawDetails();
}

bool ConsolePanel::DrawLevels() {
    const int before = _logLevel;
    Gui::SetFontSize(12);
    for (const LogLevel level : LogCache::AllLogLevels) {
        const int bit = static_cast<int>(level);
        const auto text =
            fmt::format("{}{}[{}]", _logLevel & bit ? "✔" : "  ", Engine::EnumName(level), LogCache::LogsCount(level));
        if (level != LogCache::AllLogLevels.front()) ImGui::SameLine(0, 3);
        // Flips this level's bit in the mask: 63 has the six lowest bits set, and pressing a level
        // of value 4 would give 59.
        if (Gui::TextButton(text, {74, 20}, LogLevelExtension::Color(level), 0.5f)) _logLevel ^= bit;
    }
    Gui::SetFontSize(Gui::NormalFontSize);
    return _logLevel != before;
}

bool ConsolePanel::DrawTools() {
    if (Gui::Button("清除", {0, 24})) Clear();
    ImGui::SameLine(0, 5);
    bool changed = Gui::TextField("##filter", SearchFilter, 160);
    ImGui::SameLine(0, 0);
    ImGui::Dummy({5, 0});
    changed |= CheckBox("正则匹配", _isRegex);
    CheckBox("锁定滚动", _lockScroll);
    if (bool listening = LogCache::IsEnable; CheckBox("监听中", listening)) DebugBox::SetLogCache(listening);
    return changed;
}

void ConsolePanel::DrawList() {
    _listViewState.totalRows = static_cast<int>(_listEntries.size());
    // 50 rows of height 20 give an offset of 1000, the full height of the rows, set again on each
    // draw while the lock is on.
    if (_lockScroll)
        _listViewState.scrollPos.y = static_cast<float>(_listViewState.totalRows * _listViewState.rowHeight);
    ListViewGUI::ListView(
        _listViewState, -DetailsHeight - ImGui::GetStyle().ItemSpacing.y, [this](const ListViewElement& element) {
            const auto& entry = _listEntries[element.Row];
            // The exchange returns the previous selection, so the details go back to the top for a
            // different entry and stay put when the same one is pressed again.
            if (element.Pressed) _rewindDetails = std::exchange(_selectedEntry, entry) != entry;
            if (element.Row == _listViewState.row) {
                const Gui::Vec2 min = element.TopLeft, max = min + element.Size;
                ImGui::GetWindowDrawList()->AddRectFilled({min.x, min.y}, {max.x, max.y},
                                                          ImGui::GetColorU32(ImGuiCol_Header));
            }
            const auto row = fmt::format("[{}]{} {}:{}", entry->datetime, LogLevelExtension::Mark(entry->level),
                                         entry->tag, Engine::Strings::CutUtf16(entry->message, 200));
            Gui::TextIn(element.TopLeft, element.Size, row, LogLevelExtension::Color(entry->level));
        });
}

void ConsolePanel::DrawDetails() {
    ImGui::BeginChild("details", {0, DetailsHeight}, true);
    if (std::exchange(_rewindDetails, false)) ImGui::SetScrollY(0);
    if (_selectedEntry) {
        // Grouping makes both labels one item, so a click on either copies the message and the
        // stack trace.
        ImGui::BeginGroup();
        Gui::Label(_selectedEntry->message, LogLevelExtension::Color(_selectedEntry->level));
        Gui::Label("\n" + _selectedEntry->stacktrace);
        ImGui::EndGroup();
        const auto& copy = Engine::Platform::Get().copyToClipboard;
        if (ImGui::IsItemClicked() && copy) copy(_selectedEntry->message + "\n\n" + _selectedEntry->stacktrace);
    }
    ImGui::EndChild();
}

}  // namespace ZUV::Box
