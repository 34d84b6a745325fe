/*
 * Fills a Skin from its document, passing each plain number through a range check so that the
 * geometry and camera code can divide by it.
 */
#include "bake/nuts/Skin.h"

#include <fmt/format.h>

namespace Bake::Nuts {
namespace {

using Engine::Field;

// The bounds' type decides how the field is read: 1 and 15 read an int. Both ends are allowed, so
// 15 passes and 16 goes to Fail.
template <class T>
T Within(const Field& field, T min, T max) {
    const T value = field.As<T>();
    if (value < min || value > max) field.Fail(fmt::format("expected {} to {}", min, max));
    return value;
}

// At least 1, since the shapes divide by the thread pitch and the roundings.
float Length(const Field& fields, std::string_view key) {
    return Within(fields.At(key), 1.f, 200.f);
}

}  // namespace

void Skin::Nut::Read(Field fields) {
    radius = Length(fields, "radius");
    height = Length(fields, "height");
    rounding = Length(fields, "rounding");
    chamfer = Length(fields, "chamfer");
    holeRadius = Length(fields, "holeRadius");
}

void Skin::Bolt::Read(Field fields) {
    fields.Require("color", color);
    for (const Field& capacity : fields.At("capacities").Items()) capacities.push_back(Within(capacity, 1, 15));
    baseRadius = Length(fields, "baseRadius");
    baseHeight = Length(fields, "baseHeight");
    rodRadius = Length(fields, "rodRadius");
    threadPitch = Length(fields, "threadPitch");
    threadDepth = Length(fields, "threadDepth");
    tip = Length(fields, "tip");
}

void Skin::Cover::Read(Field fields) {
    fields.Require("color", color);
    fields.Require("markColor", markColor);
}

void Skin::Read(Field fields) {
    // Away from 0 and 90 degrees, because tracing a ray divides by the tilt's sine and cosine.
    tilt = Within(fields.At("tilt"), 5.f, 45.f);
    // Splits 60 degrees: 6 frames stand 10 degrees apart.
    frames = Within(fields.At("frames"), 1, 60);
    fields.Require("nut", nut);
    fields.Require("bolt", bolt);
    fields.Require("colors", colors);
    fields.Require("cover", cover);
}

}  // namespace Bake::Nuts
