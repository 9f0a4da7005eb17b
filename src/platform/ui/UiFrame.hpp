#pragma once
// Where a UI element sits: its rectangle in its own local units and the mapping of those units into
// canvas units (y up). Each element's frame is made from its parent's; the canvas is the root.
#include "platform/base/Math.hpp"

namespace platform {

class RectTransform;

struct UiFrame {
    Vec2 origin{0.0f}; // canvas position of the local origin (the pivot point)
    Vec2 scale{1.0f};  // canvas units per local unit
    Vec2 localMin{0.0f};
    Vec2 localMax{0.0f};

    Vec2 ToCanvas(Vec2 local) const { return origin + scale * local; }
    Vec2 ToLocal(Vec2 canvas) const;
    // The rectangle in canvas units, min and max sorted (a mirrored element stays a proper box).
    Vec2 CanvasMin() const;
    Vec2 CanvasMax() const;
    Vec2 LocalSize() const { return localMax - localMin; }
    bool Contains(Vec2 canvasPoint) const;
};

// The canvas itself: its rectangle from (0, 0) to `size`, pivot at the bottom-left.
UiFrame RootFrame(Vec2 size);
// A child laid out in its parent's rectangle. Without a RectTransform the child fills its parent.
UiFrame ChildFrame(const UiFrame& parent, const RectTransform* rect, Vec2 localScale);

} // namespace platform
