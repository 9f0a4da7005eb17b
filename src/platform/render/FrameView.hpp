#pragma once
// What the world is drawn through this frame: the main camera's centre and scale on the output.
#include "platform/base/Math.hpp"

namespace platform {

struct FrameView {
    Vec2 centre{0, 0};       // world point at the middle of the output
    float pixelsPerUnit = 1; // screen pixels per world unit
    Vec2 viewport{1920, 1080};
    float time = 0; // game seconds, for animated tiles

    Vec2 ToScreen(Vec2 world) const {
        return {(world.x - centre.x) * pixelsPerUnit + viewport.x / 2,
                viewport.y / 2 - (world.y - centre.y) * pixelsPerUnit};
    }
    Vec2 WorldMin() const { return centre - viewport / (2 * pixelsPerUnit); }
    Vec2 WorldMax() const { return centre + viewport / (2 * pixelsPerUnit); }
};

} // namespace platform
