#pragma once
// One frame's layout of every canvas: canvases in draw order (world canvases first, then screen
// canvases, each group by sortOrder, ties in scene order) and, per canvas, its active elements in
// hierarchy pre-order with their frames. Pointer routing, navigation and drawing all read it.
#include "platform/base/Math.hpp"
#include "platform/ui/CanvasMapping.hpp"
#include "platform/ui/UiFrame.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {

class Camera;
class Canvas;
class Scene;
class SceneObject;

struct UiNode {
    SceneObject* object = nullptr;
    UiFrame frame;
    std::size_t end = 0; // index just past this node's subtree
};

struct CanvasLayout {
    Canvas* canvas = nullptr;
    CanvasMapping mapping;
    std::vector<UiNode> nodes; // nodes[0] is the canvas object
};

// A rectangle in screen pixels (y down).
struct ScreenRect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct UiHit {
    SceneObject* element = nullptr; // the object whose handlers get the pointer; null if none
    SceneObject* graphic = nullptr; // the top-most raycast target hit, if any
};

class UiLayout {
public:
    std::vector<CanvasLayout> canvases;

    // The element under a screen point: the top-most active raycast-target graphic (screen canvases
    // first as they draw on top, then world canvases seen through the camera, each group top-most
    // first), then the nearest object from it up to its canvas that has an enabled pointer handler.
    // A graphic with no handler above it takes the hit and blocks what lies below. Turned elements
    // are hit inside their turned rectangle.
    UiHit HitTest(Vec2 screenPoint) const;
    // Where an object laid out this frame is on the screen (the bounding box when it is turned).
    std::optional<ScreenRect> ScreenRectOf(const SceneObject& object) const;
    // A screen point in the object's own local units (its rectangle is frame.localMin..localMax),
    // through its canvas, turns and mirroring; empty if the object is not laid out or the point
    // does not reach its canvas.
    std::optional<Vec2> LocalPoint(const SceneObject& object, Vec2 screenPoint) const;
    const UiNode* NodeOf(const SceneObject& object) const;
    const CanvasLayout* CanvasOf(const SceneObject& object) const;

    void Index();

private:
    struct Where {
        std::size_t canvas = 0;
        std::size_t node = 0;
    };
    std::unordered_map<const SceneObject*, Where> index; // looked up only, never iterated
};

// Where drawing puts an object this frame relative to its transform (render interpolation).
using WorldShift = std::function<Vec3(const SceneObject&)>;

// Every enabled canvas on an active object that is not inside another, in draw order: world
// canvases first, then by sort order.
std::vector<Canvas*> CanvasRoots(const Scene& scene);

// Lays out every enabled canvas on an active object. World canvases need the camera; without one
// they are left out. `shift` moves world canvases as drawing moves the objects they ride on.
UiLayout BuildUiLayout(const Scene& scene, Vec2 screenSize, const Camera* camera,
                       const WorldShift& shift = {});

} // namespace platform
