/*
 * Fits, paints and converts coordinates for trees of UI. Enabled canvases stand in one list; in
 * the layout phase and whenever the screen changes, they are fitted first and then the root trees
 * are rebuilt. Draw hands a tree to a Painter, which carries opacity, the pressed state and holes
 * down from parent to child. The free functions at the end map points between an object's plane
 * and the screen, through the camera that shows the object.
 */
#include "Engine/UI/Canvas.h"

#include <limits>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/QuadBatch.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Control.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Mask.h"

namespace Engine {
namespace {

std::vector<Canvas*>& RunningCanvases() {
    static auto& canvases = *new std::vector<Canvas*>;
    return canvases;
}

void SettleCanvases() {
    // A hole may follow a rectangle on another canvas, so all canvases are in place before anything is arranged.
    for (Canvas* canvas : RunningCanvases()) canvas->FitToScreen();
    for (Canvas* canvas : RunningCanvases()) {
        if (&canvas->Root() == canvas) Layout::Rebuild(canvas->Owner());
    }
}

// The main camera has precedence; its overlays are tried in order only when it does not see the
// layer.
Camera* CameraOfLayer(Layer layer) {
    Camera* main = Camera::Main();
    if (!main || main->Sees(layer)) return main;
    for (const auto& overlay : main->overlays) {
        if (overlay && overlay->Sees(layer)) return overlay.Get();
    }
    return nullptr;
}

Camera* CameraShowing(const GameObject& object) {
    const Canvas* canvas = Canvas::RootOf(object);
    return canvas ? canvas->ViewCamera() : CameraOfLayer(object.layer);
}

// Walks the objects of one self-sorting canvas and adds their quads.
class Painter {
public:
    Painter(QuadBatch& batch, const Canvas& canvas) : _batch(batch), _canvas(canvas) {}

    // What an object takes over from those above and before it.
    struct Inherited {
        float alpha = 1;
        const Control* control = nullptr;
        std::optional<Mat4> press;  // In world space.
        const Image* hole = nullptr;
    };

    // The state is passed by value, so what an object changes reaches its descendants but not its
    // siblings.
    void Paint(const GameObject& object, Inherited state) {
        const auto* nested = object.GetComponent<Canvas>();
        // A nested canvas that sorts itself is painted by its own Draw, and a disabled one hides
        // all that is below it.
        if (nested && nested != &_canvas && (nested->overrideSorting || !nested->IsEnabled())) return;
        if (const auto* group = RunningComponent<CanvasGroup>(object)) state.alpha *= group->alpha;
        if (state.alpha <= 0) return;
        if (const auto* control = RunningComponent<Control>(object)) Enter(*control, state);

        const Mat4& world = object.transform.WorldMatrix();
        // The press is a world transform, so it goes on the left, after the object's own.
        const Mat4 transform = state.press ? *state.press * world : world;
        for (const auto& component : object.Components()) {
            auto* renderer = dynamic_cast<Renderer*>(component.get());
            // Groups are left out because a canvas is itself a renderer: drawing it here would
            // start a second walk of the same tree.
            if (renderer && renderer->IsActiveAndEnabled() && !renderer->IsGroup()) Draw(*renderer, transform, state);
        }

        const auto* clip = RunningComponent<Mask>(object) ? object.GetComponent<RectTransform>() : nullptr;
        if (clip) {
            // Set again because a renderer may have left another transform behind, as WorldText
            // does. The clip starts after the object's own renderers, so it cuts only the
            // children.
            _batch.SetTransform(transform);
            _batch.PushClip(clip->LocalRect());
        }
        // A hole from above applies to the object's own images and not to its children. Below,
        // each running Unmask sets the hole for the siblings after it and is not painted itself.
        state.hole = nullptr;
        for (const auto& child : object.Children()) {
            if (!child->IsActive()) continue;
            if (RunningComponent<Unmask>(*child)) {
                state.hole = RunningComponent<Image>(*child);
            } else {
                Paint(*child, state);
            }
        }
        if (clip) _batch.PopClip();
    }

private:
    // The nearest control replaces the one above it. An outer press stays in force unless this
    // control has a scale of its own, which then takes its place.
    static void Enter(const Control& control, Inherited& state) {
        state.control = &control;
        const auto* rect = control.GetComponent<RectTransform>();
        if (!rect || control.StateScale() == 1) return;
        const Vec3 center = rect->WorldCenter();
        const Mat4 shrunk = glm::scale(glm::translate(Mat4(1), center), Vec3(control.StateScale()));
        // Scales about the centre: at 0.95, a corner 100 units away is drawn 95 away.
        state.press = glm::translate(shrunk, -center);
    }

    void Draw(Renderer& renderer, const Mat4& transform, const Inherited& state) {
        // Only the image that the control names takes its tint; other renderers below the control
        // just fade with alpha.
        const bool showsState = state.control && state.control->image.Get() == &renderer;
        _batch.tint = showsState ? state.control->StateTint() : Color();
        _batch.tint.a *= state.alpha;
        _batch.material = renderer.material.get();
        _batch.SetTransform(transform);

        const auto* image = state.hole ? dynamic_cast<const Image*>(&renderer) : nullptr;
        // Only an image without a sprite is drawn around the hole; one with a sprite is drawn
        // whole.
        if (image && !image->sprite) {
            DrawAround(*state.hole, *image);
        } else {
            renderer.Draw(_batch);
        }
    }

    void DrawAround(const Image& hole, const Image& cover) {
        const auto toCover = [&](Vec2 point) {
            return Vec2(cover.GetTransform().ToLocal(hole.GetTransform().ToWorld({point, 0})));
        };
        const Rect own = hole.DrawnRect();
        const Vec2 a = toCover(own.min), b = toCover(own.max);
        // The corners are sorted again because a flip or turn between the two objects can swap
        // them, and a Rect needs min below max.
        _batch.AddWithHole(cover.DrawnRect(), cover.color, hole.sprite.get(), {glm::min(a, b), glm::max(a, b)},
                           hole.borderScale);
    }

    QuadBatch& _batch;
    const Canvas& _canvas;
};

}  // namespace

std::span<Canvas* const> Canvas::Running() {
    return RunningCanvases();
}

// Climbs to the top without stopping, so the last canvas found is the outermost. Disabled canvases
// count too.
Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* outermost = nullptr;
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (auto* canvas = at->GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost;
}

Camera* Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root.mode == Mode::Overlay) return nullptr;
    return root.camera ? root.camera.Get() : CameraOfLayer(root.Owner().layer);
}

float Canvas::ScaleFactor() const {
    const auto* scaler = Root().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(Screen::Get().Size()) : 1;
}

void Canvas::FitToScreen() {
    if (&Root() != this || mode == Mode::World) return;
    const Vec2 screen = Screen::Get().Size();
    // A 540 by 960 screen at a scale of 0.5 gives a canvas of 1080 by 1920 units.
    const Vec2 size = screen / ScaleFactor();
    RectTransform::Of(Owner()).SetSize(size);

    Transform& transform = GetTransform();
    if (const Camera* viewer = ViewCamera()) {
        transform.SetPosition(viewer->ScreenToWorld({screen / 2.f, planeDistance}));
        transform.SetRotation(viewer->GetTransform().Rotation());
        // Makes the canvas as high as the view at that distance: a view 10 high and a canvas 1920
        // high give 10 / 1920.
        transform.localScale = Vec3(viewer->ViewSize(planeDistance).y / size.y);
    } else {
        // Without a camera, one world unit is one screen pixel, which LocalToScreen and
        // ScreenToLocal rely on.
        transform.SetPosition({screen / 2.f, 0});
        transform.SetRotation({1, 0, 0, 0});
        transform.localScale = Vec3(ScaleFactor());
    }
}

void Canvas::Draw(QuadBatch& batch) {
    const Color tint = batch.tint;
    Painter::Inherited state;
    // Painting starts at this canvas, so groups above it are added here. Starting from the parent
    // keeps the canvas's own group from counting twice.
    if (const GameObject* parent = Owner().Parent()) state.alpha = CanvasGroup::On(*parent).alpha;
    Painter(batch, *this).Paint(Owner(), state);
    batch.tint = tint;
}

bool Canvas::IsSeenBy(const Camera* viewer) const {
    if (!SortsItself() || !Root().IsEnabled()) return false;
    // A canvas for the screen falls back to an overlay when its camera is gone; one in the world cannot.
    return viewer == ViewCamera() && (viewer || Root().mode != Mode::World);
}

void Canvas::Read(Field fields) {
    Renderer::Read(fields);
    fields("mode", mode);
    fields("camera", camera);
    fields("planeDistance", planeDistance);
    fields("overrideSorting", overrideSorting);
}

void Canvas::OnEnable() {
    // The hooks are added once for the whole process, however many canvases are enabled.
    [[maybe_unused]] static const bool hooked = [] {
        FrameLoop::On(Phase::Layout) += SettleCanvases;
        Screen::OnChanged() += SettleCanvases;
        return true;
    }();
    EventSystem::Start();
    Renderer::OnEnable();
    RunningCanvases().push_back(this);
    RectTransform::Of(Owner());
    // Gives the canvas its place at once, without waiting for the next layout phase.
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(RunningCanvases(), this);
    Renderer::OnDisable();
}

Vec2 LocalToScreen(const GameObject& object, Vec2 localPoint) {
    const Vec3 world = object.transform.ToWorld({localPoint, 0});
    const Camera* camera = CameraShowing(object);
    return camera ? camera->WorldToScreen(world) : world;
}

std::optional<Vec2> ScreenToLocal(const GameObject& object, Vec2 screenPoint) {
    const Camera* camera = CameraShowing(object);
    const Ray ray = camera ? camera->ScreenRay(screenPoint) : Ray{.origin = {screenPoint, 0}};

    // Solves origin + x * right + y * up = ray.At(t), which leaves out the z scale: panels often have none.
    const Mat4& world = object.transform.WorldMatrix();
    const Vec3 right = world[0], up = world[1];
    const Vec3 offset = ray.origin - Vec3(world[3]);
    // Cramer's rule. With unit axes, a ray along z and an offset of (3, 2, -5), the volume is 1
    // and the result (3, 2). It is 0 when the ray runs along the plane or an axis has no length.
    const float volume = glm::dot(glm::cross(right, up), ray.direction);
    if (std::abs(volume) < std::numeric_limits<float>::min()) return std::nullopt;
    return Vec2(glm::dot(glm::cross(offset, up), ray.direction), glm::dot(glm::cross(right, offset), ray.direction)) /
           volume;
}

Rect ScreenRect(const RectTransform& rect) {
    const auto [min, max] = rect.LocalRect();
    const Vec2 first = LocalToScreen(rect.Owner(), min);
    Rect bounds{first, first};
    // All four corners are needed, since after a rotation or in perspective any of them can be the
    // outermost.
    for (const Vec2 corner : {Vec2(min.x, max.y), max, Vec2(max.x, min.y)}) {
        const Vec2 point = LocalToScreen(rect.Owner(), corner);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

}  // namespace Engine
