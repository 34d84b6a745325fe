// What the debug box can show. Main thread only, except that the menu constructs its panels on a worker.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ZUV::Box {

class IDebugPanel {
public:
    virtual ~IDebugPanel() = default;

    virtual std::string Title() const = 0;
    // Higher comes first in the menu.
    virtual int Priority() const = 0;
    virtual int Height() const = 0;
    // Whether the game is deaf to the pointer while this shows.
    virtual bool InterceptTouchEvent() const = 0;

    virtual void OnInitialized() {}
    virtual void OnEnable() {}
    virtual void OnDraw() = 0;
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
};

// A page inside a panel.
class ISubPanel {
public:
    virtual ~ISubPanel() = default;
    virtual std::string Title() const = 0;
    virtual void DrawGUI() = 0;
};

class IFrameHandler {
public:
    virtual ~IFrameHandler() = default;
    virtual void DoFrame() = 0;
};

// The panels that the menu offers. The application marks them at its start.
namespace DebugInjectorAttribute {

inline auto& Marked() {
    static auto& makers = *new std::vector<std::function<std::shared_ptr<IDebugPanel>()>>;
    return makers;
}

template <std::derived_from<IDebugPanel> T>
void Mark() {
    Marked().push_back([] { return std::make_shared<T>(); });
}

}  // namespace DebugInjectorAttribute
}  // namespace ZUV::Box
