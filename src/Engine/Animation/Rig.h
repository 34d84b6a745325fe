// Joins clips to the properties and handlers under one object, for whoever plays them. Main thread only.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Engine/Animation/Clip.h"
#include "Engine/Scene/Bindings.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

// A clip is bound when it is first used and must outlive the rig. A name that leads nowhere is logged then, and
// skipped. What a property holds when it is bound is its rest value.
class Rig {
public:
    explicit Rig(GameObject& root) : _root(root) {}

    void Bind(const Clip& clip) { Find(clip); }

    // Poses the objects as `clip` has them at `time`, and returns to rest what only earlier clips drove. A `weight`
    // below 1 blends from the pose of the last Hold.
    void Apply(const Clip& clip, float time, float weight = 1);
    // Remembers the present pose, for a cross-fade to start from.
    void Hold();
    // Returns everything that clips have driven to rest.
    void Release();

    // The handler of the clip's event number `index`; empty when there is none.
    Delegate<int> Handler(const Clip& clip, std::size_t index) { return Find(clip).handlers.at(index); }

private:
    struct Channel {
        std::string name;
        AnimatedProperty property;
        bool isRotation = false;
        Vec4 rest{0}, held{0}, value{0};
        glm::bvec4 driven{false};  // The axes that are away from rest.
        glm::bvec4 keyed{false};   // The axes that the clip being applied has keys for.
    };
    struct BoundClip {
        std::vector<int> channels;  // By track; -1 for one that leads nowhere.
        std::vector<Delegate<int>> handlers;
    };

    const BoundClip& Find(const Clip& clip);
    int FindChannel(const Clip::Track& track);
    Bindings BindingsAt(const std::string& path) const;
    void ReportMissing(const Clip& clip, const std::string& path, const std::string& name) const;
    void Write(float weight);

    Ref<GameObject> _root;
    std::deque<Channel> _channels;
    std::map<const Clip*, BoundClip> _clips;
};

}  // namespace Engine
