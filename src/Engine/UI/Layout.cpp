/*
 * Sizes and places rectangles in two passes over the active tree. Measure runs from the leaves up,
 * so a parent sees its children's final sizes; Arrange then runs from the root down, so children
 * are placed within settled parents. Stack uses Flow in both, first for the total length and then
 * for each child's corner.
 */
#include "Engine/UI/Layout.h"

#include "Engine/Core/Screen.h"

namespace Engine {
namespace {

void RunLayouts(const GameObject& object, void (Layout::*step)()) {
    // By index: a step may give the object the RectTransform that it lacked.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        auto* layout = dynamic_cast<Layout*>(object.Components()[i].get());
        if (layout && layout->IsActiveAndEnabled()) (layout->*step)();
    }
}

void MeasureTree(const GameObject& object) {
    if (!object.IsActive()) return;
    for (const auto& child : object.Children()) MeasureTree(*child);
    RunLayouts(object, &Layout::Measure);
}

void ArrangeTree(const GameObject& object) {
    if (!object.IsActive()) return;
    RunLayouts(object, &Layout::Arrange);
    for (const auto& child : object.Children()) ArrangeTree(*child);
}

// Lays a stack's children out from a top left corner at the origin, with y running down.
class Flow {
public:
    // Every lane is as wide as the widest item, so this must be known before Run places anything.
    explicit Flow(const Stack& stack) : _stack(stack), _along(stack.direction == Stack::Direction::Row ? 0 : 1) {
        ForEachItem([&](const RectTransform& item) { _laneWidth = std::max(_laneWidth, item.Size()[1 - _along]); });
    }

    int Along() const { return _along; }

    // Calls `visit` with each item and its top left corner, and gives the size of them all.
    Vec2 Run(auto visit) const {
        const int across = 1 - _along;
        // Flow's y runs down while align counts from the bottom, so a row turns the fraction
        // round: an align.y of 1, the top, gives a lean of 0.
        const float lean = across == 0 ? _stack.align.x : 1 - _stack.align.y;
        Vec2 extent(0);
        float lineStart = 0;
        int index = 0;
        ForEachItem([&](RectTransform& item) {
            const int lane = index % _stack.lanes;
            // A new line starts beyond the longest item so far. After items 30 and 50 long with a
            // spacing of 10, it starts at 60. With 2 lanes, five items take three lines.
            if (lane == 0 && index > 0) lineStart = extent[_along] + _stack.spacing;
            const float laneStart = static_cast<float>(lane) * (_laneWidth + _stack.spacing);
            Vec2 corner;
            corner[_along] = lineStart;
            corner[across] = laneStart + (_laneWidth - item.Size()[across]) * lean;
            visit(item, corner);
            extent[_along] = std::max(extent[_along], lineStart + item.Size()[_along]);
            extent[across] = std::max(extent[across], laneStart + _laneWidth);
            ++index;
        });
        // Without items this is zero, and no spacing is added after the last line.
        return extent;
    }

    Vec2 Size() const {
        return Run([](RectTransform&, Vec2) {});
    }

private:
    template <class Visit>
    void ForEachItem(Visit visit) const {
        for (const auto& child : _stack.Owner().Children()) {
            auto* item = child->GetComponent<RectTransform>();
            // Asks only for the child's own active flag, so an inactive ancestor of the stack does
            // not empty it.
            if (item && child->IsActiveSelf()) visit(*item);
        }
    }

    const Stack& _stack;
    int _along;
    float _laneWidth = 0;
};

}  // namespace

void Layout::Rebuild(GameObject& root) {
    MeasureTree(root);
    ArrangeTree(root);
}

void SafeArea::Arrange() {
    const Screen::Metrics& screen = Screen::Get();
    // Anchors are fractions of the parent: a safe area from 50 to 950 on a screen 1000 wide gives
    // 0.05 and 0.95.
    RectTransform::Of(Owner()).SetAnchors({screen.safeArea.min / screen.Size(), screen.safeArea.max / screen.Size()});
}

void Stack::Measure() {
    if (!fit) return;
    const Flow flow(*this);
    const int along = flow.Along();
    RectTransform& rect = RectTransform::Of(Owner());
    Vec2 size = rect.Size();
    // Padding is left, bottom, right, top, so a row adds entries 0 and 2 and a column 1 and 3. The
    // other side keeps its size.
    size[along] = flow.Size()[along] + padding[along] + padding[along + 2];
    rect.SetSize(size);
}

void Stack::Arrange() {
    const Rect outer = RectTransform::Of(Owner()).LocalRect();
    const Rect inner{outer.min + Vec2(padding.x, padding.y), outer.max - Vec2(padding.z, padding.w)};
    const Flow flow(*this);
    const Vec2 content = flow.Size();
    // Finds the bottom left of the aligned content, then goes up by its height. Content 60 high in
    // an inner height of 100, with align 0.5, has its bottom at 20 and its top at 80. Content that
    // is too large spills over by the same fractions.
    const Vec2 topLeft = inner.min + (inner.Size() - content) * align + Vec2(0, content.y);

    flow.Run([&](RectTransform& item, Vec2 corner) {
        // Turns Flow's downward y back: from a top of 80, an item 20 high with a corner at 10 has
        // its bottom at 50.
        const Vec2 bottomLeft = topLeft + Vec2(corner.x, -corner.y - item.Size().y);
        Vec3& position = item.GetTransform().localPosition;
        // The position is that of the pivot, so the item's share of its size is added. The depth
        // is left alone.
        position = Vec3(bottomLeft + item.Size() * item.Pivot(), position.z);
    });
}

void Stack::Read(Field fields) {
    fields("direction", direction);
    fields("spacing", spacing);
    fields("padding", padding);
    fields("align", align);
    fields("fit", fit);
    // Run takes the item index modulo lanes, so 0 would divide by zero.
    if (fields("lanes", lanes) && lanes < 1) fields.At("lanes").Fail("expected 1 or more");
}

}  // namespace Engine
