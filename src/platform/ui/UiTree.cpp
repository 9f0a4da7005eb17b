/*
 * Finds the canvas an element hangs under and works out the element's frame by walking the parent
 * links. FrameOf is the main path: it asks RootCanvasOf for the root, takes that canvas's frame
 * from CanvasRootFrame, then applies ChildFrame once per object down to the element. LocalScale2
 * and LocalRotationZ reduce each 3D transform to the 2D values this needs. Nothing is cached, so a
 * call costs a walk up the whole parent chain.
 */
#include "platform/ui/UiTree.hpp"

#include "platform/core/SceneObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"

#include <cmath>
#include <vector>

namespace platform {

// The walk goes on after a match and a later one overwrites it, so with nested canvases the
// highest wins. A disabled canvas is passed over, not treated as an end.
Canvas* RootCanvasOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (auto canvas = o->GetComponent<Canvas>(); canvas && canvas->Enabled()) {
            root = canvas.Get();
        }
    }
    return root;
}

UiFrame CanvasRootFrame(const Canvas& canvas) {
    const Vec2 size = canvas.Size();
    if (!canvas.IsWorldSpace()) {
        return RootFrame(size);
    }
    // A canvas without a RectTransform is centred on its origin.
    Vec2 pivot{0.5f, 0.5f};
    if (auto rect = canvas.GetComponent<RectTransform>()) {
        pivot = rect->pivot;
    }
    UiFrame frame;
    // The pivot is the point that lands on the origin: size (200, 100) with pivot (0.5, 0.5) spans
    // (-100, -50) to (100, 50).
    frame.localMin = -size * pivot;
    frame.localMax = size * (Vec2(1.0f) - pivot);
    return frame;
}

Vec2 LocalScale2(const SceneObject& object) {
    const Vec3 s = object.transform.LocalScale();
    return {s.x, s.y};
}

float LocalRotationZ(const SceneObject& object) {
    // Where the local x axis points after the turn, so any quaternion reads as its z turn.
    const Vec3 x = object.transform.LocalRotation() * Vec3(1.0f, 0.0f, 0.0f);
    // After a quarter turn about y the x axis points along z and leaves nothing in the xy plane to
    // measure, so the turn counts as 0.
    if (std::abs(x.x) < 1e-12f && std::abs(x.y) < 1e-12f) {
        return 0.0f;
    }
    return std::atan2(x.y, x.x);
}

UiFrame FrameOf(const SceneObject& object) {
    Canvas* canvas = RootCanvasOf(object);
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        // The canvas object itself stays out of the chain, because CanvasRootFrame already stands
        // for it. For the canvas's own object the chain is empty and the root frame is the answer.
        if (canvas && &canvas->Object() == o) {
            break;
        }
        chain.push_back(o);
    }
    UiFrame frame = canvas ? CanvasRootFrame(*canvas) : UiFrame{};
    if (!canvas) {
        // Outside any canvas: the element's own size around its pivot.
        const SceneObject* self = chain.front();
        const auto rect = self->GetComponent<RectTransform>();
        const Vec2 size = rect ? rect->sizeDelta : Vec2(0.0f);
        const Vec2 pivot = rect ? rect->pivot : Vec2(0.5f);
        frame.scale = LocalScale2(*self);
        frame.rotation = LocalRotationZ(*self);
        frame.localMin = -size * pivot;
        frame.localMax = size * (Vec2(1.0f) - pivot);
        return frame;
    }
    // The chain was gathered from the element upwards, so it is read backwards: a parent's frame
    // must exist before its child's.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const auto rect = (*it)->GetComponent<RectTransform>();
        frame = ChildFrame(frame, rect.Get(), LocalScale2(**it), LocalRotationZ(**it));
    }
    return frame;
}

} // namespace platform
