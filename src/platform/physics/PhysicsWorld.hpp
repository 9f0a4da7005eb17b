#pragma once
// The scene's physics (Box2D underneath): one per scene, added by the physics module when the scene is
// made. Gravity and the 32×32 layer matrix come from the project settings; sleeping is off, so resting
// pairs keep reporting stay.
//
// Each fixed step (PhysicsModule): transforms that code or a moving parent changed teleport their
// bodies (velocity kept), changed colliders are rebuilt, move targets and forces are applied, Box2D
// steps, bodies write x, y and the turn about z back to their transforms (z and any turn about y are
// kept), then contacts are worked out from the touching pairs and dispatched.
//
// Queries hit triggers unless switched off, and report colliders they start inside.
#include "platform/base/Math.hpp"
#include "platform/core/LayerMask.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/ColliderShape.hpp"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class Collider;
class Component;
class RigidBody;
class SceneObject;
struct ProjectSettings;

namespace detail {
class WorldState;
}

// A query hit. Reads false when nothing was hit.
struct PhysicsHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr; // the collider's own object
    Vec2 point{0, 0};
    Vec2 normal{0, 0};
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    // The scene's world, or nullptr.
    static PhysicsWorld* Find(const Scene& scene);
    // The scene's world; throws MissingReference when the scene has none.
    static PhysicsWorld& Of(const Scene& scene);
    static PhysicsWorld& Of(const Component& component);

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    bool QueriesHitTriggers() const { return queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers = hit; }
    bool QueriesStartInColliders() const { return queriesStartInColliders; }
    void SetQueriesStartInColliders(bool report) { queriesStartInColliders = report; }

    // First collider (lowest in scene entry order) overlapping the circle, or nullptr.
    Collider* OverlapCircle(Vec2 point, float radius, LayerMask mask = LayerMask::Everything()) const;
    std::vector<Collider*> OverlapCircleAll(Vec2 point, float radius,
                                            LayerMask mask = LayerMask::Everything()) const;
    Collider* OverlapPoint(Vec2 point, LayerMask mask = LayerMask::Everything()) const;
    // Nearest hit along the ray within `distance`; a collider the ray starts in is hit at distance 0.
    PhysicsHit Raycast(Vec2 origin, Vec2 direction, float distance,
                       LayerMask mask = LayerMask::Everything()) const;
    // Nearest collider the moving circle meets; one it overlaps at the start is hit at distance 0.
    PhysicsHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                          LayerMask mask = LayerMask::Everything()) const;

    // Layers by name from the project settings (-1 / no bit for unknown names).
    int LayerFromName(std::string_view name) const;
    LayerMask MaskFromNames(std::initializer_list<std::string_view> names) const;

    // One fixed step: sync, step, write back, contacts. The physics module calls it.
    void Step(float dt);
    // Where fixed solid geometry changed (see GeometryChanges): the revision after the latest note,
    // and the boxes noted after an earlier one on the mask's layers (false when that is too old).
    std::uint64_t GeometryRevision() const;
    bool GeometryChangedSince(std::uint64_t revision, LayerMask mask, std::vector<Bounds2>& out) const;

    // Number of colliders and bodies in the simulation.
    std::size_t ColliderCount() const;
    std::size_t BodyCount() const;

    // --- used by the physics components ---
    void EnterBody(RigidBody& body);
    void LeaveBody(RigidBody& body);
    void EnterCollider(Collider& collider);
    void LeaveCollider(Collider& collider);
    // The colliders on this object are rebuilt at the next step (their one-way rule changed).
    void RebuildCollidersOf(const SceneObject& object);
    detail::WorldState& State() const { return *state; }

private:
    std::unique_ptr<detail::WorldState> state;
    const ProjectSettings& settings;
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
};

// The world of a component's scene.
inline PhysicsWorld& Physics(const Component& component) {
    return PhysicsWorld::Of(component);
}

} // namespace platform
