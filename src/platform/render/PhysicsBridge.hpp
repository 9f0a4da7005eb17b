#pragma once
// What drawing and map building need from the physics side. The render library does not link the
// physics one; the engine fills this in when it assembles its modules (engine/EngineModules.cpp).
// Each run context has its own.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class RunContext;
class SceneObject;
struct TileShape;

// How the object holding one kind of tile collider is made.
struct TileColliderStyle {
    std::string objectName; // empty: the kind's name
    std::string tag = "Untagged";
    int layer = -1; // -1: the parent's layer
};
using TileColliderStyleFor = std::function<TileColliderStyle(const std::string& kind, bool trigger)>;

struct PhysicsBridge {
    // True when the object itself carries an enabled body whose drawn position is interpolated.
    std::function<bool(const SceneObject&)> interpolates;
    // Makes static colliders of a map's merged tile rectangles: one child of `parent` per kind.
    std::function<void(SceneObject& parent, const std::vector<TileShape>& shapes,
                       const TileColliderStyleFor& style)>
        buildTileColliders;
};

PhysicsBridge& PhysicsBridgeOf(RunContext& context);

} // namespace platform
