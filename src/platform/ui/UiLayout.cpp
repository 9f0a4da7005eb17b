/*
 * Turns a scene's canvases into flat lists of nodes that hit tests, menu navigation and drawing
 * can read. BuildUiLayout takes the outermost canvases from CanvasRoots, gives each a mapping
 * between canvas units and screen pixels, flattens its active objects with AddSubtree and ends
 * with Index, which lookups by object depend on. ScreenRectOf and LocalPoint go from an object to
 * its node and canvas, then through the mapping in opposite directions. HitTest reads the same
 * lists backwards, because what is drawn last lies on top. Nodes hold plain object pointers, so a
 * layout is usable only while its objects live.
 */
#include "platform/ui/UiLayout.hpp"

#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiTree.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Appends the object, then its active descendants, parents before children. With a root holding A
// (which holds B) and C, the order is root, A, B, C and the ends are 4, 3, 3, 4, so a subtree is
// the run from a node up to its end.
void AddSubtree(SceneObject& object, const UiFrame& frame, std::vector<UiNode>& nodes) {
    // Kept as an index because the recursive calls grow the vector and may move its elements,
    // which would leave a reference dangling.
    const std::size_t at = nodes.size();
    nodes.push_back(UiNode{&object, frame, 0});
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        // Skipping the child here drops its whole subtree too.
        if (!child.ActiveInHierarchy()) {
            continue;
        }
        const auto rect = child.GetComponent<RectTransform>();
        AddSubtree(child, ChildFrame(frame, rect.Get(), LocalScale2(child), LocalRotationZ(child)), nodes);
    }
    nodes[at].end = nodes.size();
}

// The two lambdas keep pointers to the camera and the canvas's transform and read them on each
// call, so the mapping needs both alive. The unit scale and the shift are copied. The shift is
// added on the way to the screen and taken off on the way back, so both directions agree.
CanvasMapping WorldMapping(const Canvas& canvas, const Camera& camera, Vec3 shift) {
    const Transform& transform = canvas.Object().transform;
    const float unit = canvas.worldUnitsPerUnit;
    const Camera* cam = &camera;
    const Transform* t = &transform;
    auto toScreen = [cam, t, unit, shift](Vec2 p) {
        return cam->WorldToScreen(t->TransformPoint(Vec3(p * unit, 0.0f)) + shift);
    };
    // The camera looks straight down -z: a screen point is a line along z through the world, met
    // where it crosses the canvas's plane (local z = 0), whatever the canvas's position, turn or
    // mirroring.
    auto fromScreen = [cam, t, unit, shift](Vec2 s) -> std::optional<Vec2> {
        // With a zero scale the whole canvas falls on one point, and the division by unit below
        // would have no answer.
        if (!(unit != 0.0f)) {
            return std::nullopt;
        }
        const Vec3 world = cam->ScreenToWorld(s) - shift;
        const Vec3 near = t->InverseTransformPoint(world);
        const Vec3 along = t->InverseTransformPoint(world + Vec3(0.0f, 0.0f, 1.0f)) - near;
        // Written as a negated comparison so that a NaN from a degenerate transform is turned away
        // as well.
        if (!(std::abs(along.z) > 1e-6f)) {
            return std::nullopt; // the canvas is seen edge-on
        }
        // Slides along the line until local z is 0: with near.z = 6 and along.z = 2 it steps back
        // 3 times along.
        const Vec3 onPlane = near - along * (near.z / along.z);
        return Vec2(onPlane.x, onPlane.y) / unit;
    };
    // Pixels per canvas unit: 100 pixels per world unit, a unit of 0.01 and a y scale of 2 give 2.
    // Only the y scale counts, and its sign is dropped so that a mirrored canvas keeps a positive
    // size.
    const float pixels = camera.PixelsPerUnit() * unit * std::abs(transform.LossyScale().y);
    return CanvasMapping::World(toScreen, fromScreen, pixels);
}

// The object's first canvas, when it is enabled.
const Canvas* EnabledCanvasOf(const SceneObject& object) {
    // Only the first canvas is looked at, so a disabled first one makes the object count as having
    // none even if a second is enabled.
    const auto canvas = object.GetComponent<Canvas>();
    return canvas && canvas->Enabled() ? canvas.Get() : nullptr;
}

bool HasEnabledHandler(const SceneObject& object) {
    for (const auto& c : object.Components()) {
        if (dynamic_cast<const PointerHandler*>(c.get()) && c->Enabled()) {
            return true;
        }
    }
    return false;
}

// Both flags must hold on the same component: a disabled target beside an enabled graphic that is
// no target does not count.
bool IsRaycastTarget(const SceneObject& object) {
    for (const auto& c : object.Components()) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        if (g && g->raycastTarget && g->Enabled()) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<Canvas*> CanvasRoots(const Scene& scene) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : scene.ComponentsOf<Canvas>()) {
        const SceneObject& object = canvas->Object();
        if (!object.ActiveInHierarchy() || !canvas->Enabled() || EnabledCanvasOf(object) != canvas) {
            continue; // an object's first canvas speaks for it
        }
        bool inside = false; // canvases inside an enabled one are part of its tree
        // The walk passes over disabled canvases instead of stopping at them. With A enabled, B
        // disabled inside it and C enabled inside B, C still belongs to A's tree; were A disabled
        // too, C would be a root.
        for (const SceneObject* o = object.Parent(); o && !inside; o = o->Parent()) {
            inside = EnabledCanvasOf(*o) != nullptr;
        }
        if (!inside) {
            roots.push_back(canvas);
        }
    }
    // The stable sort keeps scene order for ties. A screen canvas of order 0, a world canvas of
    // order 5 and a screen canvas of order -1 come out as world 5, screen -1, screen 0.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->IsWorldSpace() != b->IsWorldSpace()) {
            return a->IsWorldSpace();
        }
        return a->sortOrder < b->sortOrder;
    });
    return roots;
}

UiLayout BuildUiLayout(const Scene& scene, Vec2 screenSize, const Camera* camera, const WorldShift& shift) {
    UiLayout layout;
    for (Canvas* canvas : CanvasRoots(scene)) {
        // Done before the camera check, so a world canvas left out below has still been told the
        // size.
        canvas->SetScreenSize(screenSize);
        CanvasLayout entry;
        entry.canvas = canvas;
        if (canvas->IsWorldSpace()) {
            if (!camera) {
                continue;
            }
            entry.mapping = WorldMapping(*canvas, *camera, shift ? shift(canvas->Object()) : Vec3(0.0f));
        } else {
            entry.mapping = CanvasMapping::Screen(canvas->ScaleFactor(screenSize), screenSize.y);
        }
        AddSubtree(canvas->Object(), CanvasRootFrame(*canvas), entry.nodes);
        layout.canvases.push_back(std::move(entry));
    }
    layout.Index();
    return layout;
}

// Must run again whenever canvases or their nodes change, since the entries are positions in those
// vectors. Positions, unlike pointers, stay right when the whole layout is moved to a new owner.
void UiLayout::Index() {
    index.clear();
    for (std::size_t c = 0; c < canvases.size(); ++c) {
        for (std::size_t n = 0; n < canvases[c].nodes.size(); ++n) {
            index[canvases[c].nodes[n].object] = Where{c, n};
        }
    }
}

// The pointer leads into the layout's own vectors, so it lasts only until they change or the
// layout is replaced.
const UiNode* UiLayout::NodeOf(const SceneObject& object) const {
    auto it = index.find(&object);
    return it == index.end() ? nullptr : &canvases[it->second.canvas].nodes[it->second.node];
}

const CanvasLayout* UiLayout::CanvasOf(const SceneObject& object) const {
    auto it = index.find(&object);
    return it == index.end() ? nullptr : &canvases[it->second.canvas];
}

std::optional<ScreenRect> UiLayout::ScreenRectOf(const SceneObject& object) const {
    const UiNode* node = NodeOf(object);
    const CanvasLayout* canvas = CanvasOf(object);
    if (!node || !canvas) {
        return std::nullopt;
    }
    ScreenRect rect;
    bool first = true;
    for (const Vec2& corner : node->frame.CanvasCorners()) {
        const Vec2 p = canvas->mapping.ToScreen(corner);
        // The first corner seeds both ends; starting from the zero defaults would stretch the box
        // to the screen's origin. All corners are compared because a turn or flip can make any of
        // them the extreme one.
        rect.min = first ? p : glm::min(rect.min, p);
        rect.max = first ? p : glm::max(rect.max, p);
        first = false;
    }
    return rect;
}

std::optional<Vec2> UiLayout::LocalPoint(const SceneObject& object, Vec2 screenPoint) const {
    const UiNode* node = NodeOf(object);
    const CanvasLayout* canvas = CanvasOf(object);
    if (!node || !canvas) {
        return std::nullopt;
    }
    const auto point = canvas->mapping.FromScreen(screenPoint);
    if (!point) {
        return std::nullopt;
    }
    // The point is not clipped to the rectangle, so a drag that has left the element still gets a
    // usable position.
    return node->frame.ToLocal(*point);
}

UiHit UiLayout::HitTest(Vec2 screenPoint) const {
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const auto point = c->mapping.FromScreen(screenPoint);
        // A canvas this point cannot reach, such as one seen edge-on, does not block the canvases
        // below it.
        if (!point) {
            continue;
        }
        // Backwards through pre-order, children are tested before their parent and later siblings
        // before earlier ones.
        for (auto n = c->nodes.rbegin(); n != c->nodes.rend(); ++n) {
            if (!IsRaycastTarget(*n->object) || !n->frame.Contains(*point)) {
                continue;
            }
            UiHit hit;
            hit.graphic = n->object;
            for (SceneObject* o = n->object; o; o = o->Parent()) {
                if (HasEnabledHandler(*o)) {
                    hit.element = o;
                    break;
                }
                // Tested after the handler check, so the canvas object itself can take the pointer
                // but objects above it cannot.
                if (o == &c->canvas->Object()) {
                    break;
                }
            }
            return hit;
        }
    }
    return {};
}

} // namespace platform
