// Shows a baked diorama as the home screen would, but with the engine alone. Main thread only; one in a process.
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Json.h"
#include "Engine/Host/Window.h"
#include "Engine/Render/Camera.h"

namespace Diorama {

class Stage {
public:
    explicit Stage(Engine::WindowSize size);

    // Puts a diorama up, complete, beside any that are there, and takes on its light and backdrop.
    void Load(const std::string& name, float x = 0);
    void Clear();
    // Of the diorama loaded last: so many items after the terrain are built, and the next one is grey.
    void Build(int items);
    void Run(float seconds);
    Engine::Graphics::Statistics Draw() const;

    int ItemCount() const;
    // Where the tip of an item's price bubble is.
    Engine::Vec3 BubbleOf(int item) const;
    // Points along the character's walk; none without one.
    std::vector<Engine::Vec3> WalkPoints() const;

    Engine::Camera& GetCamera() const { return *_camera; }
    // Null when the diorama has none.
    Engine::GameObject* Character() const { return _character.Get(); }

private:
    Engine::Window _window;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::GameObject> _backdrop, _row, _diorama, _character;
    Engine::Json _record, _template;
};

}  // namespace Diorama
