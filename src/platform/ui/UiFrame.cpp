/*
 * Builds the chain of element frames and converts points between an element's local units and the
 * canvas. RootFrame starts the chain and ChildFrame derives each further frame from its parent, so
 * parents must be computed first. Bounds and hit tests both rest on the ToCanvas and ToLocal pair.
 */
#include "platform/ui/UiFrame.hpp"

#include "platform/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Vec2 RotateVec(Vec2 v, float radians) {
    if (radians == 0.0f) {
        return v;
    }
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 UiFrame::ToCanvas(Vec2 local) const {
    return origin + RotateVec(scale * local, rotation);
}

// Undoes ToCanvas in reverse order: shift, turn back, then divide by the scale. An axis scaled to
// zero cannot be inverted and yields 0.
Vec2 UiFrame::ToLocal(Vec2 canvas) const {
    const Vec2 d = RotateVec(canvas - origin, -rotation);
    return {scale.x != 0 ? d.x / scale.x : 0.0f, scale.y != 0 ? d.y / scale.y : 0.0f};
}

std::array<Vec2, 4> UiFrame::CanvasCorners() const {
    return {ToCanvas({localMin.x, localMax.y}), ToCanvas(localMax), ToCanvas({localMax.x, localMin.y}),
            ToCanvas(localMin)};
}

// The first corner seeds the result; starting from zero would stretch the box to the canvas
// origin.
Vec2 UiFrame::CanvasMin() const {
    Vec2 lo{0.0f};
    bool first = true;
    for (const Vec2& p : CanvasCorners()) {
        lo = first ? p : glm::min(lo, p);
        first = false;
    }
    return lo;
}

Vec2 UiFrame::CanvasMax() const {
    Vec2 hi{0.0f};
    bool first = true;
    for (const Vec2& p : CanvasCorners()) {
        hi = first ? p : glm::max(hi, p);
        first = false;
    }
    return hi;
}

// Without this test a collapsed axis would map to local 0, which usually lies inside the
// rectangle, and count as a hit.
bool UiFrame::Contains(Vec2 p) const {
    if (scale.x == 0 || scale.y == 0) {
        return false;
    }
    const Vec2 local = ToLocal(p);
    const Vec2 lo = glm::min(localMin, localMax);
    const Vec2 hi = glm::max(localMin, localMax);
    // A hair of slack so a point on a turned edge is not lost to rounding.
    const float slack = 1e-4f;
    return local.x >= lo.x - slack && local.x <= hi.x + slack && local.y >= lo.y - slack &&
           local.y <= hi.y + slack;
}

UiFrame UiFrame::Unrotated() const {
    UiFrame frame = *this;
    frame.rotation = 0.0f;
    return frame;
}

UiFrame RootFrame(Vec2 size) {
    UiFrame frame;
    frame.localMax = size;
    return frame;
}

// The defaults centre the child and give it the parent's whole size, which is what a missing
// RectTransform keeps.
UiFrame ChildFrame(const UiFrame& parent, const RectTransform* rect, Vec2 localScale, float localRotation) {
    Vec2 pivotPoint = (parent.localMin + parent.localMax) * 0.5f;
    Vec2 size = parent.LocalSize();
    Vec2 pivot{0.5f, 0.5f};
    if (rect) {
        const RectTransform::Placement placed = rect->Place(parent.localMin, parent.localMax);
        pivotPoint = placed.pivotPoint;
        size = placed.size;
        pivot = rect->pivot;
    }
    UiFrame frame;
    frame.origin = parent.ToCanvas(pivotPoint);
    frame.scale = parent.scale * localScale;
    // A mirrored parent turns its children the other way round.
    const bool mirrored = (parent.scale.x < 0) != (parent.scale.y < 0);
    frame.rotation = parent.rotation + (mirrored ? -localRotation : localRotation);
    // The pivot becomes local (0, 0): size 100 x 40 with pivot (0.5, 0) runs from (-50, 0) to (50,
    // 40).
    frame.localMin = -size * pivot;
    frame.localMax = size * (Vec2(1.0f) - pivot);
    return frame;
}

} // namespace platform
