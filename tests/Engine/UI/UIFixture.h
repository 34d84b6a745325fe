// A canvas to put test UI on, and a finger to work it with.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UI.h"
#include "Support/Support.h"

namespace Engine {

// Compares x and y alone, so it also accepts a three-dimensional point and ignores its z. The
// distance must be below 0.05, which absorbs rounding.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

class UIFixture : public testing::Test {
protected:
    // Component types are registered before a test builds anything from JSON, and the screen is
    // reset because it is shared state.
    UIFixture() {
        RegisterRenderComponents();
        RegisterAnimationComponents();
        RegisterUIComponents();
        Resize(1000, 1000);
    }

    // Runs no frame, so a test can check what changes at once.
    static void Resize(int width, int height) {
        Screen::Set({.width = width, .height = height, .safeArea = {{0, 0}, {width, height}}});
    }

    // An overlay canvas with those children, on which a unit is a pixel.
    GameObject& Show(const std::string& children) {
        canvas = Testing::Instantiate(R"({"Canvas": {}, "children": {)" + children + "}}");
        Testing::RunFrames();
        return *canvas;
    }

    template <class T>
    T& At(std::string_view path) const {
        return canvas->Child(path).Require<T>();
    }

    // Pointer 0 is used throughout, so these calls act as one finger.
    static void Press(Vec2 point) {
        Input::FeedPress(0, point);
        Testing::RunFrames();
    }
    static void Move(Vec2 point) {
        Input::FeedMove(0, point);
        Testing::RunFrames();
    }
    static void Release(Vec2 point) {
        Input::FeedRelease(0, point);
        Testing::RunFrames();
    }
    static void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }

    // The centre only while the screen is 1000 by 1000.
    static constexpr Vec2 Middle{500, 500};
    Ref<GameObject> canvas;
};

}  // namespace Engine
