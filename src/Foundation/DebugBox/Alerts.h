// Messages with buttons, the newest first. Raise them through DebugBox. Main thread only.
#pragma once

#include <span>

#include "Foundation/DebugBox/WindowDelegate.h"

namespace ZUV::Box {

enum class MessageType { Info, Warning, Error, None };

struct MenuAction {
    std::string Title;
    std::function<void()> Action;
};

class MessageSlice {
public:
    MessageSlice(MessageType type, std::string message, std::string menuText = "",
                 std::function<void()> action = nullptr);

    // Any button dismisses the message.
    void AddMenu(std::string text, std::function<void()> action = nullptr);
    std::span<const MenuAction> Menus() const { return _actions; }

    MessageType Type;
    std::string Message;

private:
    std::vector<MenuAction> _actions;
};

// Closes itself when no message is left.
class AlertWindow final : public WindowDelegate {
public:
    AlertWindow() { WindowRect = DefaultRect; }

    // A blank text is ignored.
    void ShowAlert(const std::string& text, MessageType type);
    void ShowAlert(MessageSlice slice) { _messages.push_back(std::move(slice)); }

    int WindowId() const override { return 667; }
    std::string WindowTitle() const override { return "注意"; }
    void LayoutWindow() override;

private:
    static constexpr Area DefaultRect{{100, 400}, {280, 160}};

    void OnWindow() override;
    void Dismiss(std::function<void()> action);

    std::vector<MessageSlice> _messages;
    double _lastClosedTime = 0;
};

}  // namespace ZUV::Box
