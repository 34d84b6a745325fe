// A point of view: it looks along its object's +z and fills the screen. Main thread only.
//
// A frame shows what the main camera sees, then what each of its overlays sees, then what is drawn on the screen
// itself.
#pragma once

#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {

struct Ray {
    Vec3 At(float distance) const { return origin + direction * distance; }

    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

class Camera : public Component {
public:
    // The running camera marked `main` that was enabled last; null when there is none.
    static Camera* Main();

    // The first overlay whose object has that name, or null.
    Camera* FindOverlay(std::string_view name) const;
    bool Sees(Layer layer) const;

    Mat4 ViewMatrix() const;
    // To clip space, with depth from -1 at the near plane to 1.
    Mat4 ProjectionMatrix() const;
    // The width and height in world units of what is seen at that distance.
    Vec2 ViewSize(float distance) const;

    // A screen point is x and y in the pixels of Screen.h, and z the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    // Starts on the near plane.
    Ray ScreenRay(Vec2 screen) const;

    void Read(Field fields) override;
    void Expose(Bindings& bindings) override;

    bool main = false;
    bool orthographic = true;
    // Half the height seen, in world units.
    float orthographicSize = 9.6f;
    // Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    std::vector<Layer> layers{Layer::Default};
    // These two count on the main camera only.
    Color background = Color::Hex(0x000000);
    std::vector<Ref<Camera>> overlays;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
