#pragma once
// Where a UI element sits: its rectangle in its own local units and the mapping of those units into
// canvas units (y up). Each element's frame is made from its parent's; the canvas is the root.
// Local units are scaled, then turned by `rotation` about the pivot: canvas = origin + R * (scale * local).
#include "platform/base/Math.hpp"

#include <array>

namespace platform {

class RectTransform;

struct UiFrame {
    Vec2 origin{0.0f};     // canvas position of the local origin (the pivot point)
    Vec2 scale{1.0f};      // canvas units per local unit, before the turn
    float rotation = 0.0f; // radians, counter-clockwise on the canvas
    Vec2 localMin{0.0f};
    Vec2 localMax{0.0f};

    Vec2 ToCanvas(Vec2 local) const;
    Vec2 ToLocal(Vec2 canvas) const;
    // The bounding box of the rectangle in canvas units, min and max sorted (a mirrored or turned
    // element still gives a proper box).
    Vec2 CanvasMin() const;
    Vec2 CanvasMax() const;
    // The rectangle's corners on the canvas: local top-left, top-right, bottom-right, bottom-left.
    std::array<Vec2, 4> CanvasCorners() const;
    Vec2 LocalSize() const { return localMax - localMin; }
    // Inside the (possibly turned) rectangle; a collapsed element holds no point.
    bool Contains(Vec2 canvasPoint) const;
    // The same frame with its turn taken out: drawing lays out in it and turns the result about
    // the pivot with `RotatedMapping`.
    UiFrame Unrotated() const;
};

// Turns a vector counter-clockwise by `radians`.
Vec2 RotateVec(Vec2 v, float radians);

// The canvas itself: its rectangle from (0, 0) to `size`, pivot at the bottom-left.
UiFrame RootFrame(Vec2 size);
// A child laid out in its parent's rectangle, scaled by `localScale` and turned by `localRotation`
// (radians) about its pivot. Without a RectTransform the child fills its parent. The turn composes
// exactly under parents scaled the same on both axes (mirrored or not); under a parent scaled
// unevenly a turned child stays a rectangle instead of shearing.
UiFrame ChildFrame(const UiFrame& parent, const RectTransform* rect, Vec2 localScale,
                   float localRotation = 0.0f);

} // namespace platform
