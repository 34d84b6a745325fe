/*
 * Keeps the list of enabled renderers and lends each one a batch to draw into. Submit swaps in the
 * renderer's transform and material, and restores the batch's settings after Draw. Whether a
 * renderer lies inside a group is worked out on enabling and on a change of parent, so that
 * IsSeenBy need not climb the tree.
 */
#include "Engine/Render/Renderer.h"

#include <vector>

#include "Engine/Render/Camera.h"
#include "Engine/Render/QuadBatch.h"

namespace Engine {
namespace {

std::vector<Renderer*>& Running() {
    // Never freed, so the list still exists for renderers that are disabled while the program's
    // statics are destroyed.
    static auto& renderers = *new std::vector<Renderer*>;
    return renderers;
}

}  // namespace

std::span<Renderer* const> Renderer::All() {
    return Running();
}

void Renderer::Submit(QuadBatch& batch) {
    const Mat4 outerTransform = batch.GetTransform();
    const Color outerTint = batch.tint;
    const Material* outerMaterial = std::exchange(batch.material, material.get());
    batch.SetTransform(GetTransform().WorldMatrix());
    Draw(batch);
    batch.SetTransform(outerTransform);
    batch.tint = outerTint;
    batch.material = outerMaterial;
}

bool Renderer::IsSeenBy(const Camera* camera) const {
    return !_grouped && camera && camera->Sees(Owner().layer);
}

void Renderer::Read(Field fields) {
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
    fields("material", material);
}

void Renderer::Expose(Bindings& bindings) {
    bindings.Property(
        "enabled", [this] { return Vec4(IsEnabled()); }, [this](Vec4 value) { SetEnabled(value.x >= 0.5f); });
}

void Renderer::OnEnable() {
    static std::uint64_t enabledSoFar = 0;
    _enableOrder = ++enabledSoFar;
    _slot = Running().size();
    Running().push_back(this);
    FindGroup();
}

void Renderer::OnDisable() {
    auto& running = Running();
    // After removal the slot may belong to another renderer, so a second call must find itself
    // there before it removes anything.
    if (_slot >= running.size() || running[_slot] != this) return;
    // The last renderer fills the gap: disabling A in A, B, C leaves C, B.
    running[_slot] = running.back();
    running[_slot]->_slot = _slot;
    running.pop_back();
}

void Renderer::OnParentChanged() {
    FindGroup();
}

void Renderer::FindGroup() {
    _grouped = false;
    // The search starts at the parent, so a group is not grouped by itself.
    for (const GameObject* above = Owner().Parent(); above && !_grouped; above = above->Parent()) {
        for (const auto& component : above->Components()) {
            const auto* renderer = dynamic_cast<const Renderer*>(component.get());
            _grouped |= renderer && renderer->IsGroup();
        }
    }
}

}  // namespace Engine
