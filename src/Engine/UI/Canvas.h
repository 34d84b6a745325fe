// The root of a tree of UI. It draws the renderers below it, particles included, parents first and siblings in order.
// Main thread only.
//
// A canvas inside another is only a part of it, unless `overrideSorting` makes it sort on its own.
#pragma once

#include <optional>
#include <span>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

class Canvas final : public Renderer {
public:
    enum class Mode {
        Overlay,  // Fills the screen, above all that cameras show. Needs no camera, so it can outlive scenes.
        Camera,   // Fills the view of `camera`, at `planeDistance` from it.
        World,    // Stays where its object is, seen by `camera` or else by the camera of its layer.
    };

    Canvas() { sortingLayer = SortingLayer::Forward; }

    // Those that are active and enabled.
    static std::span<Canvas* const> Running();
    // The outermost canvas at or above an object; null when there is none.
    static Canvas* RootOf(const GameObject& object);

    // These three count on a root canvas only.
    Mode mode = Mode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 100;

    bool overrideSorting = false;

    Canvas& Root() const { return *RootOf(Owner()); }
    // These three answer for the root. There is no camera for an overlay.
    Camera* ViewCamera() const;
    float PlaneDistance() const { return Root().planeDistance; }
    // Screen pixels to one unit of a canvas that fills the screen.
    float ScaleFactor() const;

    // Whether it is drawn and raycast as a thing of its own, and not as a part of the canvas above it.
    bool SortsItself() const { return overrideSorting || &Root() == this; }
    // Makes a root canvas cover the screen, as every frame does.
    void FitToScreen();

    void Draw(QuadBatch& batch) override;
    bool IsSeenBy(const Camera* viewer) const override;
    bool IsGroup() const override { return true; }
    void Read(Field fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};
ENUM_NAMES(Canvas::Mode, Overlay, Camera, World)

// The object's T if it is active and enabled, or null.
template <class T>
T* RunningComponent(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

// Conversions for an object on a canvas of any mode.
Vec2 LocalToScreen(const GameObject& object, Vec2 localPoint);
// Nothing when the object is seen edge on or is scaled to nothing.
std::optional<Vec2> ScreenToLocal(const GameObject& object, Vec2 screenPoint);
// Around the rectangle as the screen shows it.
Rect ScreenRect(const RectTransform& rect);

}  // namespace Engine
