#pragma once
// Level geometry: axis-aligned boxes in the object's local space, all static. BuildStaticGeometry turns
// a map's merged rectangles into one child object per kind (solid ground, each kind of trigger volume),
// tagged and layered as the caller says, so contacts and queries see each kind as its own object.
#include "platform/physics/Collider.hpp"

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct TileShape;

struct GeometryBox {
    Vec2 center{0, 0};
    Vec2 size{1, 1};

    bool operator==(const GeometryBox&) const = default;
};

class StaticGeometry : public Collider {
public:
    std::vector<GeometryBox> boxes;

    std::string BuildShapes(std::vector<ColliderShape>& out) const override;
    void WriteShapeKey(std::vector<float>& key) const override;

    static void Describe(TypeBuilder<StaticGeometry>& type);
};

// One rectangle of a level: its kind ("solid" or a trigger volume's name), whether it is a trigger,
// and its box in the parent's local space.
struct GeometryRect {
    std::string kind;
    bool trigger = false;
    Vec2 center{0, 0};
    Vec2 size{0, 0};
};

// How the object holding one kind's boxes is made.
struct GeometryKindStyle {
    std::string objectName; // empty: the kind's name
    std::string tag = "Untagged";
    int layer = -1; // -1: the parent's layer
};

struct GeometryOptions {
    std::function<GeometryKindStyle(const std::string& kind, bool trigger)> styleFor;
    float friction = 0.4f;
    // Objects are made for a scene being loaded (they wake with it). Set for a running scene: each new
    // object then gets its callbacks at once.
    bool awakenNow = false;
};

// Builds one child of `parent` per kind, in order of first appearance, each holding a StaticGeometry
// with that kind's boxes. Returns the children.
std::vector<SceneObject*> BuildStaticGeometry(SceneObject& parent, const std::vector<GeometryRect>& rects,
                                              const GeometryOptions& options = {});

// The map reader's collider boxes as geometry rectangles.
std::vector<GeometryRect> GeometryFromTiles(const std::vector<TileShape>& tiles);

} // namespace platform
