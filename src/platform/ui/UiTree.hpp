#pragma once
// Walking UI trees: which canvas an element belongs to, and its frame worked out on demand.
#include "platform/base/Math.hpp"
#include "platform/ui/UiFrame.hpp"

namespace platform {

class Canvas;
class SceneObject;

// The outermost enabled canvas on the object or its ancestors, or nullptr.
Canvas* RootCanvasOf(const SceneObject& object);
// The canvas's own rectangle as the root frame of its tree.
UiFrame CanvasRootFrame(const Canvas& canvas);
// The object's (x, y) local scale.
Vec2 LocalScale2(const SceneObject& object);
// The object's local turn about z in radians (counter-clockwise); tilts about x and y are ignored.
float LocalRotationZ(const SceneObject& object);
// The object's frame from its root canvas down (its own size at the origin under no canvas).
UiFrame FrameOf(const SceneObject& object);

} // namespace platform
