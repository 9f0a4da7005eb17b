/*
 * Implements vector stepping, normalising and Euler conversion on top of glm. The 2D and 3D
 * overloads share templates, so both follow the same rules. Angles are degrees at the interface
 * and radians inside, and FromEuler and ToEuler must keep the same axis order to undo each other.
 */
#include "platform/base/Math.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace platform {

bool Approximately(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

bool Approximately(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

namespace {
template <typename V> V MoveTowardsImpl(V current, V target, float maxStep) {
    const V delta = target - current;
    const float distSq = glm::dot(delta, delta);
    // Equal points return early because the division below would be by zero. The sign of maxStep
    // is tested before squaring loses it: a negative step moves away from the target, so from x =
    // 0 towards x = 3 with -1 gives x = -1.
    if (distSq == 0.0f || (maxStep >= 0.0f && distSq <= maxStep * maxStep)) {
        return target;
    }
    return current + delta / std::sqrt(distSq) * maxStep;
}

template <typename V> V NormalizedImpl(V v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : V(0.0f);
}
} // namespace

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return MoveTowardsImpl(current, target, maxStep);
}
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return MoveTowardsImpl(current, target, maxStep);
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) {
        return target;
    }
    return current + (target > current ? maxStep : -maxStep);
}

Vec3 Normalized(Vec3 v) {
    return NormalizedImpl(v);
}
Vec2 Normalized(Vec2 v) {
    return NormalizedImpl(v);
}

float Distance2D(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.y - b.y));
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    // The axis may have any length except zero, which cannot be normalised.
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat RotationZ(float degrees) {
    return AngleAxis(degrees, Vec3(0, 0, 1));
}

Quat FromEuler(Vec3 degrees) {
    // Applied about z first, then x, then y: q = y * x * z.
    return AngleAxis(degrees.y, Vec3(0, 1, 0)) * AngleAxis(degrees.x, Vec3(1, 0, 0)) *
           AngleAxis(degrees.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat q) {
    // Inverse of FromEuler for the y * x * z order.
    const glm::mat3 m = glm::mat3_cast(q);
    // In this order the entry holds -sin(x), with glm indexing column first. Rounding can carry it
    // slightly past 1, where asin would return NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0;
    float z = 0;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same line and only their
        // combination can be recovered. z stays 0 and y takes the whole turn: (90, 30, 10) comes
        // back as about (90, 20, 0), the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    auto deg = [](float r) {
        float d = glm::degrees(r);
        if (d < 0) {
            d += 360.0f;
        }
        // Angles end in [0, 360): -90 becomes 270. A tiny negative such as -1e-6 rounds to exactly
        // 360 after the addition, so it is brought back to 0.
        return d >= 360.0f ? d - 360.0f : d;
    };
    return {deg(x), deg(y), deg(z)};
}

} // namespace platform
