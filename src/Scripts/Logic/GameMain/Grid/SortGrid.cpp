/*
 * Arranges the bolts in centred rows. FillItems and AddItem only change the list and the parent,
 * and Relocation does the placing: ChooseLimit picks a table row by bolt count, SplitIntoRows
 * shares the bolts out, and LocateSegmentHaveSpacing centres the rows and the bolts within them.
 * Initialize has to come before the first layout, since it supplies the camera and the playground
 * size.
 */
#include "Scripts/Logic/GameMain/Grid/SortGrid.h"

#include <algorithm>

#include "Engine/Core/Screen.h"
#include "Engine/Render/DebugLines.h"
#include "Scripts/Architecture/ScreenController.h"
#include "Scripts/Data/Collections/Settings/GameSettings.h"
#include "Scripts/Logic/GameMain/GameController.h"
#include "Scripts/Util/LogUtils.h"

namespace Quillmere::Scripts::Logic {
namespace {

bool IsSpecial() {
    return GameController::LevelMode() == LevelMode::Special;
}

// The centres of `count` segments, `spacing` apart around the middle of an axis. They may reach past its ends.
std::vector<float> LocateSegmentHaveSpacing(float axisStart, float axisEnd, float lineLength, int count,
                                            float spacing) {
    LogUtils::LayoutLog(
        fmt::format("axis from {} to {}, {} items of {}, spacing {}", axisStart, axisEnd, count, lineLength, spacing));
    // On an axis from -5 to 5, three items of 2 with spacing 1 take 8. That leaves 2 spare, 1 at
    // each end, and gives the centres -3, 0 and 3.
    const float total = count * lineLength + (count - 1) * spacing;
    LogUtils::LayoutLog(fmt::format("layout length is {}", total));
    // When negative, half of it moves the start back before the axis, so an overflowing layout
    // stays centred.
    const float spare = axisEnd - axisStart - total;
    if (spare < 0) LogUtils::LayoutLog("overflow");

    std::vector<float> centers;
    for (int k = 0; k < count; ++k) {
        centers.push_back(axisStart + spare / 2 + lineLength / 2 + k * (lineLength + spacing));
        LogUtils::LayoutLog(fmt::format("item locate in {}", centers.back()));
    }
    return centers;
}

}  // namespace

void GridLimit::Read(Field fields) {
    fields.Require("count", count);
    fields.Require("rowMax", rowMax);
    // SplitIntoRows takes rowMax off the remaining count each time round, and would never end with
    // 0.
    if (rowMax < 1) fields.At("rowMax").Fail("expected 1 or more");
    fields("spacingX", spacingX);
    fields("spacingY", spacingY);
    fields("scale", scale);
    fields("offset", offset);
}

void HighGridLimit::Read(Field fields) {
    GridLimit::Read(fields);
    // Compared with MaxSize when a special level chooses its layout.
    fields.Require("height", height);
}

void SortGrid::Read(Field fields) {
    fields.Require("limits", limits);
    // ChooseLimit starts from the first row, so there has to be one.
    if (limits.empty()) fields.At("limits").Fail("expected at least one row");
    fields("specialLimits", specialLimits);
    fields("animated", animated);
    fields("duration", duration);
    fields("verticalOffset", verticalOffset);
    fields("realHorPadding", realHorPadding);
    fields("realUpPadding", realUpPadding);
    fields("realDownPadding", realDownPadding);
    fields.Require("sortGroup", sortGroup);
}

void SortGrid::Initialize() {
    // ScreenAdapt uses the camera, so it is taken first.
    _playgroundCamera = ScreenController::ActiveMainCamera();
    Screen::OnChanged() += {this, &SortGrid::ScreenAdapt};
    ScreenAdapt();
}

void SortGrid::ScreenAdapt() {
    // Items already placed stay where they are until the next Relocation reads this size.
    _realSize = {ScreenController::PlaygroundWidth(), ScreenController::PlaygroundHeight()};
    // On a screen wider than the design the height decides, as it does for the HUD, or the two would overlap.
    _playgroundCamera->orthographicSize =
        std::max(ScreenController::ActualDimensions().CameraSize, ScreenController::DesignDimensions.CameraSize);
}

void SortGrid::FillItems(std::span<const Ref<GridItem>> items) {
    _gridItems.clear();
    for (const Ref<GridItem>& item : items) AddItem(*item);
}

void SortGrid::AddItem(GridItem& item) {
    _gridItems.emplace_back(item);
    item.SetParent(sortGroup.Get());
    // Keeps the order of the children the same as the order of the list.
    item.Owner().SetAsLastSibling();
}

void SortGrid::Relocation() {
    LogUtils::LayoutLog("开始布局重定位", "<create>");
    // The measuring below needs a first item. The playground scale also stays as it was.
    if (_gridItems.empty()) return;
    const GridLimit& limit = ChooseLimit();
    // Has to be set before the items are measured, because Width and Height multiply by it.
    ScreenController::PlaygroundScale = limit.scale;
    sortGroup->transform.localPosition = {0, limit.offset, 0};
    LogUtils::LayoutLog(fmt::format("offset to {}", limit.offset));

    // The first item's size stands for all of them.
    const Vec2 itemSize{_gridItems.front()->Width(), _gridItems.front()->Height()};
    const Rect area = Area();
    const std::vector<Row> rows = SplitIntoRows(limit);
    // A single row ignores the area's height and uses the authored offset.
    std::vector<float> heights{verticalOffset};
    if (rows.size() > 1) {
        heights = LocateSegmentHaveSpacing(area.min.y, area.max.y, itemSize.y, std::ssize(rows), limit.spacingY / 100);
        // The heights come out from the bottom up, while the rows are listed from the top.
        std::ranges::reverse(heights);
    }

    // Runs on through all the rows, whose counts add up to the number of items. Each item is set
    // half its height below its row's centre: with a centre of 1 and a height of 4, y is -1.
    auto item = _gridItems.begin();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const float x :
             LocateSegmentHaveSpacing(area.min.x, area.max.x, itemSize.x, rows[r].count, rows[r].spacing)) {
            (*item)->LocalMoveTo({x, heights[r] - itemSize.y / 2, 0}, {.duration = animated ? duration : 0});
            (*item)->ScaleTo({limit.scale, limit.scale, 1});
            ++item;
        }
    }
}

const GridLimit& SortGrid::ChooseLimit() const {
    const GridLimit* chosen = &limits.front();
    // The tables ascend, so the last match is the closest: with rows for 1, 5 and 9, seven bolts
    // get the row for 5.
    for (const GridLimit& limit : limits) {
        if (limit.count <= ItemCount()) chosen = &limit;
    }
    if (!IsSpecial()) return *chosen;
    // A special level keeps the classic choice unless a row matches both its count and its bolt
    // height.
    for (const HighGridLimit& limit : specialLimits) {
        if (limit.count <= ItemCount() && limit.height == GameController::MaxSize) chosen = &limit;
    }
    return *chosen;
}

std::vector<SortGrid::Row> SortGrid::SplitIntoRows(const GridLimit& limit) const {
    // Ten bolts that do not fit in one row stand as 3, 4 and 3, with fixed gaps in world units in
    // place of the table's spacingX. Special levels do so only at a bolt height of 3.
    const bool staggered = ItemCount() == 10 && limit.rowMax < 10 && (!IsSpecial() || GameController::MaxSize == 3);
    if (staggered) return {{3, 0.96f}, {4, 0.54f}, {3, 0.96f}};

    std::vector<Row> rows;
    // Fills rows from the top and leaves the remainder for the last: 11 bolts with a rowMax of 4
    // give 4, 4 and 3.
    for (int left = ItemCount(); left > 0; left -= limit.rowMax) {
        rows.push_back({std::min(left, limit.rowMax), limit.spacingX / 100});
    }
    return rows;
}

Rect SortGrid::Area() const {
    // The area is laid around the group's origin. A 10 by 20 playground with paddings of 1 at the
    // sides, 3 above and 2 below runs from (-4, -8) to (4, 7).
    const Vec2 half = _realSize / 2.f;
    return {Vec2(realHorPadding, realDownPadding) - half, half - Vec2(realHorPadding, realUpPadding)};
}

void SortGrid::Update() {
    if (!Data::Collections::GameSettings::DrawGizmos) return;
    // Area is in the group's space, so the group's height is added to draw it in the world.
    const Vec2 lift{0, sortGroup->transform.Position().y};
    DebugLines::Box({Area().min + lift, Area().max + lift}, Color::Hex(0xFF0000));
}

}  // namespace Quillmere::Scripts::Logic
