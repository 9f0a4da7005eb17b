/*
 * Turns lists of axis-aligned boxes into collider polygons and builds the objects that carry them.
 * BuildStaticGeometry groups rectangles by kind and trigger flag, then gives each group a child
 * with one StaticGeometry. BuildShapes later yields four corners per box.
 */
#include "platform/physics/StaticGeometry.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"

#include <algorithm>

namespace platform {

std::string StaticGeometry::BuildShapes(std::vector<ColliderShape>& out) const {
    for (const GeometryBox& b : boxes) {
        // Written as a negated test so that a NaN size is refused too. Boxes before the bad one
        // are already in `out`.
        if (!(b.size.x > 0 && b.size.y > 0)) {
            return "a geometry box needs a positive size";
        }
        const Vec2 c = b.center + offset;
        const Vec2 h = b.size * 0.5f;
        ColliderShape box;
        box.kind = ColliderShape::Kind::Polygon;
        // Counter-clockwise from the lower left: centre (1, 2) and size (2, 4) give (0, 0), (2,
        // 0), (2, 4), (0, 4).
        box.points = {c + Vec2(-h.x, -h.y), c + Vec2(h.x, -h.y), c + Vec2(h.x, h.y), c + Vec2(-h.x, h.y)};
        out.push_back(std::move(box));
    }
    return {};
}

void StaticGeometry::WriteShapeKey(std::vector<float>& key) const {
    key.push_back(static_cast<float>(boxes.size()));
    for (const GeometryBox& b : boxes) {
        key.insert(key.end(), {b.center.x, b.center.y, b.size.x, b.size.y});
    }
}

void StaticGeometry::Describe(TypeBuilder<StaticGeometry>& type) {
    type.Base<Collider>().Field("boxes", &StaticGeometry::boxes);
}

std::vector<SceneObject*> BuildStaticGeometry(SceneObject& parent, const std::vector<GeometryRect>& rects,
                                              const GeometryOptions& options) {
    struct Group {
        std::string kind;
        bool trigger;
        std::vector<GeometryBox> boxes;
    };
    std::vector<Group> groups;
    for (const GeometryRect& r : rects) {
        // A linear search over a vector keeps the groups in order of first appearance; the same
        // kind with another trigger flag is a separate group.
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const Group& g) { return g.kind == r.kind && g.trigger == r.trigger; });
        if (it == groups.end()) {
            groups.push_back(Group{r.kind, r.trigger, {}});
            // The push may have moved the storage, so the iterator is taken afresh.
            it = groups.end() - 1;
        }
        it->boxes.push_back(GeometryBox{r.center, r.size});
    }

    Scene& scene = parent.GetScene();
    std::vector<SceneObject*> made;
    for (Group& g : groups) {
        GeometryKindStyle style =
            options.styleFor ? options.styleFor(g.kind, g.trigger) : GeometryKindStyle{};
        SceneObject& child = scene.NewObject(style.objectName.empty() ? g.kind : style.objectName, &parent);
        child.tag = style.tag;
        child.layer = style.layer >= 0 ? style.layer : parent.layer;
        auto& geometry = child.AddComponent<StaticGeometry>();
        geometry.isTrigger = g.trigger;
        geometry.friction = options.friction;
        geometry.boxes = std::move(g.boxes);
        made.push_back(&child);
    }
    // Waking waits until every child has its boxes, so callbacks find the whole geometry in place.
    if (options.awakenNow) {
        for (SceneObject* child : made) {
            scene.Awaken(*child);
        }
    }
    return made;
}

} // namespace platform
