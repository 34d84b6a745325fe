/*
 * Keeps the list of enabled mesh renderers and works out what each covers on the screen. OnEnable
 * adds a renderer to the shared list and OnDisable takes it out, so either call may invalidate a
 * span from All. Mesh::Load computes the box whose corners ScreenBounds later projects.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Render/Light.h"
#include "Engine/Render/MeshPass.h"
#include "Engine/Render/OpaquePass.h"
#include "Engine/Render/ShadowVolume.h"

namespace Engine {
namespace {

std::vector<MeshRenderer*>& Running() {
    // Never destroyed, so a renderer disabled during static destruction still finds the list.
    static auto& renderers = *new std::vector<MeshRenderer*>;
    return renderers;
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Load(const std::string& name) {
    const std::string file = name + ".mesh";
    Mesh mesh{Parse(Assets::ReadFile(file), file)};
    // Starting from a real vertex keeps the origin out of a box that lies away from it.
    if (!mesh.vertices.empty()) mesh.min = mesh.max = mesh.vertices[0].position;
    for (const Vertex& vertex : mesh.vertices) {
        mesh.min = glm::min(mesh.min, vertex.position);
        mesh.max = glm::max(mesh.max, vertex.position);
    }
    return std::make_shared<const Mesh>(std::move(mesh));
}

std::span<MeshRenderer* const> MeshRenderer::All() {
    return Running();
}

std::optional<Rect> MeshRenderer::ScreenBounds(const Mat4& viewProjection) const {
    const Mat4& world = GetTransform().WorldMatrix();
    if (!mesh || std::abs(glm::determinant(glm::mat3(world))) < 1e-9f) return std::nullopt;
    const Mat4 toClip = viewProjection * world;
    // Starts inside out: a mesh wholly to the right leaves min.x at 1 and so fails the test below.
    Rect bounds{Vec2(1), Vec2(-1)};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose the corner: 5 takes the max of x and z and the min of y.
        Cover(bounds, toClip * Vec4(glm::mix(mesh->min, mesh->max, glm::bvec3(corner & 1, corner & 2, corner & 4)), 1));
    }
    const bool shows = bounds.min.x < 1 && bounds.min.y < 1 && bounds.max.x > -1 && bounds.max.y > -1;
    return shows ? std::optional(bounds) : std::nullopt;
}

void MeshRenderer::Read(Field fields) {
    fields("mesh", mesh);
    fields("material", material);
    fields("castShadows", castShadows);
}

void MeshRenderer::OnEnable() {
    Running().push_back(this);
    OnParentChanged();
}

void MeshRenderer::OnDisable() {
    std::erase(Running(), this);
}

void MeshRenderer::OnParentChanged() {
    _shadows = Owner().GetComponentInParent<ShadowVolume>();
}

void RegisterMeshComponents() {
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<ShadowVolume>("ShadowVolume");
    RegisterComponent<Light>("Light");
    InstallMeshPass();
}

}  // namespace Engine
