#pragma once
// Colour arithmetic of the UI's looks: tints multiply, the disabled look desaturates.
#include "platform/base/Color.hpp"

namespace platform {

inline Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Moves the colour towards its own grey by `amount` (0 keeps it, 1 is fully grey).
Color Desaturate(Color c, float amount);
Color Lerp(Color a, Color b, float t);
// Moves each channel towards the target by at most `step`.
Color MoveTowards(Color current, Color target, float step);

} // namespace platform
