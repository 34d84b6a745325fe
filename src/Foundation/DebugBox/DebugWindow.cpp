/*
 * Runs the debug box's window, from collapsed bubble to menu and back. OnInitialized places the
 * bubble and starts Scan, which has the marked panels built on a worker, initializes them and sets
 * State to Completed. OpenDebugPanel expands the window and OpenFps collapses it, both by
 * rewriting the inherited WindowRect. OnSelectedPanel, OpenFps and Dispose all go through
 * Deselect, so a panel gets OnDisable before another is enabled or the list is destroyed.
 */
#include "Foundation/DebugBox/DebugWindow.h"

#include <algorithm>

#include <fmt/format.h>
#include <imgui.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Workers.h"
#include "Foundation/DebugBox/Gui.h"

namespace ZUV::Box {
namespace {

constexpr Engine::Vec2 BubbleSize{76, 76};
constexpr std::size_t MostFixedButtons = 5;
constexpr float MenuMinWidth = 90, MenuBarHeight = 24;

}  // namespace

// Averages over at least a second: 61 frames in 1.02 s give 59.8, cut to 59. The next span starts
// at the moment read here.
void FPSCalculator::UpdateEvent() {
    ++_frameNumber;
    const double seconds = Engine::Clock::Realtime() - _lastShowFPSTime;
    if (seconds < 1) return;
    FPS = static_cast<int>(std::exchange(_frameNumber, 0) / seconds);
    _lastShowFPSTime += seconds;
}

std::string DebugWindow::WindowTitle() const {
    return _isExpand ? fmt::format("ZUV[FPS:{}]", _fpsCalculator.FPS) : "";
}

void DebugWindow::OnInitialized() {
    WindowRect = {_lastCollapsedLocation, BubbleSize};
    State = InitializeState::Initializing;
    // Scan drops its panels unless State is Initializing, so that is set first. A shared_ptr must
    // own the window, or the weak pointer is empty.
    Scan(weak_from_this());
}

Engine::Task<> DebugWindow::Scan(std::weak_ptr<DebugWindow> weak) {
    auto making = Engine::Workers::Run([makers = DebugInjectorAttribute::Marked()] {
        std::vector<std::shared_ptr<IDebugPanel>> made;
        for (const auto& make : makers) {
            const auto panel = make();
            // Descending priority, with equals in the order of marking: 10, 30, 10 become 30,
            // first 10, second 10.
            made.insert(std::ranges::upper_bound(made, panel->Priority(), std::greater(), &IDebugPanel::Priority),
                        panel);
        }
        return made;
    });
    try {
        const auto panels = co_await making;
        const auto self = weak.lock();
        // Dispose may have run during the wait; the new panels are then dropped uninitialized.
        if (!self || self->State != InitializeState::Initializing) co_return;
        for (const auto& panel : panels) panel->OnInitialized();
        self->_debugPanels = panels;
        // The window may have been opened while it still showed the waiting text.
        if (!panels.empty() && self->_isExpand) self->OnSelectedPanel(*panels.front());
        self->State = InitializeState::Completed;
    } catch (...) {
        if (const auto self = weak.lock()) self->State = InitializeState::Error;
        Engine::Log::Exception(std::current_exception());
    }
}

void DebugWindow::Dispose() {
    Deselect();
    for (const auto& panel : std::exchange(_debugPanels, {})) panel->OnDestroy();
    State = InitializeState::Idle;
}

void DebugWindow::OpenDebugPanel(std::size_t index) {
    _isExpand = true;
    _lastCollapsedLocation = WindowRect.position;
    if (State == InitializeState::Completed && !_debugPanels.empty()) {
        WindowRect.position = {0, (DesignHeight - OnSelectedPanel(*_debugPanels.at(index))) / 2};
    } else {
        WindowRect = {{0, 460}, _expansionSize};
    }
}

float DebugWindow::OnSelectedPanel(IDebugPanel& panel) {
    Deselect();
    _selected = &panel;
    panel.OnEnable();
    _expansionSize.y = static_cast<float>(panel.Height() + FrameHeight);
    WindowRect.size = _expansionSize;
    return _expansionSize.y;
}

void DebugWindow::OpenFps() {
    _isExpand = false;
    WindowRect = {_lastCollapsedLocation, BubbleSize};
    Deselect();
}

void DebugWindow::Deselect() {
    // Cleared before the call, so a panel that closes the window from OnDisable is not disabled
    // twice.
    if (_selected) std::exchange(_selected, nullptr)->OnDisable();
}

void DebugWindow::OnPostLayoutWindow() {
    if (_isExpand && ButtonBelow("返回")) OpenFps();
}

void DebugWindow::DrawBubble() {
    ImGui::SetCursorPos({20, 20});
    Gui::SetFontSize(12);
    // ImGui takes the identity from ### on, so the button stays the same one when the number
    // changes between press and release.
    const bool pressed = Gui::Button(fmt::format("{}###fps", _fpsCalculator.FPS), {36, 36});
    Gui::SetFontSize(6);
    Gui::TextIn(WindowRect.position + Engine::Vec2(20), {36, 10}, "FPS", Gui::Green, 0.5f);
    Gui::SetFontSize(Gui::NormalFontSize);
    // Comes last, because opening rewrites WindowRect, which places the text above.
    if (pressed) OpenDebugPanel(0);
}

void DebugWindow::DrawMenu() {
    if (State != InitializeState::Completed) {
        return Gui::Label(State == InitializeState::Error ? "扫描面板出错了，请检查." : "请等待...");
    }
    DrawMenuBar();
    // The panel may close this window, which lets go of the panels.
    const auto panels = _debugPanels;
    if (_selected) DrawPanel(*_selected);
}

void DebugWindow::DrawMenuBar() {
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    const bool scrolls = _debugPanels.size() > MostFixedButtons;
    // Solves n * width + (n - 1) * gap = UsefulWidth; the max keeps an empty list from dividing by
    // zero.
    const float width =
        scrolls ? MenuMinWidth : (UsefulWidth + gap) / std::max(1.f, static_cast<float>(_debugPanels.size())) - gap;
    ImGui::BeginChild("menu", {UsefulWidth, MenuBarHeight}, false,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground);
    // A held button is the active item and would otherwise block the hover, and with it dragging
    // the bar.
    if (scrolls && ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem)) {
        const ImGuiIO& io = ImGui::GetIO();
        ImGui::SetScrollX(ImGui::GetScrollX() - io.MouseWheel * width -
                          (ImGui::IsMouseDragging(0) ? io.MouseDelta.x : 0));
    }
    // Still set in the pass of the release, so letting go after a drag selects nothing.
    const bool dragged = scrolls && ImGui::GetMouseDragDelta().x != 0;
    for (const auto& panel : _debugPanels) {
        const ImVec4 color(0, panel.get() == _selected ? 0.55f : 0, 0, 1);
        for (const ImGuiCol state : {ImGuiCol_Button, ImGuiCol_ButtonHovered}) ImGui::PushStyleColor(state, color);
        const bool pressed = Gui::Button(panel->Title(), {width, MenuBarHeight});
        ImGui::PopStyleColor(2);
        ImGui::SameLine();
        if (pressed && !dragged) OnSelectedPanel(*panel);
    }
    ImGui::EndChild();
}

}  // namespace ZUV::Box
