/*
 * Places a rectangle within its parent's, and reads the final canvas rectangle from the object's
 * frame.
 */
#include "platform/ui/RectTransform.hpp"

#include "platform/core/SceneObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UiFrame.hpp"
#include "platform/ui/UiTree.hpp"

#include <vector>

namespace platform {

RectTransform::Placement RectTransform::Place(Vec2 parentMin, Vec2 parentMax) const {
    const Vec2 parentSize = parentMax - parentMin;
    const Vec2 cornerMin = parentMin + anchorMin * parentSize;
    const Vec2 cornerMax = parentMin + anchorMax * parentSize;
    Placement placed;
    // In a parent 400 wide, anchors 0 and 1 with sizeDelta -20 give a width of 380. With equal
    // anchors the span is zero and sizeDelta alone is the size.
    placed.size = (cornerMax - cornerMin) + sizeDelta;
    placed.pivotPoint = cornerMin + (cornerMax - cornerMin) * pivot + anchoredPosition;
    return placed;
}

void RectTransform::CanvasRect(Vec2& min, Vec2& max) const {
    const UiFrame frame = FrameOf(Object());
    min = frame.CanvasMin();
    max = frame.CanvasMax();
}

Vec2 RectTransform::CanvasSize() const {
    Vec2 min;
    Vec2 max;
    CanvasRect(min, max);
    return max - min;
}

} // namespace platform
