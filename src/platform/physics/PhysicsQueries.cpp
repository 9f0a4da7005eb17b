// Overlap, ray and circle-cast queries. Queries bypass Box2D's contact filter, so layer masks and the
// trigger switch are applied here; colliders a query starts inside are reported when that is switched
// on (Box2D's own ray cast skips them).
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/detail/B2Convert.hpp"
#include "platform/physics/detail/WorldState.hpp"

#include <cmath>
#include <limits>

namespace platform {

namespace {

using detail::ColliderProxy;
using detail::ToB2;
using detail::ToVec;
using detail::WorldState;

struct Filter {
    LayerMask mask;
    bool triggers;

    // A fixture without a proxy is refused, so the loops over FixtureQuery::found can use the
    // proxy without a null check.
    bool Accepts(const ColliderProxy* p) const {
        return p && mask.Contains(p->object->layer) && (triggers || !p->trigger);
    }
};

// Fixtures whose broad-phase box meets the query box, once each.
class FixtureQuery final : public b2QueryCallback {
public:
    explicit FixtureQuery(Filter f) : filter(f) {}
    // Box2D reports a chain once for each child whose box meets the query, hence the search for
    // the fixture before adding it. Returning true keeps the query going; false would end it at
    // the first fixture.
    bool ReportFixture(b2Fixture* fixture) override {
        if (filter.Accepts(WorldState::ProxyOf(fixture)) &&
            std::find(found.begin(), found.end(), fixture) == found.end()) {
            found.push_back(fixture);
        }
        return true;
    }
    Filter filter;
    std::vector<b2Fixture*> found;
};

b2AABB Box(Vec2 lo, Vec2 hi) {
    b2AABB box;
    box.lowerBound = ToB2(lo);
    box.upperBound = ToB2(hi);
    return box;
}

// A chain has one child per segment and each must be tested on its own; circles and polygons have
// a single child.
bool CircleOverlaps(const b2Fixture& fixture, const b2CircleShape& circle, const b2Transform& at) {
    const b2Shape& shape = *fixture.GetShape();
    for (int32 child = 0; child < shape.GetChildCount(); ++child) {
        if (b2TestOverlap(&circle, 0, &shape, child, at, fixture.GetBody()->GetTransform())) {
            return true;
        }
    }
    return false;
}

// Keeps the collider that entered the scene first among several equally good answers.
bool Earlier(const ColliderProxy* a, const ColliderProxy* best) {
    return !best || a->id < best->id;
}

} // namespace

// Works in two stages: the broad phase collects candidates by box, then each is tested against its
// exact shape. A negative radius counts as zero.
std::vector<Collider*> PhysicsWorld::OverlapCircleAll(Vec2 point, float radius, LayerMask mask) const {
    std::vector<const ColliderProxy*> hits;
    FixtureQuery query(Filter{mask, queriesHitTriggers});
    const float r = std::max(radius, 0.0f);
    state->World().QueryAABB(&query, Box(point - Vec2(r), point + Vec2(r)));
    b2CircleShape circle;
    circle.m_radius = r;
    const b2Transform at(ToB2(point), b2Rot(0));
    for (b2Fixture* f : query.found) {
        const ColliderProxy* p = WorldState::ProxyOf(f);
        // One collider can own several fixtures, such as the convex pieces of a polygon, and is
        // listed once, as soon as one of them overlaps.
        if (std::find(hits.begin(), hits.end(), p) != hits.end()) {
            continue;
        }
        // At radius zero this becomes a point test. Box2D's TestPoint is false for edges and
        // chains, so a point query finds only shapes with an interior.
        const bool inside = r > 0 ? CircleOverlaps(*f, circle, at) : f->TestPoint(ToB2(point));
        if (inside) {
            hits.push_back(p);
        }
    }
    // The broad phase reports in no useful order. Sorting by id makes the result repeatable and
    // puts the collider that OverlapCircle returns at the front.
    std::sort(hits.begin(), hits.end(),
              [](const ColliderProxy* a, const ColliderProxy* b) { return a->id < b->id; });
    std::vector<Collider*> out;
    out.reserve(hits.size());
    for (const ColliderProxy* p : hits) {
        out.push_back(p->collider);
    }
    return out;
}

Collider* PhysicsWorld::OverlapCircle(Vec2 point, float radius, LayerMask mask) const {
    auto all = OverlapCircleAll(point, radius, mask);
    return all.empty() ? nullptr : all.front();
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point, LayerMask mask) const {
    return OverlapCircle(point, 0, mask);
}

PhysicsHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
    PhysicsHit hit;
    const Vec2 dir = Normalized(direction);
    // Written as a negated comparison so that a NaN distance is refused too.
    if (dir == Vec2(0, 0) || !(distance >= 0)) {
        return hit;
    }
    const Filter filter{mask, queriesHitTriggers};
    if (queriesStartInColliders) {
        // Uses the same mask and trigger switch as the cast below, so a collider the ray would
        // ignore is not reported at its start either.
        if (Collider* inside = OverlapPoint(origin, mask)) {
            hit.collider = inside;
            hit.object = &inside->Object();
            hit.point = origin;
            hit.normal = -dir;
            hit.distance = 0;
            return hit;
        }
    }
    // Box2D needs a ray of non-zero length, so a zero distance ends here, after the start point
    // had its chance to report a collider.
    if (distance <= 0) {
        return hit;
    }

    class Closest final : public b2RayCastCallback {
    public:
        explicit Closest(Filter f) : filter(f) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            const ColliderProxy* p = WorldState::ProxyOf(fixture);
            if (!filter.Accepts(p)) {
                // Minus one tells Box2D to ignore this fixture and go on with the ray at its
                // present length.
                return -1;
            }
            // Box2D does not report fixtures in order of distance, so the nearest is tracked here.
            // On a tie the lower id wins, which keeps the answer independent of the tree's layout.
            if (fraction < best || (fraction == best && Earlier(p, proxy))) {
                best = fraction;
                proxy = p;
                at = point;
                facing = normal;
            }
            // Shortens the ray to this hit, so fixtures farther away are no longer considered.
            return fraction;
        }
        Filter filter;
        float best = std::numeric_limits<float>::max();
        const ColliderProxy* proxy = nullptr;
        b2Vec2 at{0, 0};
        b2Vec2 facing{0, 0};
    } closest(filter);

    state->World().RayCast(&closest, ToB2(origin), ToB2(origin + dir * distance));
    if (closest.proxy) {
        hit.collider = closest.proxy->collider;
        hit.object = closest.proxy->object;
        hit.point = ToVec(closest.at);
        hit.normal = ToVec(closest.facing);
        // The fraction is relative to the whole ray: 0.25 of a distance of 8 is a hit at 2.
        hit.distance = closest.best * distance;
    }
    return hit;
}

PhysicsHit PhysicsWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                    LayerMask mask) const {
    PhysicsHit hit;
    const Vec2 dir = Normalized(direction);
    // A zero direction is let through for now, because an overlap at the origin can still be
    // reported without one.
    if (!(radius > 0) || !(distance >= 0)) {
        return hit;
    }
    // b2ShapeCast cannot be trusted with a start inside (no hit, or a hit at zero), so overlaps at
    // the origin are settled first: reported, or left out of the cast when that is switched off.
    const std::vector<Collider*> startsIn = OverlapCircleAll(origin, radius, mask);
    if (queriesStartInColliders) {
        if (Collider* inside = startsIn.empty() ? nullptr : startsIn.front()) {
            hit.collider = inside;
            hit.object = &inside->Object();
            hit.point = origin;
            hit.normal = dir == Vec2(0, 0) ? Vec2(0, 0) : -dir;
            hit.distance = 0;
            return hit;
        }
    }
    if (dir == Vec2(0, 0) || distance <= 0) {
        return hit;
    }
    const Vec2 end = origin + dir * distance;
    FixtureQuery query(Filter{mask, queriesHitTriggers});
    // Covers the whole sweep: radius 1 from (0, 0) to (4, 0) queries the box from (-1, -1) to (5,
    // 1).
    state->World().QueryAABB(&query,
                             Box(glm::min(origin, end) - Vec2(radius), glm::max(origin, end) + Vec2(radius)));

    b2CircleShape circle;
    circle.m_radius = radius;
    b2ShapeCastInput input;
    // The circle is the moving proxy B; each fixture is set as the resting proxy A in the loop, so
    // the rest of the input is shared.
    input.proxyB.Set(&circle, 0);
    input.transformB = b2Transform(ToB2(origin), b2Rot(0));
    input.translationB = ToB2(dir * distance);
    float best = std::numeric_limits<float>::max();
    const ColliderProxy* bestProxy = nullptr;
    b2ShapeCastOutput bestOutput{};
    for (b2Fixture* f : query.found) {
        const ColliderProxy* p = WorldState::ProxyOf(f);
        // startsIn has entries here only when reporting of start overlaps is off; otherwise the
        // method has already returned.
        if (std::find(startsIn.begin(), startsIn.end(), p->collider) != startsIn.end()) {
            continue;
        }
        const b2Shape& shape = *f->GetShape();
        input.transformA = f->GetBody()->GetTransform();
        for (int32 child = 0; child < shape.GetChildCount(); ++child) {
            input.proxyA.Set(&shape, child);
            b2ShapeCastOutput output;
            if (!b2ShapeCast(&output, &input)) {
                continue;
            }
            // lambda is the fraction of the translation travelled before contact. Unlike the ray
            // cast, nothing shortens the sweep after a hit, so every child is cast and compared.
            if (output.lambda < best || (output.lambda == best && Earlier(p, bestProxy))) {
                best = output.lambda;
                bestProxy = p;
                bestOutput = output;
            }
        }
    }
    if (bestProxy) {
        hit.collider = bestProxy->collider;
        hit.object = bestProxy->object;
        hit.point = ToVec(bestOutput.point);
        hit.normal = ToVec(bestOutput.normal);
        hit.distance = best * distance;
    }
    return hit;
}

} // namespace platform
