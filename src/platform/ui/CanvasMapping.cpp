/*
 * Holds either a plain scale and flip or a pair of functions, and `toScreen` being set decides
 * which is used. Turned wraps another mapping in such a pair, so turns can be nested.
 */
#include "platform/ui/CanvasMapping.hpp"

#include "platform/ui/UiFrame.hpp"

namespace platform {

CanvasMapping CanvasMapping::Screen(float pixelsPerUnit, float screenHeight) {
    CanvasMapping m;
    m.pixelsPerUnit = pixelsPerUnit;
    m.screenHeight = screenHeight;
    return m;
}

CanvasMapping CanvasMapping::World(ToScreenFn toScreen, FromScreenFn fromScreen, float pixelsPerUnit) {
    CanvasMapping m;
    m.pixelsPerUnit = pixelsPerUnit;
    m.toScreen = std::move(toScreen);
    m.fromScreen = std::move(fromScreen);
    return m;
}

CanvasMapping CanvasMapping::Turned(const CanvasMapping& base, Vec2 pivot, float radians) {
    // Returning the base unchanged keeps IsScreen true for an unturned element.
    if (radians == 0.0f) {
        return base;
    }
    CanvasMapping m;
    m.pixelsPerUnit = base.pixelsPerUnit;
    m.screenHeight = base.screenHeight;
    // `base` is captured by value, so the new mapping does not depend on the original's lifetime.
    m.toScreen = [base, pivot, radians](Vec2 p) {
        return base.ToScreen(pivot + RotateVec(p - pivot, radians));
    };
    m.fromScreen = [base, pivot, radians](Vec2 s) -> std::optional<Vec2> {
        const auto p = base.FromScreen(s);
        if (!p) {
            return std::nullopt;
        }
        return pivot + RotateVec(*p - pivot, -radians);
    };
    return m;
}

Vec2 CanvasMapping::ToScreen(Vec2 p) const {
    if (toScreen) {
        return toScreen(p);
    }
    // With 2 pixels per unit and height 1080, (100, 50) maps to (200, 980), and FromScreen takes
    // it back.
    return {p.x * pixelsPerUnit, screenHeight - p.y * pixelsPerUnit};
}

std::optional<Vec2> CanvasMapping::FromScreen(Vec2 s) const {
    // Tests `toScreen`, not `fromScreen`, so a mapping without a way back gives no point instead
    // of using the plain formula.
    if (toScreen) {
        return fromScreen ? fromScreen(s) : std::nullopt;
    }
    if (!(pixelsPerUnit > 0)) {
        return std::nullopt;
    }
    return Vec2(s.x / pixelsPerUnit, (screenHeight - s.y) / pixelsPerUnit);
}

} // namespace platform
