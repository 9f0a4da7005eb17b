#include "platform/ui/UiFrame.hpp"

#include "platform/ui/RectTransform.hpp"

#include <algorithm>

namespace platform {

Vec2 UiFrame::ToLocal(Vec2 canvas) const {
    const Vec2 d = canvas - origin;
    return {scale.x != 0 ? d.x / scale.x : 0.0f, scale.y != 0 ? d.y / scale.y : 0.0f};
}

Vec2 UiFrame::CanvasMin() const {
    const Vec2 a = ToCanvas(localMin);
    const Vec2 b = ToCanvas(localMax);
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec2 UiFrame::CanvasMax() const {
    const Vec2 a = ToCanvas(localMin);
    const Vec2 b = ToCanvas(localMax);
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool UiFrame::Contains(Vec2 p) const {
    const Vec2 lo = CanvasMin();
    const Vec2 hi = CanvasMax();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

UiFrame RootFrame(Vec2 size) {
    UiFrame frame;
    frame.localMax = size;
    return frame;
}

UiFrame ChildFrame(const UiFrame& parent, const RectTransform* rect, Vec2 localScale) {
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
    frame.localMin = -size * pivot;
    frame.localMax = size * (Vec2(1.0f) - pivot);
    return frame;
}

} // namespace platform
