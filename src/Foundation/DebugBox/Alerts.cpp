/*
 * Shows the newest message of a stack as a dialog that grows with its text. Each frame
 * LayoutWindow closes the window if the stack is empty, and otherwise holds the next message back
 * until the gap after a dismissal has passed. A pressed button leads to Dismiss, which drops the
 * top message, runs the button's action and restarts the gap.
 */
#include "Foundation/DebugBox/Alerts.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Foundation/DebugBox/DebugBox.h"

namespace ZUV::Box {
namespace {

// So that the next message is seen to be another.
constexpr double GapSeconds = 0.2;
constexpr float ButtonHeight = 26;

Gui::Color ColorOf(MessageType type) {
    return type == MessageType::Warning ? Gui::Yellow : type == MessageType::Error ? Gui::Red : Gui::White;
}

}  // namespace

MessageSlice::MessageSlice(MessageType type, std::string message, std::string menuText, std::function<void()> action)
    : Type(type), Message(std::move(message)) {
    AddMenu(menuText.empty() ? "确定" : std::move(menuText), std::move(action));
}

void MessageSlice::AddMenu(std::string text, std::function<void()> action) {
    _actions.push_back({std::move(text), std::move(action)});
}

void AlertWindow::ShowAlert(const std::string& text, MessageType type) {
    if (!Engine::Strings::Trim(text).empty()) ShowAlert({type, text});
}

void AlertWindow::LayoutWindow() {
    if (_messages.empty()) return DebugBox::CloseWindow<AlertWindow>();
    if (Engine::Clock::Realtime() - _lastClosedTime >= GapSeconds) LayoutFrame("提示");
}

void AlertWindow::OnWindow() {
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    const MessageSlice& top = _messages.back();
    const ImGuiStyle& style = ImGui::GetStyle();
    const float width = ImGui::GetContentRegionAvail().x;

    ImGui::Dummy({0, 5});
    ImGui::SetCursorPosX(style.WindowPadding.x +
                         (width - ImGui::CalcTextSize(top.Message.c_str(), nullptr, false, width).x) / 2);
    Gui::Label(top.Message, ColorOf(top.Type));

    const float footer = ButtonHeight + style.WindowPadding.y;
    WindowRect.size.y = std::max(DefaultRect.size.y, ImGui::GetCursorPosY() + footer);
    ImGui::SetCursorPosY(WindowRect.size.y - footer);
    // The width that each button takes with its spacing. Two buttons in 264 units with a spacing
    // of 8 give (264 + 8) / 2 = 136, so each is 128 wide and the row fills 264.
    const float pitch = (width + style.ItemSpacing.x) / static_cast<float>(top.Menus().size());
    for (const MenuAction& menu : top.Menus()) {
        // Returns at once, because Dismiss pops the message that `top` and `menu` refer to; the
        // action is passed by value and outlives it.
        if (Gui::Button(menu.Title, {pitch - style.ItemSpacing.x, ButtonHeight})) return Dismiss(menu.Action);
        ImGui::SameLine();
    }
}

void AlertWindow::Dismiss(std::function<void()> action) {
    // Popped before the action runs: a message raised by the action lands on top and would
    // otherwise be the one removed.
    _messages.pop_back();
    WindowRect = DefaultRect;
    if (action) Engine::LogExceptions(action);
    _lastClosedTime = Engine::Clock::Realtime();
}

}  // namespace ZUV::Box
