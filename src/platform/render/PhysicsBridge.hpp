#pragma once
// What drawing and map building need from the physics side. The render library does not link the
// physics one; the engine fills this in when it assembles its modules (engine/EngineModules.cpp).
// Each run context has its own.
#include "platform/base/Math.hpp"

#include <cstdint>
#include <functional>
#include <glm/mat2x2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class RunContext;
class Scene;
class SceneObject;
struct TileShape;

// How the object holding one kind of tile collider is made.
struct TileColliderStyle {
    std::string objectName; // empty: the kind's name
    std::string tag = "Untagged";
    int layer = -1; // -1: the parent's layer
};
using TileColliderStyleFor = std::function<TileColliderStyle(const std::string& kind, bool trigger)>;

// An interpolating body's poses around the last physics step (angles in radians, counter-clockwise).
struct BodyMotion {
    Vec2 positionBefore{0, 0};
    float angleBefore = 0;
    Vec2 positionAfter{0, 0};
    float angleAfter = 0;
    // Goes up whenever code moves the body, as soon as it happens (a parent carrying it does not).
    std::uint32_t teleports = 0;
    // Carried by its parent since the step: the map from its pose after the step to where it is now.
    bool carried = false;
    glm::mat2 carryLinear{1.0f};
    Vec2 carryShift{0, 0};
};

struct PhysicsBridge {
    // The motion of the enabled, interpolating body the object itself carries; nothing otherwise.
    std::function<std::optional<BodyMotion>(const SceneObject&)> motionOf;
    // Every object of the scene that has a body, active or not: motionOf has nothing for the others.
    std::function<std::vector<const SceneObject*>(const Scene&)> bodyObjects;
    // Makes static colliders of a map's merged tile rectangles: one child of `parent` per kind.
    std::function<void(SceneObject& parent, const std::vector<TileShape>& shapes,
                       const TileColliderStyleFor& style)>
        buildTileColliders;
};

PhysicsBridge& PhysicsBridgeOf(RunContext& context);

} // namespace platform
