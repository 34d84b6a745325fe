// How parts move: ready-made loops, routes, and clips of keys. It all becomes the engine's clips. Any thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Json.h"
#include "bake/Model/Script.h"

namespace Bake::Model {

using Engine::Json;

struct Pose {
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
};

struct Loop {
    float period = 1;
    // How many keys a cycle needs.
    int samples = 16;
    // Of the number of cycles gone by.
    std::function<Pose(float cycles)> pose;
};

// Takes options such as `spin=4` and `bob=.1,2`.
std::vector<Loop> TakeLoops(Arguments& arguments);
// Round and round through the points at an even speed, facing the way it goes.
Loop Route(const std::vector<Vec3>& points, float period);

Pose PoseAt(const std::vector<Loop>& loops, float seconds);
// One looping clip, as long as the slowest loop. The others are sped up or slowed down to fit it.
Json LoopClip(const std::vector<Loop>& loops);
// Once around the points, setting off from and coming back to the first, facing the camera.
Json WalkClip(const std::vector<Vec3>& points, float speed);

// Adds the state of a `clip` statement to an animator's. `pathsOf` finds the parts of a name below the animator.
void AddState(Json& states, const Statement& clip, Scope& scope,
              const std::function<std::vector<std::string>(const std::string& name)>& pathsOf);

// Rounded, to keep the files short.
Json ToJson(float number);
Json ToJson(Vec3 vector);
Json ToJson(Color color);

}  // namespace Bake::Model
