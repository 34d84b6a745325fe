#include "Foundation/DebugBox/WindowDelegate.h"

#include <fmt/format.h>
#include <imgui.h>

#include "Foundation/DebugBox/DebugBox.h"

namespace ZUV::Box {
namespace {

constexpr ImGuiWindowFlags Fixed = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                   ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                                   ImGuiWindowFlags_NoFocusOnAppearing;
constexpr ImGuiWindowFlags Frameless = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoBackground;

}  // namespace

void WindowDelegate::LayoutWindow() {
    OnPreLayoutWindow();
    LayoutFrame(WindowTitle());
    OnPostLayoutWindow();
}

void WindowDelegate::LayoutFrame(const std::string& caption) {
    // Setting the position in every pass would undo the dragging.
    if (_laidOutAt != WindowRect.position) ImGui::SetNextWindowPos({WindowRect.position.x, WindowRect.position.y});
    ImGui::SetNextWindowSize({WindowRect.size.x, WindowRect.size.y});
    if (std::exchange(_wantsFocus, false)) ImGui::SetNextWindowFocus();
    ImGui::Begin(Gui::Glyphs(fmt::format("{}###{}", caption, WindowId())), nullptr,
                 Fixed | (caption.empty() ? Frameless : 0));
    _laidOutAt = WindowRect.position = {ImGui::GetWindowPos().x, ImGui::GetWindowPos().y};
    OnWindow();
    ImGui::End();
}

void WindowDelegate::DrawPanel(IDebugPanel& panel) {
    ImGui::PushID(&panel);
    ImGui::BeginChild("panel", {UsefulWidth, 0}, false, ImGuiWindowFlags_NoBackground);
    panel.OnDraw();
    ImGui::EndChild();
    ImGui::PopID();
}

bool WindowDelegate::ButtonBelow(const std::string& text) const {
    ImGui::SetNextWindowPos({WindowRect.position.x + 210, WindowRect.position.y + WindowRect.size.y + 5});
    ImGui::SetNextWindowSize({100, 30});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin(fmt::format("below{}", WindowId()).c_str(), nullptr, Fixed | Frameless | ImGuiWindowFlags_NoMove);
    ImGui::PopStyleVar();
    const bool pressed = Gui::Button(text, {100, 30});
    ImGui::End();
    return pressed;
}

SingleWindow::SingleWindow(std::shared_ptr<IDebugPanel> panel) : _panel(std::move(panel)), _title(_panel->Title()) {}

void SingleWindow::OnInitialized() {
    const auto height = static_cast<float>(_panel->Height() + FrameHeight);
    WindowRect = {{0, (DesignHeight - height) / 2}, {DesignWidth, height}};
    _panel->OnInitialized();
    _panel->OnEnable();
}

void SingleWindow::OnPostLayoutWindow() {
    if (ButtonBelow("关闭") && DebugBox::Get()) DebugBox::Get()->DestroyWindow(this);
}

void SingleWindow::Dispose() {
    _panel->OnDisable();
    _panel->OnDestroy();
}

}  // namespace ZUV::Box
