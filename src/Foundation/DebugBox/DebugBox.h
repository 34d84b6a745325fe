// Draggable windows over the running game, for testers. Nothing of it exists until the first window is asked for.
// Main thread only.
//
//     DebugBox::OpenPanel<ConsolePanel>();
#pragma once

#include <typeinfo>

#include "Engine/Core/Event.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/EventSystem.h"
#include "Foundation/DebugBox/Alerts.h"
#include "Foundation/DebugBox/Gui.h"
#include "Foundation/DebugBox/WindowDelegate.h"

namespace ZUV::Box {

class DebugBox final : public Engine::Renderer, public Engine::IRaycaster {
public:
    static DebugBox& GetOrCreateDebugBox();
    static DebugBox* Get();

    // In a window of its own. One that shows a T already comes to the front instead.
    template <std::derived_from<IDebugPanel> T>
    static bool OpenPanel() {
        DebugBox& box = GetOrCreateDebugBox();
        if (SingleWindow* window = box.FindSingleWindowByPanel<T>()) {
            window->BringToFront();
        } else {
            box.CreateWindow(std::make_shared<SingleWindow>(std::make_shared<T>()));
        }
        return true;
    }

    template <std::derived_from<IDebugPanel> T>
    static void CloseSingleWindow() {
        if (DebugBox* box = Get()) box->DestroyWindow(box->FindSingleWindowByPanel<T>());
    }

    template <std::derived_from<WindowDelegate> T>
    static void CloseWindow() {
        static_assert(!std::derived_from<T, SingleWindow>, "Call CloseSingleWindow instead");
        if (DebugBox* box = Get()) box->DestroyWindow(box->FindWindow<T>());
    }

    static void Alert(const std::string& message, MessageType type);
    static void Message(MessageSlice slice);

    // The menu of all panels: open it as a bubble, collapse it again, close it.
    static void Run();
    static void Back();
    static void CloseDebugWindow();

    static void SetLogCache(bool enable);

    // Fits the canvas of 480 by 960 units to a screen.
    static Gui::Matrix CalculateMatrix(Engine::Vec2 screenSize);

    // A window may open and close others, or itself, during a pass. That shows from the next pass on.
    void CreateWindow(std::shared_ptr<WindowDelegate> window);
    // Null is ignored.
    void DestroyWindow(WindowDelegate* window);

    template <class T>
    T* FindWindow() const {
        return static_cast<T*>(Find([](const WindowDelegate& window) { return typeid(window) == typeid(T); }));
    }

    template <class T>
    SingleWindow* FindSingleWindowByPanel() const {
        return FindShowing(typeid(T));
    }

    // After the windows have had their turn.
    Engine::Event<> OnGUIEvent, OnFrameEvent;

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void Draw(Engine::QuadBatch& batch) override { Gui::Draw(batch); }
    bool IsSeenBy(const Engine::Camera* camera) const override { return !camera; }
    void Raycast(Engine::Vec2 screenPoint, std::vector<Engine::RaycastHit>& hits) override;

    WindowDelegate* Find(const std::function<bool(const WindowDelegate&)>& fits) const;
    SingleWindow* FindShowing(const std::type_info& panelType) const;
    template <class T>
    T& FindOrCreate();

    Gui::Matrix _guiScaledMatrix;
    std::vector<std::shared_ptr<WindowDelegate>> _windowDelegates;
    Engine::Connection _raycaster;
};

}  // namespace ZUV::Box
