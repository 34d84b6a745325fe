// Components that place rectangles, once a frame after all updates. Main thread only.
#pragma once

#include "Engine/UI/RectTransform.h"

namespace Engine {

class Layout : public Component {
public:
    // Arranges `root` and all that is active below it now, for code that cannot wait for the end of the frame.
    static void Rebuild(GameObject& root);

    // Called for children before their parent, to take a size from the content.
    virtual void Measure() {}
    // Called for a parent before its children, to hand out places.
    virtual void Arrange() {}
};

// Keeps its rectangle on the part of the screen that no notch or system bar covers. Its parent must fill the screen.
class SafeArea final : public Layout {
public:
    void Arrange() override;

private:
    void OnEnable() override { Arrange(); }
};

// Lines up its active children, which keep their own sizes: a row from the left, or a column from the top.
class Stack final : public Layout {
public:
    enum class Direction { Row, Column };

    Direction direction = Direction::Column;
    float spacing = 0;
    Vec4 padding{0};  // Left, bottom, right, top.
    // Where the children sit when there is room to spare, as a fraction from the bottom left.
    Vec2 align{0.5f};
    // Children side by side in each line of a column, or above each other in a row: more than 1 makes a grid.
    int lanes = 1;
    // Takes the length of its content along its direction.
    bool fit = false;

    void Measure() override;
    void Arrange() override;
    void Read(Field fields) override;
};
ENUM_NAMES(Stack::Direction, Row, Column)

}  // namespace Engine
