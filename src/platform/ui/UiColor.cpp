/*
 * Blends, greys and steps colours channel by channel. Amounts are not clamped, so a value outside
 * 0 to 1 overshoots the end colours.
 */
#include "platform/ui/UiColor.hpp"

#include <algorithm>

namespace platform {

Color Desaturate(Color c, float amount) {
    // The weights add up to 1, so a grey input keeps its brightness; pure red becomes 0.299. Alpha
    // is left as it was.
    const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {c.r + (grey - c.r) * amount, c.g + (grey - c.g) * amount, c.b + (grey - c.b) * amount, c.a};
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace {
// Stops at the target for a non-negative step: 0.9 towards 1 by 0.25 gives 1, not 1.15.
float Toward(float current, float target, float step) {
    if (current < target) {
        return std::min(current + step, target);
    }
    return std::max(current - step, target);
}
} // namespace

Color MoveTowards(Color current, Color target, float step) {
    return {Toward(current.r, target.r, step), Toward(current.g, target.g, step),
            Toward(current.b, target.b, step), Toward(current.a, target.a, step)};
}

} // namespace platform
