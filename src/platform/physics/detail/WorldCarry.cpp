// Bodies carried by their parents: telling a carry (only the parent moved, by code) from a move of
// the body's own, and keeping a carried dynamic body out of the walls its carrier takes it towards.
#include "platform/core/ProjectSettings.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/physics/detail/WorldState.hpp"

#include <algorithm>
#include <limits>

namespace platform::detail {

namespace {

// A carry may leave a body this deep in a wall (Box2D lets resting contacts overlap by its slop)...
constexpr float kCarryDepth = 4 * b2_linearSlop;
// ... or as deep as it already was, give or take.
constexpr float kCarryDeepening = b2_linearSlop;

constexpr float kApart = std::numeric_limits<float>::max();

// Halvings in the search for how far a blocked carry may go (a 2-unit carry to within 0.5 mm).
constexpr int kCarrySearchSteps = 12;

// Edges (and chains) first, then polygons, then circles: the order Box2D's collide functions take.
int Rank(b2Shape::Type type) {
    switch (type) {
    case b2Shape::e_edge:
    case b2Shape::e_chain:
        return 2;
    case b2Shape::e_polygon:
        return 1;
    default:
        return 0;
    }
}

// The deepest point of contact between two shape children (negative: overlapping), or kApart.
float Separation(const b2Shape& shapeA, int32 childA, const b2Transform& xfA, const b2Shape& shapeB,
                 int32 childB, const b2Transform& xfB) {
    if (Rank(shapeA.GetType()) < Rank(shapeB.GetType())) {
        return Separation(shapeB, childB, xfB, shapeA, childA, xfA);
    }
    b2EdgeShape edge;
    const b2Shape* a = &shapeA;
    if (shapeA.GetType() == b2Shape::e_chain) {
        static_cast<const b2ChainShape&>(shapeA).GetChildEdge(&edge, childA);
        a = &edge;
    }
    b2Manifold manifold;
    manifold.pointCount = 0;
    const b2Shape::Type typeB = shapeB.GetType();
    switch (a->GetType()) {
    case b2Shape::e_edge:
        if (typeB == b2Shape::e_polygon) {
            b2CollideEdgeAndPolygon(&manifold, static_cast<const b2EdgeShape*>(a), xfA,
                                    static_cast<const b2PolygonShape*>(&shapeB), xfB);
        } else if (typeB == b2Shape::e_circle) {
            b2CollideEdgeAndCircle(&manifold, static_cast<const b2EdgeShape*>(a), xfA,
                                   static_cast<const b2CircleShape*>(&shapeB), xfB);
        }
        break;
    case b2Shape::e_polygon:
        if (typeB == b2Shape::e_polygon) {
            b2CollidePolygons(&manifold, static_cast<const b2PolygonShape*>(a), xfA,
                              static_cast<const b2PolygonShape*>(&shapeB), xfB);
        } else {
            b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(a), xfA,
                                      static_cast<const b2CircleShape*>(&shapeB), xfB);
        }
        break;
    case b2Shape::e_circle:
        b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(a), xfA,
                         static_cast<const b2CircleShape*>(&shapeB), xfB);
        break;
    default:
        break;
    }
    if (manifold.pointCount == 0) {
        return kApart;
    }
    b2WorldManifold world;
    world.Initialize(&manifold, xfA, a->m_radius, xfB, shapeB.m_radius);
    float deepest = kApart;
    for (int32 i = 0; i < manifold.pointCount; ++i) {
        deepest = std::min(deepest, world.separations[i]);
    }
    return deepest;
}

// The fixtures a carry could push the body into: solid, on static or kinematic bodies, on a layer the
// body meets, neither the body's own nor moved along by the same carrier, and not one-way.
class WallQuery final : public b2QueryCallback {
public:
    explicit WallQuery(const BodyProxy& body) : body(body) {}

    bool ReportFixture(b2Fixture* fixture) override {
        const ColliderProxy* p = WorldState::ProxyOf(fixture);
        if (!p || p->trigger || p->oneWay || fixture->GetBody() == body.body ||
            fixture->GetBody()->GetType() == b2_dynamicBody) {
            return true;
        }
        const SceneObject* carrier = body.object->Parent();
        if (carrier && (p->object == carrier || p->object->IsDescendantOf(*carrier))) {
            return true;
        }
        if (std::find(walls.begin(), walls.end(), fixture) == walls.end()) {
            walls.push_back(fixture);
        }
        return true;
    }

    std::vector<b2Fixture*> walls;

private:
    const BodyProxy& body;
};

} // namespace

bool WorldState::CarriedOnly(const BodyProxy& b) const {
    const SceneObject* parent = b.object->Parent();
    if (!b.carryKnown || !parent || parent != b.carrier) {
        return false;
    }
    const Transform& t = b.object->transform;
    return t.LocalPosition() == b.carriedLocalPosition && t.LocalRotation() == b.carriedLocalRotation &&
           t.LocalScale() == b.carriedLocalScale;
}

Affine2 WorldState::CarryOf(const BodyProxy& b) const {
    if (!CarriedOnly(b)) {
        return {};
    }
    const Affine2 now = WorldAffine(b.carrier->transform);
    const Affine2& then = b.carrierPose;
    if (then.Determinant() == 0) {
        return {};
    }
    Affine2 carry;
    carry.linear = now.linear * glm::inverse(then.linear);
    carry.translation = now.translation - carry.linear * then.translation;
    return carry;
}

void WorldState::RecordCarriers() {
    for (auto& owned : bodies) {
        BodyProxy& b = *owned;
        if (!b.rigidBody) {
            continue;
        }
        // Moved by a contact callback just now (a portal, a checkpoint): the next step's teleport.
        if (MovedSinceSync(b)) {
            b.carryKnown = false;
            continue;
        }
        const Transform& t = b.object->transform;
        b.carryKnown = true;
        b.carrier = b.object->Parent();
        b.carrierPose = b.carrier ? WorldAffine(b.carrier->transform) : Affine2{};
        b.carriedLocalPosition = t.LocalPosition();
        b.carriedLocalRotation = t.LocalRotation();
        b.carriedLocalScale = t.LocalScale();
    }
}

b2Vec2 WorldState::ClearCarry(BodyProxy& b, b2Vec2 from, b2Vec2 to, float angle) {
    const b2Transform start(from, b2Rot(b.body->GetAngle()));
    b2AABB reach;
    reach.lowerBound = b2Vec2(std::min(from.x, to.x), std::min(from.y, to.y));
    reach.upperBound = b2Vec2(std::max(from.x, to.x), std::max(from.y, to.y));
    std::vector<b2Fixture*> own;
    for (b2Fixture* f = b.body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) {
            continue;
        }
        own.push_back(f);
    }
    if (own.empty()) {
        return to;
    }
    WallQuery query(b);
    for (b2Fixture* f : own) {
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(angle)), child);
            b2AABB swept;
            swept.lowerBound = box.lowerBound + reach.lowerBound;
            swept.upperBound = box.upperBound + reach.upperBound;
            world.QueryAABB(&query, swept);
        }
    }
    if (query.walls.empty()) {
        return to;
    }
    // Would the body stand at `at` deeper in a wall than it may?
    auto pushedIn = [&](b2Vec2 at) {
        const b2Transform there(at, b2Rot(angle));
        for (b2Fixture* f : own) {
            const int layer = ProxyOf(f)->layer;
            for (b2Fixture* wall : query.walls) {
                if (!settings.LayersCollide(layer, ProxyOf(wall)->layer)) {
                    continue;
                }
                const b2Transform& wallAt = wall->GetBody()->GetTransform();
                for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                    for (int32 j = 0; j < wall->GetShape()->GetChildCount(); ++j) {
                        const float deep = Separation(*f->GetShape(), i, there, *wall->GetShape(), j, wallAt);
                        if (deep >= -kCarryDepth) {
                            continue;
                        }
                        const float before =
                            Separation(*f->GetShape(), i, start, *wall->GetShape(), j, wallAt);
                        if (deep < before - kCarryDeepening) {
                            return true;
                        }
                    }
                }
            }
        }
        return false;
    };
    if (!pushedIn(to)) {
        return to;
    }
    // Up or down first (a rider keeps to its platform), then across, each as far as it is clear.
    auto asFarAsClear = [&](b2Vec2 start, b2Vec2 end) {
        if (!pushedIn(end)) {
            return end;
        }
        float clear = 0;
        float blocked = 1;
        for (int i = 0; i < kCarrySearchSteps; ++i) {
            const float mid = 0.5f * (clear + blocked);
            (pushedIn(start + mid * (end - start)) ? blocked : clear) = mid;
        }
        return start + clear * (end - start);
    };
    const b2Vec2 upOrDown = asFarAsClear(from, b2Vec2(from.x, to.y));
    return asFarAsClear(upOrDown, b2Vec2(to.x, upOrDown.y));
}

} // namespace platform::detail
