/*
 * Owns the debug windows and drives them from one hidden game object that is kept across scenes.
 * The static calls that open something create this object on demand, while those that close or
 * collapse leave it uncreated. Update gives frame handlers their turn, LateUpdate lays out the
 * windows in one GUI pass, and each then raises its event. Both loops walk a copy of the window
 * list, as opening or closing a window changes the list itself.
 */
#include "Foundation/DebugBox/DebugBox.h"

#include <limits>

#include "Engine/Core/Screen.h"
#include "Foundation/DebugBox/DebugWindow.h"
#include "Foundation/DebugBox/LogCache.h"

namespace ZUV::Box {
namespace {

constexpr Engine::Vec2 ReferenceResolution{WindowDelegate::DesignWidth, WindowDelegate::DesignHeight};

Engine::Ref<DebugBox> instance;

}  // namespace

DebugBox& DebugBox::GetOrCreateDebugBox() {
    if (!instance) {
        Engine::GameObject& object = Engine::GameObject::Create("ZUV");
        object.hidden = true;
        object.KeepAcrossScenes();
        instance = object.AddComponent<DebugBox>();
    }
    return *instance;
}

DebugBox* DebugBox::Get() {
    return instance.Get();
}

template <class T>
T& DebugBox::FindOrCreate() {
    if (!FindWindow<T>()) CreateWindow(std::make_shared<T>());
    return *FindWindow<T>();
}

void DebugBox::Alert(const std::string& message, MessageType type) {
    // A blank message still creates a missing window, which closes itself at its next layout if it
    // has nothing to show.
    GetOrCreateDebugBox().FindOrCreate<AlertWindow>().ShowAlert(message, type);
}

void DebugBox::Message(MessageSlice slice) {
    GetOrCreateDebugBox().FindOrCreate<AlertWindow>().ShowAlert(std::move(slice));
}

void DebugBox::Run() {
    GetOrCreateDebugBox().FindOrCreate<DebugWindow>();
}

void DebugBox::Back() {
    if (DebugWindow* menu = instance ? instance->FindWindow<DebugWindow>() : nullptr) menu->OpenFps();
}

void DebugBox::CloseDebugWindow() {
    CloseWindow<DebugWindow>();
}

void DebugBox::SetLogCache(bool enable) {
    LogCache::IsEnable = enable;
    enable ? LogCache::Start() : LogCache::Stop();
}

// Portrait fits the width less 20 pixels, landscape the height, and the other axis is centred. A
// 500 by 1200 screen gives scale 480 / 480 = 1 and a shift of (0, 120); 1920 by 1080 gives 1080 /
// 960 = 1.125 and (690, 0). A square screen counts as landscape.
Gui::Matrix DebugBox::CalculateMatrix(Engine::Vec2 screenSize) {
    const bool portrait = screenSize.x < screenSize.y;
    const float scale = portrait ? (screenSize.x - 20) / ReferenceResolution.x : screenSize.y / ReferenceResolution.y;
    const Engine::Vec2 margin = (screenSize - ReferenceResolution * scale) / 2.f;
    return {scale, portrait ? Engine::Vec2(0, margin.y) : Engine::Vec2(margin.x, 0)};
}

void DebugBox::CreateWindow(std::shared_ptr<WindowDelegate> window) {
    window->OnInitialized();
    window->BringToFront();
    // A window that is passed in again moves to the end of the list and is not entered twice.
    std::erase(_windowDelegates, window);
    _windowDelegates.push_back(std::move(window));
}

void DebugBox::DestroyWindow(WindowDelegate* window) {
    const auto found = std::ranges::find(_windowDelegates, window, &std::shared_ptr<WindowDelegate>::get);
    if (found == _windowDelegates.end()) return;
    // Taken off the list before Dispose, so code that Dispose runs no longer finds the window,
    // while this pointer keeps it alive until the call ends.
    const auto closing = std::move(*found);
    _windowDelegates.erase(found);
    closing->Dispose();
}

void DebugBox::Awake() {
    _guiScaledMatrix = CalculateMatrix(Engine::Screen::Get().Size());
    sortingLayer = Engine::SortingLayer::Forward;
    sortingOrder = std::numeric_limits<int>::max();
    _raycaster = Engine::EventSystem::AddRaycaster(*this);
}

void DebugBox::Update() {
    for (const auto& window : std::vector(_windowDelegates)) {
        if (auto* handler = dynamic_cast<IFrameHandler*>(window.get())) handler->DoFrame();
    }
    OnFrameEvent();
}

void DebugBox::LateUpdate() {
    Gui::RunPass(_guiScaledMatrix, ReferenceResolution, [this] {
        // The copy also keeps a window alive that closes itself.
        for (const auto& window : std::vector(_windowDelegates)) window->LayoutWindow();
        OnGUIEvent();
    });
}

void DebugBox::Raycast(Engine::Vec2, std::vector<Engine::RaycastHit>& hits) {
    // The point is not looked at: one window that intercepts touches makes the box a hit wherever
    // the touch lands.
    if (Find(&WindowDelegate::InterceptTouchEvent)) hits.push_back({.object = Owner()});
}

WindowDelegate* DebugBox::Find(const std::function<bool(const WindowDelegate&)>& fits) const {
    const auto found = std::ranges::find_if(_windowDelegates, [&](const auto& window) { return fits(*window); });
    return found == _windowDelegates.end() ? nullptr : found->get();
}

SingleWindow* DebugBox::FindShowing(const std::type_info& panelType) const {
    // The static cast holds because the test accepts a window only if it is a SingleWindow, and
    // null stays null. The panel's type must match exactly; a class derived from it does not
    // count.
    return static_cast<SingleWindow*>(Find([&](const WindowDelegate& window) {
        const auto* single = dynamic_cast<const SingleWindow*>(&window);
        const IDebugPanel* panel = single ? &single->Panel() : nullptr;
        return panel && typeid(*panel) == panelType;
    }));
}

}  // namespace ZUV::Box
