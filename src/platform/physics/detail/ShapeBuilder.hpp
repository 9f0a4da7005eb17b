#pragma once
// Collider shapes into Box2D fixtures. Box2D aborts on degenerate input (asserts are on), so every
// piece is checked first and a bad one is skipped with the reason returned.
#include "platform/physics/ColliderShape.hpp"
#include "platform/physics/detail/Pose2D.hpp"

#include <box2d/box2d.h>
#include <functional>
#include <string>
#include <vector>

namespace platform::detail {

struct FixtureStyle {
    float density = 1;
    float friction = 0.4f;
    float restitution = 0;
    bool sensor = false;
    std::uintptr_t userData = 0;
};

// Maps each shape through `placement` (object space → body frame) and adds it to the body. Returns
// the reason the first refused piece was refused, or "" when all were added.
std::string AddFixtures(b2Body& body, const std::vector<ColliderShape>& shapes, const Affine2& placement,
                        const FixtureStyle& style, std::vector<b2Fixture*>& out);

// Coordinates and sizes handed to Box2D stay within this many units of the body (and bodies of
// the origin): far beyond any level, and small enough that areas and inertias stay finite.
inline constexpr float kPhysicsReach = 1e6f;
inline constexpr float kMaxDensity = 1e6f;

// Makes a body definition acceptable to Box2D (finite pose and velocities within reach,
// non-negative damping). Returns what was changed, or "" when nothing needed to be.
std::string MakeBodyDefSafe(b2BodyDef& def);

// Mass, centre and rotational inertia for the body's fixtures, each of the density `densityOf`
// gives, scaled to `mass` (the fixtures' own total when `mass` <= 0), with an inertia Box2D can
// always take: a body whose turning inertia is lost to float rounding (a tiny collider far from
// its body) does not turn. Fixtures are made with density 0, so Box2D's own sum (which asserts in
// that case) finds nothing to sum and this is the only mass a body gets.
b2MassData SafeMassData(const b2Body& body, float mass,
                        const std::function<float(const b2Fixture&)>& densityOf);

// World box around shapes mapped by `toWorld` (no Box2D skin, no broad-phase margin).
Bounds2 ShapeBounds(const std::vector<ColliderShape>& shapes, const Affine2& toWorld);

} // namespace platform::detail
