#pragma once
// What a collision callback learns about the other side of a touching pair.
#include "platform/base/Math.hpp"

#include <array>
#include <span>

namespace platform {

class Collider;
class RigidBody;
class SceneObject;

struct Collision {
    // The other side's collider, and the body it belongs to (null for a static collider).
    Collider* collider = nullptr;
    RigidBody* rigidBody = nullptr;
    // The other body's object when it has a body, else the other collider's own object.
    SceneObject* object = nullptr;
    // This side's collider.
    Collider* ownCollider = nullptr;

    // Unit normal pointing from the other collider towards this one (zero on exit).
    Vec2 normal{0, 0};
    // World contact points (none on exit or for a pair that only just separated).
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    // The other body's velocity minus this side's.
    Vec2 relativeVelocity{0, 0};

    Collider& OtherCollider() const;
    SceneObject& OtherObject() const;
    // The other collider's own object (a child hitbox rather than its body's object).
    SceneObject& OtherColliderObject() const;
    std::span<const Vec2> Points() const { return {points.data(), static_cast<std::size_t>(pointCount)}; }
};

} // namespace platform
