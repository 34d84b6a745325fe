// What is at a screen point.
#include "Engine/UI/EventSystem.h"

#include <limits>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Mask.h"

namespace Engine::EventSystem {
namespace {

// The raycaster is not owned. It must stay alive until the Connection that AddRaycaster returned
// has removed this entry.
struct ExtraRaycaster {
    IRaycaster* raycaster;
    Depth depth;
};

// The vector is allocated once and never deleted, so a Connection undone during static destruction
// still finds it alive.
std::vector<ExtraRaycaster>& ExtraRaycasters() {
    static auto& raycasters = *new std::vector<ExtraRaycaster>;
    return raycasters;
}

// The test runs in the object's own space, and padding widens the rectangle on all four sides.
// With edges at -50 and 50 and a padding of 10, a local x of 58 still counts. An object without a
// RectTransform covers nothing.
bool Covers(const GameObject& object, Vec2 screenPoint, float padding = 0) {
    const auto* rect = object.GetComponent<RectTransform>();
    const auto local = rect ? ScreenToLocal(object, screenPoint) : std::nullopt;
    return local && Rect{rect->LocalRect().min - padding, rect->LocalRect().max + padding}.Contains(*local);
}

// Whether nothing on this object keeps the point from it and from what is below it.
bool Admits(const GameObject& object, Vec2 screenPoint) {
    const auto* filter = RunningComponent<UnmaskRaycastFilter>(object);
    const Unmask* hole = filter ? filter->unmask.Get() : nullptr;
    // A point inside the hole rejects this object and its whole subtree, so the search goes on to
    // whatever lies behind.
    if (hole && hole->IsActiveAndEnabled() && Covers(hole->Owner(), screenPoint)) return false;
    const auto* group = RunningComponent<CanvasGroup>(object);
    return !group || group->blocksRaycasts;
}

// Appends hits topmost first: children before their parent, and later siblings before earlier
// ones.
void Collect(const Canvas& canvas, GameObject& object, Vec2 screenPoint, std::vector<RaycastHit>& hits) {
    if (!object.IsActive() || RunningComponent<Unmask>(object) || !Admits(object, screenPoint)) return;
    const auto* nested = object.GetComponent<Canvas>();
    // A nested canvas with its own sorting is left out of this walk, because its place in the
    // order is not that of its parent. A disabled one hides its subtree.
    if (nested && nested != &canvas && (nested->overrideSorting || !nested->IsEnabled())) return;

    // A mask limits only its children. The object itself is still tested below, with its own
    // padding.
    if (!RunningComponent<Mask>(object) || Covers(object, screenPoint)) {
        const auto children = object.Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            Collect(canvas, **child, screenPoint, hits);
        }
    }
    const auto* graphic = RunningComponent<Graphic>(object);
    if (graphic && graphic->raycastTarget && Covers(object, screenPoint, graphic->raycastPadding)) {
        hits.push_back({object, canvas.ViewCamera()});
    }
}

// When in a frame a camera draws, the screen itself being last. Nothing for one that takes no part.
std::optional<std::size_t> TurnOf(const Camera* camera) {
    // The largest value puts canvases without a camera above those of every camera.
    if (!camera) return std::numeric_limits<std::size_t>::max();
    const Camera* main = Camera::Main();
    if (camera == main) return 0;
    for (std::size_t i = 0; main && i < main->overlays.size(); ++i) {
        // The main camera has turn 0, so overlays[1] gets turn 2. A disabled overlay falls through
        // to nullopt.
        if (main->overlays[i].Get() == camera && camera->IsActiveAndEnabled()) return i + 1;
    }
    return std::nullopt;
}

std::vector<Canvas*> CanvasesFromTop() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::Running()) {
        const Camera* camera = canvas->ViewCamera();
        if (canvas->IsSeenBy(camera) && TurnOf(camera) && CanvasGroup::On(canvas->Owner()).blocksRaycasts) {
            canvases.push_back(canvas);
        }
    }
    std::ranges::sort(canvases, std::greater(), [](const Canvas* canvas) {
        const Camera* camera = canvas->ViewCamera();
        const float distance = camera ? camera->WorldToScreen(canvas->GetTransform().Position()).z : 0;
        // The order is descending, so the distance is negated: a canvas 5 away (-5) comes before
        // one 10 away (-10). The larger EnableOrder settles what is still equal. TurnOf can be
        // dereferenced because the loop above kept only canvases that have a turn.
        return std::tuple(*TurnOf(camera), canvas->sortingLayer, canvas->sortingOrder, -distance,
                          canvas->EnableOrder());
    });
    return canvases;
}

}  // namespace

Connection AddRaycaster(IRaycaster& raycaster, Depth depth) {
    Start();
    ExtraRaycasters().push_back({&raycaster, depth});
    return Connection([added = &raycaster] {
        std::erase_if(ExtraRaycasters(), [&](const ExtraRaycaster& extra) { return extra.raycaster == added; });
    });
}

std::vector<RaycastHit> RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastHit> hits;
    const auto askExtras = [&](Depth depth) {
        // Within one depth the raycasters answer in the order they were added, and their hits are
        // not sorted against each other.
        for (const ExtraRaycaster& extra : ExtraRaycasters()) {
            if (extra.depth == depth) extra.raycaster->Raycast(screenPoint, hits);
        }
    };
    // These three steps must stay in this order, since Raycast takes the front hit as the topmost.
    askExtras(Depth::AboveCanvases);
    for (const Canvas* canvas : CanvasesFromTop()) Collect(*canvas, canvas->Owner(), screenPoint, hits);
    askExtras(Depth::BelowCanvases);
    return hits;
}

std::optional<RaycastHit> Raycast(Vec2 screenPoint) {
    const auto hits = RaycastAll(screenPoint);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace Engine::EventSystem
