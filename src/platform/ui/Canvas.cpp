/*
 * Works out how many screen pixels a canvas unit takes and derives the canvas size from it. Size
 * feeds the stored screen size through ScaleFactor, except for world canvases, which take their
 * size from the object.
 */
#include "platform/ui/Canvas.hpp"

#include "platform/core/SceneObject.hpp"
#include "platform/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

float CanvasScaleFactor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight) {
    // The negated comparisons also catch NaN, so no zero or NaN size reaches the division or the
    // logarithm.
    if (!(screenSize.x > 0) || !(screenSize.y > 0) || !(referenceResolution.x > 0) ||
        !(referenceResolution.y > 0)) {
        return 1.0f;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending in log space keeps a screen twice as wide and half as tall at scale 1 for match 0.5.
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    // For 3840x1080 against 1920x1080 the logs are 1 and 0; match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float CanvasFitFactor(Vec2 screenSize, Vec2 referenceResolution) {
    if (!(screenSize.x > 0) || !(screenSize.y > 0) || !(referenceResolution.x > 0) ||
        !(referenceResolution.y > 0)) {
        return 1.0f;
    }
    // A 2400x1080 screen against 1920x1080 has ratios 1.25 and 1, so the factor is 1.
    return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
}

float Canvas::ScaleFactor(Vec2 size) const {
    switch (scaleMode) {
    case CanvasScaleMode::ConstantPixelSize:
        return 1.0f;
    case CanvasScaleMode::FitReference:
        return CanvasFitFactor(size, referenceResolution);
    case CanvasScaleMode::ScaleWithScreenSize:
        break;
    }
    return CanvasScaleFactor(size, referenceResolution, matchWidthOrHeight);
}

Vec2 Canvas::Size() const {
    if (IsWorldSpace()) {
        if (auto rect = GetComponent<RectTransform>()) {
            return rect->sizeDelta;
        }
        return {100.0f, 100.0f};
    }
    return screenSize / ScaleFactor(screenSize);
}

} // namespace platform
