/*
 * Turns collider shapes into Box2D fixtures and prepares body definitions and mass data, checking
 * the values Box2D would otherwise assert on. AddFixtures checks the style and placement once,
 * then hands each shape to the function for its kind, which maps the points into the body's frame
 * and returns a refusal text or an empty string. Fixtures are made with zero density, so mass
 * comes separately from SafeMassData. ShapeBounds needs no body and only measures shapes.
 */
#include "platform/physics/detail/ShapeBuilder.hpp"

#include "platform/physics/PolygonDecomposition.hpp"
#include "platform/physics/detail/B2Convert.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::detail {

namespace {

bool WithinReach(float v) {
    return std::isfinite(v) && std::abs(v) <= kPhysicsReach;
}

bool WithinReach(Vec2 p) {
    return WithinReach(p.x) && WithinReach(p.y);
}

bool WithinReach(b2Vec2 p) {
    return WithinReach(p.x) && WithinReach(p.y);
}

constexpr const char* kBeyondReach = "a shape is not a number or reaches beyond a million units";

// The larger of the map's two axis scales (circles stay round).
float RadiusScale(const Affine2& a) {
    // Column lengths ignore turns and mirrors: a scale of (2, -3) gives 3.
    return std::max(glm::length(a.linear[0]), glm::length(a.linear[1]));
}

std::string AddPolygon(b2Body& body, const ColliderShape& shape, const Affine2& placement, b2FixtureDef& def,
                       std::vector<b2Fixture*>& out) {
    if (shape.points.size() < 3 || shape.points.size() > b2_maxPolygonVertices) {
        return "a polygon piece needs three to eight vertices";
    }
    // Box2D welds points closer than half its slop and needs a real area left over.
    std::vector<Vec2> unique;
    for (Vec2 p : shape.points) {
        const Vec2 q = placement.Apply(p);
        if (!WithinReach(q)) {
            return kBeyondReach;
        }
        // Slightly wider than Box2D's own weld distance, so points it would merge are already
        // merged here and the count tested below still holds inside Set.
        const float weld = 0.5f * b2_linearSlop;
        if (std::none_of(unique.begin(), unique.end(),
                         [&](Vec2 u) { return glm::length(u - q) < weld * 1.01f; })) {
            unique.push_back(q);
        }
    }
    // The area is taken without its sign: a mirror reverses the winding, and Set builds its own
    // hull, so either winding will do.
    if (unique.size() < 3 || std::abs(SignedArea(unique)) <= b2_linearSlop * b2_linearSlop) {
        return "a polygon piece is too small for the physics";
    }
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < unique.size(); ++i) {
        vertices[i] = ToB2(unique[i]);
    }
    b2PolygonShape polygon;
    polygon.Set(vertices, static_cast<int32>(unique.size()));
    // The shape's radius rounds the corners, but never falls below the skin Box2D expects on
    // polygons.
    polygon.m_radius = std::max(b2_polygonRadius, shape.radius * RadiusScale(placement));
    // CreateFixture clones the shape, so pointing the shared definition at a local is enough; each
    // shape must set it again.
    def.shape = &polygon;
    out.push_back(body.CreateFixture(&def));
    return {};
}

std::string AddCircle(b2Body& body, const ColliderShape& shape, const Affine2& placement, b2FixtureDef& def,
                      std::vector<b2Fixture*>& out) {
    const float radius = shape.radius * RadiusScale(placement);
    // The negated comparison also refuses a NaN radius.
    if (shape.points.empty() || !(radius > 0.5f * b2_linearSlop)) {
        return "a circle is too small for the physics";
    }
    const Vec2 centre = placement.Apply(shape.points[0]);
    if (!WithinReach(radius) || !WithinReach(centre)) {
        return kBeyondReach;
    }
    b2CircleShape circle;
    circle.m_p = ToB2(centre);
    circle.m_radius = radius;
    def.shape = &circle;
    out.push_back(body.CreateFixture(&def));
    return {};
}

std::string AddChain(b2Body& body, const ColliderShape& shape, const Affine2& placement, b2FixtureDef& def,
                     std::vector<b2Fixture*>& out) {
    std::vector<b2Vec2> points;
    points.reserve(shape.points.size());
    for (Vec2 p : shape.points) {
        points.push_back(ToB2(placement.Apply(p)));
        if (!WithinReach(points.back())) {
            return kBeyondReach;
        }
    }
    // A mirror would turn a one-sided line's solid side over; reversing keeps it.
    if (placement.Determinant() < 0) {
        std::reverse(points.begin(), points.end());
    }
    const std::size_t n = points.size();
    // Chain shapes assert that neighbours are more than one slop apart; the extra five percent
    // keeps rounding clear of that limit.
    const float minGap = 1.05f * b2_linearSlop;
    // A loop also tests the closing segment through the modulo: four points make three gaps when
    // open and four when looped.
    for (std::size_t i = 0; i + 1 < n || (shape.loop && i < n); ++i) {
        if (b2Distance(points[i], points[(i + 1) % n]) <= minGap) {
            return "edge points closer together than the physics allows";
        }
    }
    if (shape.twoSided) {
        // Box2D chains collide on one side only, so a two-sided line becomes one edge fixture per
        // segment, and `out` grows by several entries for a single shape.
        for (std::size_t i = 0; i + 1 < n || (shape.loop && i < n); ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(points[i], points[(i + 1) % n]);
            def.shape = &edge;
            out.push_back(body.CreateFixture(&def));
        }
        return {};
    }
    b2ChainShape chain;
    if (shape.loop) {
        chain.CreateLoop(points.data(), static_cast<int32>(n));
    } else {
        // The neighbours beyond the ends continue the end segments straight: points (0, 0) and (1,
        // 0) get (-1, 0) before and (2, 0) after.
        const b2Vec2 before = points[0] + (points[0] - points[1]);
        const b2Vec2 after = points[n - 1] + (points[n - 1] - points[n - 2]);
        chain.CreateChain(points.data(), static_cast<int32>(n), before, after);
    }
    def.shape = &chain;
    out.push_back(body.CreateFixture(&def));
    return {};
}

} // namespace

// A refused shape does not stop the others: the first reason is returned, and `out` still receives
// the fixtures that could be made. Only a bad style or placement refuses everything before any
// fixture exists.
std::string AddFixtures(b2Body& body, const std::vector<ColliderShape>& shapes, const Affine2& placement,
                        const FixtureStyle& style, std::vector<b2Fixture*>& out) {
    // Each range test is negated so that NaN, which fails every comparison, is refused as well.
    if (!(style.density >= 0 && style.density <= kMaxDensity) || !(style.friction >= 0) ||
        !std::isfinite(style.friction) || !(style.restitution >= 0) || !std::isfinite(style.restitution)) {
        return "density, friction or bounciness is negative, not a number, or too large";
    }
    if (!WithinReach(placement.translation) || !std::isfinite(placement.linear[0][0]) ||
        !std::isfinite(placement.linear[0][1]) || !std::isfinite(placement.linear[1][0]) ||
        !std::isfinite(placement.linear[1][1])) {
        return kBeyondReach;
    }
    b2FixtureDef def;
    // With zero density CreateFixture does not recompute the body's mass, which would run the
    // assertion SafeMassData avoids.
    def.density = 0; // see SafeMassData
    def.friction = style.friction;
    def.restitution = style.restitution;
    def.isSensor = style.sensor;
    def.userData.pointer = style.userData;
    std::string firstRefusal;
    for (const ColliderShape& shape : shapes) {
        std::string why;
        switch (shape.kind) {
        case ColliderShape::Kind::Polygon:
            why = AddPolygon(body, shape, placement, def, out);
            break;
        case ColliderShape::Kind::Circle:
            why = AddCircle(body, shape, placement, def, out);
            break;
        case ColliderShape::Kind::Chain:
            why = AddChain(body, shape, placement, def, out);
            break;
        }
        if (!why.empty() && firstRefusal.empty()) {
            firstRefusal = std::move(why);
        }
    }
    return firstRefusal;
}

// Replaces unusable values in place and returns a message naming them, or an empty string if
// nothing changed. A bad position and a negative linear damping give "position, drag not usable
// ...; reset".
std::string MakeBodyDefSafe(b2BodyDef& def) {
    std::string changed;
    const auto fix = [&](float& value, float replacement, const char* what) {
        changed += (changed.empty() ? "" : ", ") + std::string(what);
        value = replacement;
    };
    // One bad coordinate resets both, so the body never keeps half a position.
    if (!WithinReach(def.position)) {
        fix(def.position.x, 0, "position");
        def.position.y = 0;
    }
    if (!std::isfinite(def.angle) || std::abs(def.angle) > kPhysicsReach) {
        fix(def.angle, 0, "angle");
    }
    if (!WithinReach(def.linearVelocity)) {
        fix(def.linearVelocity.x, 0, "velocity");
        def.linearVelocity.y = 0;
    }
    if (!WithinReach(def.angularVelocity)) {
        fix(def.angularVelocity, 0, "angular velocity");
    }
    if (!(def.linearDamping >= 0) || !std::isfinite(def.linearDamping)) {
        fix(def.linearDamping, 0, "drag");
    }
    if (!(def.angularDamping >= 0) || !std::isfinite(def.angularDamping)) {
        fix(def.angularDamping, 0, "angular drag");
    }
    // Negative scales pass, as reach is tested on the magnitude. The fallback is 1, so the body
    // still falls normally.
    if (!WithinReach(def.gravityScale)) {
        fix(def.gravityScale, 1, "gravity scale");
    }
    return changed.empty() ? changed
                           : changed + " not usable (not a number, out of reach or negative); reset";
}

// The fixtures' densities decide how mass is spread; a positive `mass` then replaces their total.
// The inertia returned is about the body's origin, as SetMassData expects. Wherever no usable
// inertia can be formed it stays 0, and Box2D then lets no torque or contact turn the body.
b2MassData SafeMassData(const b2Body& body, float mass,
                        const std::function<float(const b2Fixture&)>& densityOf) {
    // Sums in double, as Box2D's ResetMassData does in float, without its assertion.
    double total = 0;
    double cx = 0;
    double cy = 0;
    double inertia = 0; // about the body's origin
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        const float density = densityOf(*f);
        // Fixtures without a positive density add neither mass nor inertia.
        if (!(density > 0)) {
            continue;
        }
        b2MassData piece;
        f->GetShape()->ComputeMass(&piece, density);
        total += piece.mass;
        cx += static_cast<double>(piece.mass) * piece.center.x;
        cy += static_cast<double>(piece.mass) * piece.center.y;
        inertia += piece.I;
    }
    b2MassData data;
    data.mass = mass > 0 ? mass : static_cast<float>(total);
    // The centre is the mass-weighted mean: masses 1 and 3 at x = 0 and 4 give x = 3.
    data.center =
        total > 0 ? b2Vec2(static_cast<float>(cx / total), static_cast<float>(cy / total)) : b2Vec2(0, 0);
    data.I = 0;
    if (!(total > 0) || !(data.mass > 0) || !std::isfinite(data.mass)) {
        return data;
    }
    // For those two pieces with an origin inertia of 52 in total, moving to the centre leaves 52 -
    // 4·9 = 16. An explicit mass of 8 doubles that to 32, and adding back 8·9 = 72 passes 104,
    // from which Box2D recovers 32.
    const double scale = data.mass / total;
    const double aboutCentre =
        (inertia - total * (cx / total * cx / total + cy / total * cy / total)) * scale;
    // Box2D subtracts mass * |centre|^2 in float and asserts what is left is positive: keep a margin
    // far above that subtraction's rounding.
    const float shift = data.mass * b2Dot(data.center, data.center);
    if (!(aboutCentre > 0) || !std::isfinite(aboutCentre) || !std::isfinite(shift)) {
        return data;
    }
    // The floor matters far from the origin: a mass of 1 centred 100 units away has a shift of
    // 10000, so at least 1 is kept.
    const double kept = std::max(aboutCentre, static_cast<double>(shift) * 1e-4);
    const double passed = static_cast<double>(shift) + kept;
    // Checked in double before the cast, as the sum may not fit a float.
    if (!(passed < static_cast<double>(std::numeric_limits<float>::max()))) {
        return data;
    }
    data.I = static_cast<float>(passed);
    return data;
}

Bounds2 ShapeBounds(const std::vector<ColliderShape>& shapes, const Affine2& toWorld) {
    Bounds2 box;
    bool any = false;
    const float scale = RadiusScale(toWorld);
    auto grow = [&](Vec2 p, float r) {
        const Vec2 lo = p - Vec2(r);
        const Vec2 hi = p + Vec2(r);
        // The first point sets the box outright, so its default corners never widen the result.
        box.min = any ? glm::min(box.min, lo) : lo;
        box.max = any ? glm::max(box.max, hi) : hi;
        any = true;
    };
    for (const ColliderShape& shape : shapes) {
        // Chains are built without a radius, so theirs is ignored here too.
        const float r = shape.kind == ColliderShape::Kind::Chain ? 0.0f : shape.radius * scale;
        for (Vec2 p : shape.points) {
            grow(toWorld.Apply(p), r);
        }
    }
    // With no points at all the box shrinks to the map's own origin.
    if (!any) {
        box.min = box.max = toWorld.translation;
    }
    return box;
}

} // namespace platform::detail
