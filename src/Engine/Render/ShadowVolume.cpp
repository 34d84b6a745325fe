/*
 * Refresh sorts the casters into those that stand still and those that move, and redraws as little
 * as that allows. A change among the still ones, or a turned light, redraws both layers of both
 * maps; movement alone redraws only the passing layer. TrackCasters must run before Draw, which
 * reads the casters' state from it.
 */
#include "Engine/Render/ShadowVolume.h"

namespace Engine {
namespace {

// Longer than the pauses of most loops, because leaving the kept layer means drawing all of it again.
constexpr int RefreshesToSettle = 300;
constexpr float Tolerance = 1e-3f;

bool Differ(const Mat4& a, const Mat4& b) {
    for (int column = 0; column < 4; ++column) {
        if (glm::distance(a[column], b[column]) > Tolerance) return true;
    }
    return false;
}

}  // namespace

bool ShadowVolume::Refresh() {
    Changes changes = TrackCasters();
    // The light's +z, turned into this object's space, where the casters' transforms are too.
    const Vec3 direction = glm::inverse(GetTransform().Rotation()) * light->transform.Rotation() * Vec3(0, 0, 1);
    if (changes.kept || glm::distance(direction, _direction) > Tolerance) {
        _direction = direction;
        _sun.Aim(direction, center, radius);
        _sky.Aim({0, -1, 0}, center, radius);
        Draw(ShadowMap::Layer::Kept);
    } else if (!changes.passing) {
        return false;
    }
    Draw(ShadowMap::Layer::Passing);
    _sun.Resolve();
    _sky.Resolve();
    return true;
}

ShadowVolume::Changes ShadowVolume::TrackCasters() {
    Changes changes;
    const Mat4 toLocal = glm::inverse(GetTransform().WorldMatrix());
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (!renderer->mesh || !renderer->castShadows || renderer->Shadows() != this) continue;
        const Mat4 transform = toLocal * renderer->GetTransform().WorldMatrix();
        const auto [found, added] = _casters.try_emplace(renderer->Id(), renderer->mesh, transform);
        Caster& caster = found->second;
        // The comparison is with the transform last stored, not the last one seen, so a slow drift
        // adds up until it counts.
        if (caster.mesh != renderer->mesh || Differ(caster.transform, transform)) {
            (caster.restless > 0 ? changes.passing : changes.kept) = true;
            // A still caster that moves has to leave the kept layer, which is why its first move
            // counts as a kept change. From then on it is passing, and each further move starts
            // the 300 refreshes again.
            caster = {renderer->mesh, transform, RefreshesToSettle};
        } else if (added || (caster.restless > 0 && --caster.restless == 0)) {
            changes.kept = true;
        }
        caster.present = true;
    }
    // Casters not met in this round are gone. The marks are then cleared for the next one.
    if (std::erase_if(_casters, [](const auto& entry) { return !entry.second.present; }) > 0) changes.kept = true;
    for (auto& [id, caster] : _casters) caster.present = false;
    return changes;
}

void ShadowVolume::Draw(ShadowMap::Layer layer) {
    for (const auto& [id, caster] : _casters) {
        if ((caster.restless > 0) != (layer == ShadowMap::Layer::Passing)) continue;
        _sun.Add(*caster.mesh, caster.transform, layer);
        _sky.Add(*caster.mesh, caster.transform, layer);
    }
}

void ShadowVolume::Read(Field fields) {
    fields.Require("light", light);
    fields("center", center);
    fields("radius", radius);
}

}  // namespace Engine
