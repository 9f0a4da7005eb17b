/*
 * Runs the physics step and answers Box2D's questions during it. Step first brings the records in
 * line with the scene: colliders are reassigned after a hierarchy change, then moved bodies,
 * changed colliders and stale masses are taken up. The solver then calls back into ShouldCollide
 * for layers and PreSolve for one-way platforms, which reach our proxies through the fixtures'
 * user data. Afterwards poses are written back and contact pairs collected and sent. The pose
 * helpers rely on transform stamps, which count only while the scene's hierarchy version is the
 * one Step last saw.
 */
#include "platform/physics/detail/WorldState.hpp"

#include "platform/core/ProjectSettings.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"

namespace platform::detail {

namespace {

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

// A fresh touch of a one-way platform is solid only when the other side lands on top of it.
constexpr float kLandingCosine = 0.5f;
constexpr float kRisingSpeed = 0.05f;
// With Box2D's default slop of 0.005 this is 0.02.
constexpr float kLevelTolerance = 4 * b2_linearSlop;

// How far the fixture's child reaches along `dir` (world), without Box2D's polygon skin.
float Reach(b2Fixture& fixture, int32 child, b2Vec2 dir) {
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    const b2Shape& shape = *fixture.GetShape();
    switch (shape.GetType()) {
    case b2Shape::e_circle: {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        return b2Dot(b2Mul(xf, circle.m_p), dir) + circle.m_radius;
    }
    case b2Shape::e_polygon: {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        float best = -b2_maxFloat;
        for (int32 i = 0; i < polygon.m_count; ++i) {
            best = b2Max(best, b2Dot(b2Mul(xf, polygon.m_vertices[i]), dir));
        }
        // A plain polygon's m_radius equals b2_polygonRadius, so the two cancel; only extra
        // rounding adds to the reach.
        return best + polygon.m_radius - b2_polygonRadius;
    }
    case b2Shape::e_edge: {
        const auto& edge = static_cast<const b2EdgeShape&>(shape);
        return b2Max(b2Dot(b2Mul(xf, edge.m_vertex1), dir), b2Dot(b2Mul(xf, edge.m_vertex2), dir));
    }
    case b2Shape::e_chain: {
        // Only the touched segment counts, not the whole chain.
        b2EdgeShape edge;
        static_cast<const b2ChainShape&>(shape).GetChildEdge(&edge, child);
        return b2Max(b2Dot(b2Mul(xf, edge.m_vertex1), dir), b2Dot(b2Mul(xf, edge.m_vertex2), dir));
    }
    case b2Shape::e_typeCount:
        break;
    }
    return 0;
}

} // namespace

WorldState::WorldState(Scene& s, const ProjectSettings& projectSettings, PhysicsWorld& owner)
    : scene(s), settings(projectSettings), facade(owner),
      world(b2Vec2(projectSettings.gravity.x, projectSettings.gravity.y)) {
    // Box2D skips contacts between sleeping bodies; stay must keep coming at rest.
    world.SetAllowSleeping(false);
    world.SetContactFilter(this);
    world.SetContactListener(this);
    // The default def is a static body at the origin with angle 0, which UpdateFreezeJoint relies
    // on when it compares axes.
    b2BodyDef anchorDef;
    anchor = world.CreateBody(&anchorDef);
}

WorldState::~WorldState() {
    // Components are gone before the scene's systems; whatever is left belongs to nobody.
    for (auto& p : colliders) {
        // Only the back pointers need clearing; Box2D's bodies, fixtures and joints go with
        // `world`.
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

// Box2D enables a contact again at each update, so SetEnabled(false) lasts one step. A pair
// passing through is therefore remembered in `passing` and switched off anew every time.
void WorldState::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    const ColliderProxy* pa = ProxyOf(contact->GetFixtureA());
    const ColliderProxy* pb = ProxyOf(contact->GetFixtureB());
    if (!pa || !pb || (!pa->oneWay && !pb->oneWay)) {
        return;
    }
    // If both sides are one-way, A is treated as the platform.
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
    // GetWorldManifold leaves the normal untouched when there are no contact points. Zero then
    // makes pushedUp false.
    manifold.normal.SetZero();
    contact->GetWorldManifold(&manifold);
    // Box2D's normal points from A to B, so it is flipped when the platform is B.
    const b2Vec2 towardsOther = platformIsA ? manifold.normal : -manifold.normal;
    const b2Body& platformBody = *platform.body->body;
    const b2Body& otherBody = *other.body->body;
    const b2Vec2 up = platformBody.GetWorldVector(platform.upInBody);
    const b2Vec2 at = contact->GetManifold()->pointCount > 0 ? manifold.points[0] : otherBody.GetPosition();
    const b2Vec2 rising =
        otherBody.GetLinearVelocityFromWorldPoint(at) - platformBody.GetLinearVelocityFromWorldPoint(at);
    b2Fixture& platformFixture = platformIsA ? *contact->GetFixtureA() : *contact->GetFixtureB();
    b2Fixture& otherFixture = platformIsA ? *contact->GetFixtureB() : *contact->GetFixtureA();
    const int32 platformChild = platformIsA ? contact->GetChildIndexA() : contact->GetChildIndexB();
    const int32 otherChild = platformIsA ? contact->GetChildIndexB() : contact->GetChildIndexA();
    // A cosine of 0.5 accepts normals within 60 degrees of the platform's up.
    const bool pushedUp = b2Dot(towardsOther, up) >= kLandingCosine;
    // Compares the other side's lowest point along `up` with the platform's top. A foot at 1.00
    // over a top at 1.01 is level with a tolerance of 0.02, since 1.00 >= 0.99.
    const bool level =
        -Reach(otherFixture, otherChild, -up) >= Reach(platformFixture, platformChild, up) - kLevelTolerance;
    // The speed is relative to the platform, so riding a lift upwards does not count as rising
    // through it.
    if (b2Dot(rising, up) > kRisingSpeed || (!pushedUp && !level)) {
        // Coming up from below or through the side: passes until it has left the platform.
        passing.insert(key);
        contact->SetEnabled(false);
    } else if (!pushedUp) {
        // Level with the top but meeting its edge (walking on): not solid yet, asked again next step.
        contact->SetEnabled(false);
    }
}

void WorldState::Step(float dt) {
    // Waits while contacts are being sent, because the dispatch is still working on the pairs.
    if (needsCompact && dispatchDepth == 0) {
        Compact();
    }
    if (scene.HierarchyVersion() != hierarchySeen) {
        // Stored before Reassign, so a further hierarchy change during it is noticed at the next
        // step.
        hierarchySeen = scene.HierarchyVersion();
        Reassign();
    }
    // Bodies go before colliders, since PlacementOf builds on the body's residual.
    SyncBodies();
    SyncColliders();
    // Left until the colliders are done, so several rebuilt on one body share a single mass
    // update.
    for (auto& b : bodies) {
        if (b->massDirty) {
            ApplyMass(*b);
        }
    }
    PrepareMotion(dt);
    FrameTimes& times = scene.Context().times;
    {
        TimedPart part(times, FramePart::PhysicsSolver);
        world.Step(dt, kVelocityIterations, kPositionIterations);
    }
    FinishMotion();
    WriteBack();
    TimedPart part(times, FramePart::Contacts);
    CollectPairs();
    DispatchPairs();
    RecordCarriers();
}

bool WorldState::MovedSinceSync(BodyProxy& proxy) const {
    // An unchanged stamp settles it cheaply. A changed one proves nothing yet, so the pose is
    // compared too; a pure change of scale is not a move.
    if (!PoseMayHaveChanged(proxy)) {
        return false;
    }
    Vec2 position;
    float angle;
    glm::mat2 linear;
    ReadPose(proxy, position, angle, linear, nullptr);
    return position != proxy.readPosition || angle != proxy.readAngle;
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

void WorldState::TakePose(BodyProxy& proxy, glm::mat2* residual) const {
    ReadPose(proxy, proxy.readPosition, proxy.readAngle, proxy.readLinear, residual);
    // Only the read values and stamps are updated here; the b2Body stays where it is.
    proxy.readStamp = proxy.object->transform.WorldStamp();
    proxy.stamp = proxy.readStamp;
}

bool WorldState::StampsHold() const {
    return scene.HierarchyVersion() == hierarchySeen;
}

bool WorldState::PoseMayHaveChanged(const BodyProxy& proxy) const {
    return !StampsHold() || proxy.object->transform.WorldStamp() != proxy.readStamp;
}

Affine2 WorldState::PlacementOf(const ColliderProxy& proxy) const {
    const BodyProxy& body = *proxy.body;
    if (proxy.object == body.object) {
        return Affine2{body.residual, Vec2(0, 0)};
    }
    const Affine2 relative = RelativeAffine(proxy.object->transform, body.object->transform);
    // The body frame carries no scale, so the residual must be applied to the offset as well.
    // Under a body scaled by 2, a child at (1, 0) is placed at (2, 0).
    return Affine2{body.residual * relative.linear, body.residual * relative.translation};
}

bool WorldState::TearingDown() const {
    // Unloading a scene sends no exits: nobody is left to care.
    return scene.TearingDown();
}

} // namespace platform::detail
