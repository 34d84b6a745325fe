/*
 * Runs a particle simulation on the CPU and turns each living particle into one quad. Restart sets
 * the clock, and LateUpdate then calls Simulate each frame, which ages and moves particles,
 * removes the dead and asks EmitBetween for those due in the time passed. Emit fixes the random
 * traits of a particle at birth; Draw works out its look from its age alone, apart from position
 * and velocity. Positions are kept in the object's space or in world space according to
 * worldSpace, and Draw brings both to world space.
 */
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/QuadBatch.h"

namespace Engine {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

Vec3 OnCircle() {
    const float angle = Random::Value() * FullTurn;
    return {std::cos(angle), std::sin(angle), 0};
}

// Evenly within `degrees` of +z.
Vec3 InCone(float degrees) {
    // Equal slices of z hold equal areas of a sphere, so an even z gives even directions. At 180
    // degrees z runs from -1 to 1, the whole sphere.
    const float z = Random::Range(std::cos(glm::radians(degrees)), 1.f);
    return OnCircle() * std::sqrt(std::max(0.f, 1 - z * z)) + Vec3(0, 0, z);
}

Vec3 InShape(EmitterShape shape) {
    switch (shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Circle:
            // The root evens out the area; a plain random radius would crowd the centre.
            return OnCircle() * std::sqrt(Random::Value());
        case EmitterShape::Ring:
            return OnCircle();
        case EmitterShape::Sphere:
            // The cube root does for volume what the square root does for the circle's area.
            return InCone(180) * std::cbrt(Random::Value());
        case EmitterShape::Box:
            return Vec3{Random::Value(), Random::Value(), Random::Value()} * 2.f - 1.f;
    }
    return Vec3(0);
}

Vec3 Scatter(Vec3 direction, float degrees, bool flat) {
    direction = glm::normalize(direction);
    // Turning about z keeps a direction that lies in the xy plane within it.
    if (flat) return glm::angleAxis(glm::radians(Random::Range(-degrees, degrees)), Vec3(0, 0, 1)) * direction;
    return Quat(Vec3(0, 0, 1), direction) * InCone(degrees);
}

std::size_t AnyIndex(std::size_t count) {
    return Random::Range(0, static_cast<int>(count));
}

template <class T>
T Sample(const std::vector<T>& steps, float life, T otherwise) {
    if (steps.empty()) return otherwise;
    // With three steps and a life of 0.75, place is 1.5: halfway between the second and the third.
    // At a life of 1 both indices stop at the last step.
    const float place = life * (steps.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(place), steps.size() - 1);
    const T from = steps[index];
    const T to = steps[std::min(index + 1, steps.size() - 1)];
    if constexpr (std::same_as<T, Color>) {
        return Lerp(from, to, place - index);
    } else {
        return std::lerp(from, to, place - index);
    }
}

}  // namespace

void ParticleSystem::Range::Read(Field field) {
    const Vec2 ends = field.As<Vec2>();
    min = ends.x;
    max = ends.y;
}

float ParticleSystem::Range::Draw() const {
    return min == max ? min : Random::Range(min, max);
}

void ParticleSystem::Burst::Read(Field fields) {
    fields("time", time);
    fields.Require("count", count);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) system->_particles.clear();
}

void ParticleSystem::Restart() {
    // A loop that is already emitting carries on undisturbed, so calling Play again causes no
    // jump.
    if (loop && _emitting) return;
    _emitting = true;
    // The clock runs up from below zero, and EmitBetween counts no rate for the time before zero.
    _time = -startDelay;
    _owed = 0;
    if (!loop) return;

    // All at once, so that a loop in an idle scene never allocates.
    float expected = rate * lifetime.max + 2;
    // Bursts of several passes can be alive at once: a lifetime of 2 with a duration of 1 allows
    // for 3 of them.
    for (const Burst& burst : bursts) expected += burst.count * std::ceil(lifetime.max / duration + 1);
    _particles.reserve(static_cast<std::size_t>(std::min<float>(expected * 1.25f, maxParticles)));
    constexpr float step = 1 / 20.f;
    // Runs through the delay and one longest lifetime in small steps, so the first picture already
    // holds particles of all ages.
    for (float left = prewarm ? startDelay + lifetime.max : 0; left > 0; left -= step) Simulate(step);
}

void ParticleSystem::Simulate(float seconds) {
    // Exponential decay makes two half steps slow a particle as much as one whole step, whatever
    // the frame rate.
    const float kept = std::exp(-drag * seconds);
    const Vec3 pull = gravity * (worldSpace ? GetTransform().WorldScale().x : 1);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + pull * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Comes before emission, so that the dead free their places under maxParticles.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_emitting) return;

    float from = _time;
    // Splits a step that crosses the end of a pass. With a duration of 1, going from 0.9 by 0.3
    // emits for 0.9 to 1 and then for 0 to 0.2.
    for (_time += seconds; _time > duration; _time -= duration, from = 0) {
        EmitBetween(from, duration);
        // A loop of no duration would never leave this loop, since subtracting zero makes no
        // progress.
        if (!loop || duration <= 0) {
            _emitting = false;
            return;
        }
    }
    EmitBetween(from, _time);
}

void ParticleSystem::EmitBetween(float from, float to) {
    if (!emission) return;
    for (const Burst& burst : bursts) {
        // The start counts and the end does not, so a burst on the border of two steps fires once.
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
    // The fraction is carried over: a rate of 10 for 0.25 seconds owes 2.5, emits 2 and keeps 0.5
    // for the next step.
    _owed += rate * std::max(0.f, to - std::max(from, 0.f));
    const int due = static_cast<int>(_owed);
    _owed -= due;
    Emit(due);
}

void ParticleSystem::Emit(int count) {
    // Whatever does not fit under maxParticles is dropped, not emitted later.
    for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
        Particle particle{.position = InShape(shape) * extents,
                          .velocity = Scatter(direction, spread, flat) * speed.Draw(),
                          .age = 0,
                          .lifetime = std::max(lifetime.Draw(), 1e-4f),
                          .size = size.Draw(),
                          .rotation = glm::radians(rotation.Draw()),
                          .spin = glm::radians(spin.Draw()),
                          .tumble = tumble.Draw() * FullTurn / 2,
                          .color = palette.empty() ? startColor : startColor * palette[AnyIndex(palette.size())],
                          .sprite = AnyIndex(sprites.size())};
        // Converted once at birth, so later moves of the object leave the particle alone. The zero
        // keeps the object's position out of the velocity.
        if (worldSpace) {
            particle.position = GetTransform().ToWorld(particle.position);
            particle.velocity = GetTransform().WorldMatrix() * Vec4(particle.velocity, 0);
        }
        _particles.push_back(particle);
    }
}

void ParticleSystem::Draw(QuadBatch& batch) {
    if (_particles.empty()) return;
    if (sprites.empty()) sprites.push_back(Assets::Load<Sprite>("Particles/Dot"));
    const float scale = glm::length(Vec3(batch.GetTransform()[0]));
    const Mat4 toWorld = worldSpace ? Mat4(1) : batch.GetTransform();
    const Vec3 right = batch.GetView().rotation * Vec3(1, 0, 0);
    const Vec3 up = batch.GetView().rotation * Vec3(0, 1, 0);
    // The corners below are already in world space, so the batch must not transform them again.
    batch.SetTransform(Mat4(1));

    for (const Particle& particle : _particles) {
        // The list may have changed since birth, for one when the dot was added above, so the
        // index is wrapped to fit.
        const Sprite& sprite = *sprites[particle.sprite % sprites.size()];
        const float life = particle.age / particle.lifetime;
        Color color = particle.color * Sample(colorOverLife, life, Color{});
        color.a *= Sample(alphaOverLife, life, 1.f);

        // The size is the width: a sprite of 64 by 32 with size 2 becomes 2 by 1, before life and
        // scale.
        Vec2 extent = sprite.size / sprite.size.x * particle.size * Sample(sizeOverLife, life, 1.f) * scale;
        // The angle grows by half a turn for each flip, so the height shrinks to nothing and comes
        // back upside down.
        extent.y *= std::cos(particle.tumble * particle.age);
        float angle = particle.rotation + particle.spin * particle.age;
        if (stretch != 0) {
            const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
            const Vec2 seen(glm::dot(velocity, right), glm::dot(velocity, up));
            // The angle that turns up onto the way of travel as the camera sees it: moving right
            // gives -90 degrees.
            angle = std::atan2(-seen.x, seen.y);
            extent.y += glm::length(seen) * stretch;
        }

        const Vec3 centre = toWorld * Vec4(particle.position, 1);
        const Vec3 xAxis = right * std::cos(angle) + up * std::sin(angle);
        const Vec3 yAxis = up * std::cos(angle) - right * std::sin(angle);
        // Puts the pivot at zero, so the corners turn about it.
        Quad quad = sprite.Stretch({-sprite.pivot * extent, (1.f - sprite.pivot) * extent}, color);
        for (Vec3& corner : quad.corners) corner = centre + xAxis * corner.x + yAxis * corner.y;
        batch.Add(quad, sprite.texture.get());
    }
}

void ParticleSystem::Read(Field fields) {
    Renderer::Read(fields);
    fields("playOnAwake", playOnAwake);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("startDelay", startDelay);
    if (fields("duration", duration) && duration <= 0) fields.At("duration").Fail("must be above 0");
    fields("emission", emission);
    fields("rate", rate);
    fields("bursts", bursts);
    fields("maxParticles", maxParticles);
    for (const Burst& burst : bursts) {
        // EmitBetween leaves out the end of the duration, so such a burst would never fire.
        if (burst.time >= duration) fields.At("bursts").Fail("a burst must come before the end of the duration");
    }

    fields("shape", shape);
    fields("extents", extents);
    // Scatter normalizes the direction, which a zero vector does not allow.
    if (fields("direction", direction) && direction == Vec3(0)) fields.At("direction").Fail("must not be zero");
    fields("spread", spread);
    fields("flat", flat);
    fields("worldSpace", worldSpace);

    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("tumble", tumble);
    fields("startColor", startColor);
    fields("palette", palette);
    fields("sprites", sprites);

    fields("gravity", gravity);
    fields("drag", drag);
    fields("stretch", stretch);
    fields("sizeOverLife", sizeOverLife);
    fields("alphaOverLife", alphaOverLife);
    fields("colorOverLife", colorOverLife);
}

void ParticleSystem::Expose(Bindings& bindings) {
    Renderer::Expose(bindings);
    bindings.Handler("Play", {this, &ParticleSystem::Play});
    bindings.Handler("Stop", {this, &ParticleSystem::Stop});
    bindings.Property("rate", rate);
    bindings.Property("startColor", startColor);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _emitting = false;
    // Empties this system alone, whereas Clear also reaches those below.
    _particles.clear();
}

void ParticleSystem::LateUpdate() {
    // Goes on after Stop until the last particle has died.
    if (IsPlaying()) Simulate(Time::Delta());
}

}  // namespace Engine
