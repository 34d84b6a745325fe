// The windows of the debug box. Lengths are in the units of its canvas, from the top left. Main thread only.
#pragma once

#include <optional>

#include "Engine/Core/Math.h"
#include "Foundation/DebugBox/DebugPanel.h"

namespace ZUV::Box {

class WindowDelegate {
public:
    static constexpr int DesignWidth = 480, DesignHeight = 960, UsefulWidth = 460;
    // What a window adds to the height of its panel.
    static constexpr int FrameHeight = 65;

    struct Area {
        Engine::Vec2 position{0}, size{0};
        bool operator==(const Area&) const = default;
    };

    virtual ~WindowDelegate() = default;

    virtual int WindowId() const = 0;
    // A window without one has no frame either.
    virtual std::string WindowTitle() const = 0;
    virtual bool InterceptTouchEvent() const { return true; }
    virtual void OnInitialized() {}
    virtual void Dispose() {}
    // Its share of a GUI pass.
    virtual void LayoutWindow();

    // With the next pass.
    void BringToFront() { _wantsFocus = true; }

    // Dragging moves it.
    Area WindowRect;

protected:
    virtual void OnPreLayoutWindow() {}
    virtual void OnWindow() {}
    virtual void OnPostLayoutWindow() {}

    // The frame, with OnWindow inside.
    void LayoutFrame(const std::string& caption);
    static void DrawPanel(IDebugPanel& panel);
    // For OnPostLayoutWindow.
    bool ButtonBelow(const std::string& text) const;

private:
    std::optional<Engine::Vec2> _laidOutAt;
    bool _wantsFocus = false;
};

// Shows one panel, and ends it when it closes.
class SingleWindow final : public WindowDelegate {
public:
    explicit SingleWindow(std::shared_ptr<IDebugPanel> panel);

    int WindowId() const override { return _id; }
    std::string WindowTitle() const override { return _title; }
    bool InterceptTouchEvent() const override { return _panel->InterceptTouchEvent(); }
    void OnInitialized() override;
    void Dispose() override;

    IDebugPanel& Panel() const { return *_panel; }

private:
    void OnWindow() override { DrawPanel(*_panel); }
    void OnPostLayoutWindow() override;

    static inline int _windowId = 1014;
    const int _id = ++_windowId;
    const std::shared_ptr<IDebugPanel> _panel;
    const std::string _title;
};

}  // namespace ZUV::Box
