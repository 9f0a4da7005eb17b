#include "platform/ui/CanvasMapping.hpp"

namespace platform {

CanvasMapping CanvasMapping::Screen(float pixelsPerUnit, float screenHeight) {
    CanvasMapping m;
    m.pixelsPerUnit = pixelsPerUnit;
    m.screenHeight = screenHeight;
    return m;
}

CanvasMapping CanvasMapping::World(std::function<Vec2(Vec2)> toScreen, float pixelsPerUnit) {
    CanvasMapping m;
    m.pixelsPerUnit = pixelsPerUnit;
    m.world = std::move(toScreen);
    return m;
}

Vec2 CanvasMapping::ToScreen(Vec2 p) const {
    if (world) {
        return world(p);
    }
    return {p.x * pixelsPerUnit, screenHeight - p.y * pixelsPerUnit};
}

std::optional<Vec2> CanvasMapping::FromScreen(Vec2 s) const {
    if (world || !(pixelsPerUnit > 0)) {
        return std::nullopt;
    }
    return Vec2(s.x / pixelsPerUnit, (screenHeight - s.y) / pixelsPerUnit);
}

} // namespace platform
