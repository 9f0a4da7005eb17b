#pragma once
// From a canvas's units (y up) to screen pixels (y down) and back. A screen canvas is a plain scale
// and flip; a world canvas goes through its object's transform and the main camera. A turned element
// draws through its canvas's mapping turned about its pivot.
#include "platform/base/Math.hpp"

#include <functional>
#include <optional>

namespace platform {

class CanvasMapping {
public:
    using ToScreenFn = std::function<Vec2(Vec2)>;
    using FromScreenFn = std::function<std::optional<Vec2>(Vec2)>;

    static CanvasMapping Screen(float pixelsPerUnit, float screenHeight);
    // `toScreen` maps a canvas point to the screen and `fromScreen` back (empty where the screen
    // point does not reach the canvas); `pixelsPerUnit` is the size of one canvas unit on the
    // screen (for text sizes).
    static CanvasMapping World(ToScreenFn toScreen, FromScreenFn fromScreen, float pixelsPerUnit);
    // `base` with canvas points first turned by `radians` about `pivot` (canvas units).
    static CanvasMapping Turned(const CanvasMapping& base, Vec2 pivot, float radians);

    Vec2 ToScreen(Vec2 canvasPoint) const;
    std::optional<Vec2> FromScreen(Vec2 screenPoint) const;
    float PixelsPerUnit() const { return pixelsPerUnit; }
    bool IsScreen() const { return !toScreen; }

private:
    float pixelsPerUnit = 1;
    float screenHeight = 0;
    ToScreenFn toScreen;
    FromScreenFn fromScreen;
};

} // namespace platform
