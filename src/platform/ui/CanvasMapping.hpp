#pragma once
// From a canvas's units (y up) to screen pixels (y down) and back. A screen canvas is a plain scale
// and flip; a world canvas goes through its object's transform and the main camera.
#include "platform/base/Math.hpp"

#include <functional>
#include <optional>

namespace platform {

class CanvasMapping {
public:
    static CanvasMapping Screen(float pixelsPerUnit, float screenHeight);
    // `toScreen` maps a canvas point to the screen; `pixelsPerUnit` is the size of one canvas unit
    // on the screen (for text sizes).
    static CanvasMapping World(std::function<Vec2(Vec2)> toScreen, float pixelsPerUnit);

    Vec2 ToScreen(Vec2 canvasPoint) const;
    // Screen canvases only: world canvases are not pointer targets.
    std::optional<Vec2> FromScreen(Vec2 screenPoint) const;
    float PixelsPerUnit() const { return pixelsPerUnit; }
    bool IsScreen() const { return !world; }

private:
    float pixelsPerUnit = 1;
    float screenHeight = 0;
    std::function<Vec2(Vec2)> world;
};

} // namespace platform
