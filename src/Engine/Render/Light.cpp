/*
 * Keeps the running lights in the order they were enabled, so the last is the key light, and
 * disabling it gives the role back to the one before.
 */
#include "Engine/Render/Light.h"

namespace Engine {
namespace {

std::vector<Light*>& Running() {
    // Never destroyed, so lights can still leave it during shutdown.
    static auto& lights = *new std::vector<Light*>;
    return lights;
}

}  // namespace

Light* Light::Key() {
    return Running().empty() ? nullptr : Running().back();
}

void Light::Read(Field fields) {
    fields("color", color);
    fields("intensity", intensity);
}

void Light::Expose(Bindings& bindings) {
    bindings.Property("color", color);
    bindings.Property("intensity", intensity);
}

void Light::OnEnable() {
    Running().push_back(this);
}

void Light::OnDisable() {
    std::erase(Running(), this);
}

Ambient& Ambient::Current() {
    static Ambient ambient;
    return ambient;
}

}  // namespace Engine
