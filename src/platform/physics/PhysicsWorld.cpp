/*
 * Fronts the simulation of one scene: stepping, body and collider entry, counts and geometry notes
 * are passed on to the WorldState it owns, which keeps Box2D out of the public header. Layer names
 * are resolved through the project settings, which are only referenced and must outlive the world.
 */
#include "platform/physics/PhysicsWorld.hpp"

#include "platform/base/Error.hpp"
#include "platform/core/ProjectSettings.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/physics/detail/WorldState.hpp"

namespace platform {

// WorldState receives this object while it is still being built: state is initialised before
// settings and the query switches, so its constructor must not read those through the reference.
PhysicsWorld::PhysicsWorld(Scene& scene)
    : state(std::make_unique<detail::WorldState>(scene, scene.Context().settings, *this)),
      settings(scene.Context().settings) {}

// Defined here because the unique_ptr needs the complete WorldState, which the header only
// declares.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Find(const Scene& scene) {
    return scene.System<PhysicsWorld>();
}

PhysicsWorld& PhysicsWorld::Of(const Scene& scene) {
    PhysicsWorld* world = Find(scene);
    if (!world) {
        throw MissingReference("scene " + scene.Name() + " has no physics world");
    }
    return *world;
}

PhysicsWorld& PhysicsWorld::Of(const Component& component) {
    return Of(component.GetScene());
}

Vec2 PhysicsWorld::Gravity() const {
    const b2Vec2 g = state->World().GetGravity();
    return Vec2(g.x, g.y);
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    state->World().SetGravity(b2Vec2(gravity.x, gravity.y));
}

int PhysicsWorld::LayerFromName(std::string_view name) const {
    return settings.LayerFromName(name);
}

// Starts from no layers and adds one per name, so an empty list gives a mask that matches nothing.
LayerMask PhysicsWorld::MaskFromNames(std::initializer_list<std::string_view> names) const {
    LayerMask mask = LayerMask::Nothing();
    for (std::string_view name : names) {
        mask.bits |= LayerMask::Of(settings.LayerFromName(name)).bits;
    }
    return mask;
}

void PhysicsWorld::Step(float dt) {
    state->Step(dt);
}

std::uint64_t PhysicsWorld::GeometryRevision() const {
    return state->Geometry().Revision();
}

bool PhysicsWorld::GeometryChangedSince(std::uint64_t revision, LayerMask mask,
                                        std::vector<Bounds2>& out) const {
    return state->Geometry().Since(revision, mask, out);
}

std::size_t PhysicsWorld::ColliderCount() const {
    return state->ColliderCount();
}

std::size_t PhysicsWorld::BodyCount() const {
    return state->BodyCount();
}

void PhysicsWorld::EnterBody(RigidBody& body) {
    state->EnterBody(body);
}

void PhysicsWorld::LeaveBody(RigidBody& body) {
    state->LeaveBody(body);
}

void PhysicsWorld::EnterCollider(Collider& collider) {
    state->EnterCollider(collider);
}

void PhysicsWorld::LeaveCollider(Collider& collider) {
    state->LeaveCollider(collider);
}

// Only marks the colliders; the rebuild waits for the next step.
void PhysicsWorld::RebuildCollidersOf(const SceneObject& object) {
    state->MarkRebuild(object);
}

} // namespace platform
