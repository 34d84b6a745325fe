// What meshes are lit by: one key light, and ambient light from all around. Main thread only.
#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// Shines along its object's +z, from infinitely far.
class Light final : public Component {
public:
    // The running light that was enabled last; null when there is none.
    static Light* Key();

    void Read(Field fields) override;
    // "color" and "intensity".
    void Expose(Bindings& bindings) override;

    Color color;
    float intensity = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Flat uses the sky's colour on every side.
enum class AmbientMode { Flat, ThreeColors };
ENUM_NAMES(AmbientMode, Flat, ThreeColors)

// The light on faces that look up, sideways and down.
struct Ambient {
    static Ambient& Current();

    AmbientMode mode = AmbientMode::ThreeColors;
    Color sky = Color::Hex(0xA8AEC4);
    Color equator = Color::Hex(0xA09CA8);
    Color ground = Color::Hex(0x80747C);
};

}  // namespace Engine
