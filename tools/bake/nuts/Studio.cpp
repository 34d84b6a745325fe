#include "bake/nuts/Studio.h"

#include <algorithm>
#include <cmath>

namespace Bake::Nuts {
namespace {

// Five samples, no two in a row or a column, smooth an edge about as well as a grid of sixteen.
constexpr Vec2 Samples[] = {{0, 0}, {-0.4f, -0.2f}, {-0.2f, 0.4f}, {0.2f, -0.4f}, {0.4f, 0.2f}};
constexpr float SampleArea = 1.f / std::size(Samples);

constexpr int MostSteps = 96;
constexpr float Contact = 0.04f;

// Directions towards the lights.
const Vec3 KeyLight = glm::normalize(Vec3(-0.56f, 0.7f, -0.44f));
const Vec3 RimLight = glm::normalize(Vec3(0.9f, 0.15f, 0.35f));

Vec3 NormalAt(const Solid& solid, Vec3 point) {
    Vec3 slope(0);
    for (const Vec3 corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
        slope += corner * solid.distance(point + 0.15f * corner);
    }
    return glm::normalize(slope);
}

// From 1 in the open down to 0 deep in a crevice.
float Openness(const Solid& solid, Vec3 point, Vec3 normal) {
    float open = 0;
    for (const float reach : {4.f, 11.f, 24.f}) {
        open += std::clamp(1.25f * solid.distance(point + reach * normal) / reach, 0.f, 1.f) / 3;
    }
    return open;
}

// How much of the key light arrives, with soft edges.
float KeyShare(const Solid& solid, Vec3 point) {
    float share = 1;
    for (const float reach : {10.f, 22.f, 40.f, 62.f, 88.f}) {
        share = std::min(share, 0.5f + 1.6f * solid.distance(point + reach * KeyLight) / reach);
    }
    return glm::smoothstep(0.f, 1.f, share);
}

}  // namespace

Light& Light::operator+=(const Light& other) {
    coverage += other.coverage;
    diffuse += other.diffuse;
    gloss += other.gloss;
    return *this;
}

Light Exposure::Pixel::Whole() const {
    return Light(front) += back;
}

Studio::Studio(float tiltDegrees) {
    const float tilt = glm::radians(tiltDegrees);
    _forward = {0, -std::sin(tilt), std::cos(tilt)};
    _up = {0, std::cos(tilt), std::sin(tilt)};
}

Exposure Studio::Expose(const Solid& solid, Finish finish, Engine::Rect view,
                        const std::function<bool(Vec3)>& isBack) const {
    Exposure exposure{view, static_cast<int>(view.Size().x), static_cast<int>(view.Size().y)};
    for (int y = 0; y < exposure.height; ++y) {
        for (int x = 0; x < exposure.width; ++x) {
            Exposure::Pixel& pixel = exposure.pixels.emplace_back();
            for (const Vec2 offset : Samples) {
                const auto point = Trace(solid, exposure.PointOf(x, y) + offset);
                if (point) (isBack && isBack(*point) ? pixel.back : pixel.front) += Shade(solid, finish, *point);
            }
        }
    }
    return exposure;
}

std::optional<Vec3> Studio::Trace(const Solid& solid, Vec2 seen) const {
    if (std::abs(seen.x) >= solid.radius) return std::nullopt;

    // Only the stretch of the ray inside the solid's cylinder is marched.
    const Vec3 origin = Vec3(seen.x, 0, 0) + seen.y * _up;
    const float halfDepth = std::sqrt(solid.radius * solid.radius - seen.x * seen.x);
    float along = std::max((-halfDepth - origin.z) / _forward.z, (solid.top - origin.y) / _forward.y);
    const float end = std::min((halfDepth - origin.z) / _forward.z, (solid.bottom - origin.y) / _forward.y);
    for (int step = 0; along <= end; ++step) {
        const Vec3 point = origin + along * _forward;
        const float distance = solid.distance(point);
        // A ray that takes this long is grazing the surface.
        if (distance < Contact || step == MostSteps) return point;
        along += distance;
    }
    return std::nullopt;
}

Light Studio::Shade(const Solid& solid, Finish finish, Vec3 point) const {
    const Vec3 normal = NormalAt(solid, point);
    const Vec3 mirrored = glm::reflect(_forward, normal);
    const float open = Openness(solid, point, normal);
    const float key = KeyShare(solid, point + normal);
    const float facing = glm::dot(normal, KeyLight);

    // The key light wraps a little round the form; the sky and the rim light keep its far side from going flat.
    const float sky = 0.36f + 0.14f * normal.y;
    const float rim = glm::smoothstep(0.55f, 1.f, glm::dot(normal, RimLight));
    float diffuse = (sky + 0.3f * rim) * open + 0.86f * std::max(0.f, (facing + 0.45f) / 1.45f) * (0.35f + 0.65f * key);
    diffuse *= 0.25f + 0.75f * open;

    // The lamp shows as a crisp patch in a wide sheen.
    const float aim = glm::dot(mirrored, KeyLight);
    const float grazing = std::pow(1 - std::clamp(-glm::dot(normal, _forward), 0.f, 1.f), 3.f);
    float gloss = key * (0.7f * glm::smoothstep(0.8f, 0.95f, aim) + 0.12f * glm::smoothstep(0.1f, 1.f, aim));
    gloss += 0.16f * grazing * open * glm::smoothstep(-0.3f, 0.6f, normal.y);

    if (finish == Finish::Lacquer) {
        // Darker towards the underside, which keeps two nuts of one colour apart in a stack.
        const float height = (point.y - solid.bottom) / (solid.top - solid.bottom);
        diffuse *= glm::mix(0.5f, 1.f, glm::smoothstep(-0.12f, 0.42f, height));
        // A glaze on the upper part of the sides.
        const float side =
            glm::smoothstep(0.f, 0.6f, -normal.z - 0.7f * normal.x) * (1 - glm::smoothstep(0.3f, 0.9f, normal.y));
        gloss += 0.13f * side * open * open * glm::smoothstep(0.45f, 0.9f, height);
    } else {
        // Metal mirrors the room: a bright ceiling over a dark floor, and a window on the left.
        diffuse *= 0.62f + 0.34f * glm::smoothstep(-0.75f, 0.25f, mirrored.y);
        gloss += 0.4f * open * glm::smoothstep(0.9f, 1.f, glm::dot(Vec2(normal.x, normal.z), Vec2(-0.45f, -0.95f)));
    }
    return {SampleArea, SampleArea * diffuse, SampleArea * gloss};
}

Vec4 Develop(const Light& light, Engine::Color color) {
    if (light.coverage == 0) return Vec4(0);
    constexpr float Gamma = 2.2f;
    const Vec3 own = glm::pow(Vec3(color.ToVec4()), Vec3(Gamma));
    const float diffuse = light.diffuse / light.coverage;

    // Shade deepens the hue instead of greying it, and light beyond full pales it instead of clipping.
    const Vec3 hue = own / std::max({own.r, own.g, own.b, 1e-4f});
    const Vec3 lit = own * glm::mix(hue, Vec3(1), std::min(0.3f + 0.7f * diffuse, 1.f)) * diffuse;
    const float white = light.gloss / light.coverage + 0.12f * std::max(diffuse - 1, 0.f);
    const Vec3 seen = glm::pow(glm::min(lit, 1.f), Vec3(1 / Gamma));
    return Vec4(glm::mix(seen, Vec3(1), std::min(white, 1.f)), 1) * light.coverage;
}

Picture Print(const Exposure& exposure, const std::function<Vec4(int x, int y)>& paint) {
    Picture picture{.width = exposure.width, .height = exposure.height, .premultiplied = true};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const glm::u8vec4 bytes = glm::clamp(paint(x, y), 0.f, 1.f) * 255.f + 0.5f;
            picture.pixels.insert(picture.pixels.end(), {bytes.r, bytes.g, bytes.b, bytes.a});
        }
    }
    return picture;
}

}  // namespace Bake::Nuts
