#pragma once
// The anchored rectangle of a UI element, in canvas units with y up (anchor (0, 0) is the parent's
// bottom-left corner, (1, 1) its top-right). The rectangle is worked out from the parent's:
//   anchor corners  = parent min + anchorMin / anchorMax * parent size
//   size            = (anchor max corner - anchor min corner) + sizeDelta
//   pivot point     = anchor min corner + (anchor span) * pivot + anchoredPosition
//   rect            = pivot point - size * pivot .. pivot point + size * (1 - pivot)
// The object's own local scale (x, y) scales the element and its children about the pivot, and its
// z rotation turns them about the pivot (tilts about x and y are ignored). The
// canvas is the root rectangle; its object's transform position is not used for screen canvases.
#include "platform/base/Math.hpp"
#include "platform/core/Component.hpp"

namespace platform {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};

    // Rectangle in the parent's canvas units, before this object's scale.
    struct Placement {
        Vec2 pivotPoint; // in the parent's local frame
        Vec2 size;
    };
    Placement Place(Vec2 parentMin, Vec2 parentMax) const;

    // The rectangle in canvas units (y up) from the canvas root down, scales included. Works out the
    // chain up to the nearest canvas on demand; an object under no canvas reads its own size at the
    // origin.
    void CanvasRect(Vec2& min, Vec2& max) const;
    Vec2 CanvasSize() const;
};

} // namespace platform
