// Emits, moves and draws small sprites that face the camera (docs/pictures.md). Main thread only.
//
// Lengths are in the object's own units: world units in the world, design pixels inside a canvas.
#pragma once

#include <vector>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

enum class EmitterShape { Point, Circle, Ring, Sphere, Box };
ENUM_NAMES(EmitterShape, Point, Circle, Ring, Sphere, Box)

class ParticleSystem : public Renderer {
public:
    // Drawn anew for each particle. Written as a number or as [min, max].
    struct Range {
        Range(float value = 0) : min(value), max(value) {}
        void Read(Field field);
        float Draw() const;

        float min;
        float max;
    };

    struct Burst {
        void Read(Field fields);

        float time = 0;
        int count = 0;
    };

    // These three also reach the systems on the active objects below. Play starts over unless the system is a loop that
    // is emitting already; Stop ends the emission and lets the particles live out their time; Clear removes them.
    void Play();
    void Stop();
    void Clear();

    // Emitting, waiting to, or still showing particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Moves this system on by that much time, as each frame does.
    void Simulate(float seconds);

    void Draw(QuadBatch& batch) override;
    void Read(Field fields) override;
    // The handlers "Play" and "Stop", and the properties "rate" and "startColor".
    void Expose(Bindings& bindings) override;

    // When, in seconds of game time.
    bool playOnAwake = true;  // Whenever it is enabled.
    bool loop = false;
    bool prewarm = false;  // A loop starts as if it had been running for a while.
    float startDelay = 0;
    float duration = 1;
    bool emission = true;
    float rate = 0;  // Particles a second.
    std::vector<Burst> bursts;
    int maxParticles = 500;

    // Where, and where to.
    EmitterShape shape = EmitterShape::Point;
    Vec3 extents{0};          // The shape's radius or half size on each axis.
    Vec3 direction{0, 1, 0};  //
    float spread = 180;       // Degrees to either side of `direction`.
    bool flat = true;         // Whether directions stay in the xy plane.
    bool worldSpace = false;  // Particles stay behind when the object moves.

    // At birth.
    Range lifetime = 1;
    Range speed = 0;
    Range size = 1;  // The width; the height follows the sprite.
    Range rotation = 0;
    Range spin = 0;    // Degrees a second.
    Range tumble = 0;  // Flips a second, like confetti.
    Color startColor;
    std::vector<Color> palette;                          // One of them multiplies `startColor`.
    std::vector<std::shared_ptr<const Sprite>> sprites;  // One of them; none gives a soft dot.

    // Through life. The lists are values at even steps from birth to death.
    Vec3 gravity{0};
    float drag = 0;     // The rate at which speed decays, per second.
    float stretch = 0;  // When not 0, particles point along their way and are longer by so many seconds of it.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float tumble;
        Color color;
        std::size_t sprite;
    };

    void Restart();
    void Emit(int count);
    void EmitBetween(float from, float to);

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _time = 0;
    float _owed = 0;
};

}  // namespace Engine
