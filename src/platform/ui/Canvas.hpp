#pragma once
// The root of a UI tree. A screen canvas covers the whole output and scales from its reference
// resolution, so one layout fits phones of any aspect; a world canvas lives in the world at its
// object's transform (one canvas unit = `worldUnitsPerUnit` world units) and is drawn through the
// main camera, for bars that follow a character or a sign's buttons; pointers reach it through that
// camera, below every screen canvas. Canvases draw by sortOrder (world canvases below
// screen canvases), then their elements in hierarchy pre-order. A canvas under another canvas is
// part of that canvas's tree.
#include "platform/base/Math.hpp"
#include "platform/core/Component.hpp"

namespace platform {

enum class CanvasRenderMode { ScreenOverlay, WorldSpace };
// ScaleWithScreenSize blends the width and height ratios (matchWidthOrHeight); FitReference takes
// the smaller one, so the whole reference rectangle is always on the screen and the extra room of a
// wider or taller screen goes to that side; ConstantPixelSize does not scale.
enum class CanvasScaleMode { ScaleWithScreenSize, FitReference, ConstantPixelSize };

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenOverlay;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920.0f, 1080.0f};
    // 0 scales with the width, 1 with the height, in between a blend (in log space).
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;
    // World canvases: world units per canvas unit, and the canvas size when the object has no
    // RectTransform.
    float worldUnitsPerUnit = 0.01f;

    // Screen pixels per canvas unit on an output of this size (screen canvases).
    float ScaleFactor(Vec2 screenSize) const;
    // The canvas rectangle in canvas units: the output divided by the scale factor for a screen
    // canvas, the RectTransform's size for a world canvas. Uses the last output size seen.
    Vec2 Size() const;
    bool IsWorldSpace() const { return renderMode == CanvasRenderMode::WorldSpace; }

    // The output size the UI last laid out against (set by the UI module every frame).
    void SetScreenSize(Vec2 size) { screenSize = size; }
    Vec2 ScreenSize() const { return screenSize; }

private:
    Vec2 screenSize{1920.0f, 1080.0f};
};

// Scale factor of the "scale with screen size" rule for any reference and match.
float CanvasScaleFactor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight);
// Scale factor that fits the whole reference rectangle on the screen.
float CanvasFitFactor(Vec2 screenSize, Vec2 referenceResolution);

} // namespace platform
