// A bubble with the frame rate, which opens into a menu of every marked panel. Main thread only.
#pragma once

#include "Engine/Core/Task.h"
#include "Foundation/DebugBox/WindowDelegate.h"

namespace ZUV::Box {

enum class InitializeState { Idle, Initializing, Completed, Error };

class FPSCalculator {
public:
    // Once a frame.
    void UpdateEvent();

    int FPS = 0;

private:
    int _frameNumber = 0;
    double _lastShowFPSTime = 0;
};

class DebugWindow final : public WindowDelegate,
                          public IFrameHandler,
                          public std::enable_shared_from_this<DebugWindow> {
public:
    int WindowId() const override { return 666; }
    std::string WindowTitle() const override;
    bool InterceptTouchEvent() const override { return _isExpand && _selected && _selected->InterceptTouchEvent(); }
    void OnInitialized() override;
    void Dispose() override;
    void DoFrame() override { _fpsCalculator.UpdateEvent(); }

    void OpenDebugPanel(std::size_t index);
    // Returns the window's new height.
    float OnSelectedPanel(IDebugPanel& panel);
    // Collapses it.
    void OpenFps();

    // Of the making of the panels.
    InitializeState State = InitializeState::Idle;

private:
    static Engine::Task<> Scan(std::weak_ptr<DebugWindow> weak);
    void OnWindow() override { _isExpand ? DrawMenu() : DrawBubble(); }
    void OnPostLayoutWindow() override;
    void DrawBubble();
    void DrawMenu();
    void DrawMenuBar();
    void Deselect();

    std::vector<std::shared_ptr<IDebugPanel>> _debugPanels;
    IDebugPanel* _selected = nullptr;
    FPSCalculator _fpsCalculator;
    bool _isExpand = false;
    Engine::Vec2 _expansionSize{DesignWidth, FrameHeight};
    Engine::Vec2 _lastCollapsedLocation{0, 76};
};

}  // namespace ZUV::Box
