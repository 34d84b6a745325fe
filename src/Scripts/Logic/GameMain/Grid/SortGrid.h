// Lays the bolts out in centred rows, by authored tables. Main thread only.
#pragma once

#include <span>
#include <vector>

#include "Engine/Render/Camera.h"
#include "Scripts/Logic/GameMain/Grid/GridItem.h"

namespace Quillmere::Scripts::Logic {

// The layout of boards with `count` bolts or more.
struct GridLimit {
    void Read(Field fields);

    int count = 0;
    int rowMax = 1;
    // The gaps, in hundredths of a world unit.
    float spacingX = 0;
    float spacingY = 0;
    float scale = 1;
    // The height of the board's middle.
    float offset = 0;
};

// The same for special levels of one bolt height.
struct HighGridLimit : GridLimit {
    void Read(Field fields);

    int height = 0;
};

class SortGrid final : public Component {
public:
    // Takes the main camera, and keeps it fitted to the screen.
    void Initialize();
    void ScreenAdapt();

    void FillItems(std::span<const Ref<GridItem>> items);
    void AddItem(GridItem& item);
    int ItemCount() const { return static_cast<int>(_gridItems.size()); }

    // Chooses the rows and the scale anew, publishes that as the playground scale, and places every item. A count that
    // no table covers gets the first classic row.
    void Relocation();

    void Read(Field fields) override;

    // Each ascending by count.
    std::vector<GridLimit> limits;
    std::vector<HighGridLimit> specialLimits;
    bool animated = false;
    float duration = 0;
    // Of a single row.
    float verticalOffset = 0;
    float realHorPadding = 0;
    float realUpPadding = 0;
    float realDownPadding = 0;
    // The items' parent.
    Ref<GameObject> sortGroup;

private:
    struct Row {
        int count;
        float spacing;
    };

    void Update() override;
    // In the group's space.
    Rect Area() const;
    const GridLimit& ChooseLimit() const;
    // Top row first.
    std::vector<Row> SplitIntoRows(const GridLimit& limit) const;

    Vec2 _realSize{0};
    std::vector<Ref<GridItem>> _gridItems;
    Ref<Camera> _playgroundCamera;
};

}  // namespace Quillmere::Scripts::Logic
