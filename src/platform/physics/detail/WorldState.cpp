#include "platform/physics/detail/WorldState.hpp"

#include "platform/core/ProjectSettings.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"

namespace platform::detail {

namespace {

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

// A fresh touch of a one-way platform is solid only when the other side lands on top of it.
constexpr float kLandingCosine = 0.5f;
constexpr float kRisingSpeed = 0.05f;

} // namespace

WorldState::WorldState(Scene& s, const ProjectSettings& projectSettings, PhysicsWorld& owner)
    : scene(s), settings(projectSettings), facade(owner),
      world(b2Vec2(projectSettings.gravity.x, projectSettings.gravity.y)) {
    // Box2D skips contacts between sleeping bodies; stay must keep coming at rest.
    world.SetAllowSleeping(false);
    world.SetContactFilter(this);
    world.SetContactListener(this);
    b2BodyDef anchorDef;
    anchor = world.CreateBody(&anchorDef);
}

WorldState::~WorldState() {
    // Components are gone before the scene's systems; whatever is left belongs to nobody.
    for (auto& p : colliders) {
        p->collider->proxy = nullptr;
    }
    for (auto& b : bodies) {
        if (b->rigidBody) {
            b->rigidBody->proxy = nullptr;
        }
    }
}

bool WorldState::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const ColliderProxy* pa = ProxyOf(a);
    const ColliderProxy* pb = ProxyOf(b);
    return pa && pb && settings.LayersCollide(pa->layer, pb->layer);
}

void WorldState::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    const ColliderProxy* pa = ProxyOf(contact->GetFixtureA());
    const ColliderProxy* pb = ProxyOf(contact->GetFixtureB());
    if (!pa || !pb || (!pa->oneWay && !pb->oneWay)) {
        return;
    }
    const bool platformIsA = pa->oneWay;
    const ColliderProxy& platform = platformIsA ? *pa : *pb;
    const ColliderProxy& other = platformIsA ? *pb : *pa;
    const std::uint64_t key = PairKey(pa->id, pb->id);
    if (passing.count(key)) {
        contact->SetEnabled(false);
        return;
    }
    if (pairIndex.count(key)) {
        return; // already standing on it
    }
    b2WorldManifold manifold;
    manifold.normal.SetZero();
    contact->GetWorldManifold(&manifold);
    const b2Vec2 towardsOther = platformIsA ? manifold.normal : -manifold.normal;
    const b2Body& platformBody = *platform.body->body;
    const b2Body& otherBody = *other.body->body;
    const b2Vec2 up = platformBody.GetWorldVector(platform.upInBody);
    const b2Vec2 at = contact->GetManifold()->pointCount > 0 ? manifold.points[0] : otherBody.GetPosition();
    const b2Vec2 rising =
        otherBody.GetLinearVelocityFromWorldPoint(at) - platformBody.GetLinearVelocityFromWorldPoint(at);
    if (b2Dot(towardsOther, up) < kLandingCosine || b2Dot(rising, up) > kRisingSpeed) {
        passing.insert(key);
        contact->SetEnabled(false);
    }
}

void WorldState::Step(float dt) {
    if (needsCompact && dispatchDepth == 0) {
        Compact();
    }
    if (scene.HierarchyVersion() != hierarchySeen) {
        hierarchySeen = scene.HierarchyVersion();
        Reassign();
    }
    SyncBodies();
    SyncColliders();
    for (auto& b : bodies) {
        if (b->massDirty) {
            ApplyMass(*b);
        }
    }
    PrepareMotion(dt);
    world.Step(dt, kVelocityIterations, kPositionIterations);
    FinishMotion();
    WriteBack();
    CollectPairs();
    DispatchPairs();
}

void WorldState::ReadPose(BodyProxy& proxy, Vec2& position, float& angle, glm::mat2& linear,
                          glm::mat2* residual) const {
    const Affine2 world = WorldAffine(proxy.object->transform);
    position = world.translation;
    linear = world.linear;
    angle = FrameAngle(world.linear);
    if (residual) {
        *residual = FrameResidual(world.linear, angle);
    }
}

Affine2 WorldState::PlacementOf(const ColliderProxy& proxy) const {
    const BodyProxy& body = *proxy.body;
    if (proxy.object == body.object) {
        return Affine2{body.residual, Vec2(0, 0)};
    }
    const Affine2 relative = RelativeAffine(proxy.object->transform, body.object->transform);
    return Affine2{body.residual * relative.linear, body.residual * relative.translation};
}

bool WorldState::TearingDown() const {
    // While a scene is being torn down the manager no longer holds it as the active scene.
    return scene.Context().Scenes().Active() != &scene;
}

} // namespace platform::detail
