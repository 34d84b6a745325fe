// Solid shapes in vertex colours (docs/dioramas.md). Main thread only.
//
//     "MeshRenderer": {"mesh": "catalog/SceneModel/Character/1", "material": "materials/Grey"}
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "Engine/Assets/MeshData.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class ShadowVolume;

// The asset of NAME.mesh.
struct Mesh : MeshData {
    static std::shared_ptr<const Mesh> Load(const std::string& name);

    // Of the box around it.
    Vec3 min{0};
    Vec3 max{0};
};

class MeshRenderer final : public Component {
public:
    // Those that are active and enabled, in the order of enabling.
    static std::span<MeshRenderer* const> All();

    // Around it, from -1 to 1 across the screen. Nothing when it is off the screen, or scaled to nothing.
    std::optional<Rect> ScreenBounds(const Mat4& viewProjection) const;
    // The one on its object or the nearest above it; null when there is none.
    ShadowVolume* Shadows() const { return _shadows.Get(); }

    void Read(Field fields) override;

    std::shared_ptr<const Mesh> mesh;
    // None is the plain look.
    std::shared_ptr<const Material> material;
    bool castShadows = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    Ref<ShadowVolume> _shadows;
};

// MeshRenderer, ShadowVolume and Light, and the pass that draws meshes.
void RegisterMeshComponents();

}  // namespace Engine
