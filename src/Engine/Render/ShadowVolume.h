// Makes the meshes at and below its object shade each other: from a light, and from the sky. Main thread only.
//
// Shadows are worked out in this object's own space, so moving it as a whole costs nothing. Only the meshes that move
// within it are drawn into the maps again.
#pragma once

#include <map>

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ShadowMap.h"

namespace Engine {

class ShadowVolume final : public Component {
public:
    // Brings both maps up to date, and says whether they changed.
    bool Refresh();

    const ShadowMap& Sun() const { return _sun; }
    const ShadowMap& Sky() const { return _sky; }

    void Read(Field fields) override;

    // Shadows fall along this object's +z, whether or not a light on it is on.
    Ref<GameObject> light;
    // The ball within which there are shadows.
    Vec3 center{0};
    float radius = 5;

private:
    struct Caster {
        std::shared_ptr<const Mesh> mesh;
        Mat4 transform{1};
        // Refreshes until it counts as standing still again; at 0 it is in the maps' kept layer.
        int restless = 0;
        bool present = false;
    };
    struct Changes {
        bool kept = false;
        bool passing = false;
    };

    Changes TrackCasters();
    void Draw(ShadowMap::Layer layer);

    ShadowMap _sun{320, 1};
    ShadowMap _sky{128, 2};
    Vec3 _direction{0};
    // By the renderer's id.
    std::map<std::uint64_t, Caster> _casters;
};

}  // namespace Engine
