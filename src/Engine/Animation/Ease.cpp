#include "Engine/Animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Each family is one curve that starts slowly; the other two forms mirror it.
float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return t * t * t * t;
}

float Expo(float t) {
    return (std::exp2(10 * t) - 1) / 1023;
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float Overshoot = 1.70158f;  // A tenth of the way.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Elastic(float t) {
    constexpr float Period = 0.3f;
    return Expo(t) * std::cos((1 - t) * 2 * Pi / Period);
}

// Half an arc and three whole ones before it, each half as long as the next, under one gravity.
float Bounce(float t) {
    float place = (1 - t) * 2.75f;
    float halfWidth = 1;
    for (int arc = 0; arc < 3 && place > halfWidth; ++arc) {
        place -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - place * place;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0;

    // The enumerators come in threes (In, Out, InOut), in the order of this table.
    static constexpr float (*Families[])(float) = {Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce};
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto curve = Families[index / 3];
    switch (index % 3) {
        case 0:
            return curve(t);
        case 1:
            return 1 - curve(1 - t);
        default:
            return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
    }
}

}  // namespace Engine
