/*
 * Reduces 3D transforms to maps of the plane and splits those into an angle and a remainder.
 * WorldAffine and RelativeAffine produce the maps, FrameAngle and FrameResidual take them apart,
 * and TurnInPlane writes an angle change back to a transform.
 */
#include "platform/physics/detail/Pose2D.hpp"

#include "platform/core/Transform.hpp"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace platform::detail {

Affine2 Affine2::Then(const Affine2& outer) const {
    return Affine2{outer.linear * linear, outer.linear * translation + outer.translation};
}

float Affine2::Determinant() const {
    return linear[0][0] * linear[1][1] - linear[1][0] * linear[0][1];
}

namespace {

Affine2 FromMatrix(const glm::mat4& m) {
    Affine2 a;
    // glm indexes by column first; the depth row and column are dropped.
    a.linear = glm::mat2(m[0][0], m[0][1], m[1][0], m[1][1]);
    a.translation = Vec2(m[3][0], m[3][1]);
    return a;
}

} // namespace

Affine2 WorldAffine(const Transform& transform) {
    if (!transform.Parent()) {
        // Cheap and exact for roots: rotation columns scaled, translation as stored.
        const glm::mat3 r = glm::mat3_cast(transform.LocalRotation());
        const Vec3 s = transform.LocalScale();
        const Vec3 p = transform.LocalPosition();
        Affine2 a;
        a.linear = glm::mat2(r[0][0] * s.x, r[0][1] * s.x, r[1][0] * s.y, r[1][1] * s.y);
        a.translation = Vec2(p.x, p.y);
        return a;
    }
    return FromMatrix(transform.LocalToWorld());
}

Affine2 RelativeAffine(const Transform& descendant, const Transform& ancestor) {
    if (&descendant == &ancestor) {
        return Affine2{};
    }
    // Multiplies parents on the left up to, but not including, `ancestor`. If `ancestor` is not in
    // the chain, the walk ends at the root and the result is the map to world space.
    glm::mat4 m = descendant.LocalMatrix();
    for (const Transform* t = descendant.Parent(); t && t != &ancestor; t = t->Parent()) {
        m = t->LocalMatrix() * m;
    }
    return FromMatrix(m);
}

float FrameAngle(const glm::mat2& a) {
    const float det = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    // The x column is R(φ)·(±sx, 0): a mirror flips its sign.
    return det < 0 ? std::atan2(-a[0][1], -a[0][0]) : std::atan2(a[0][1], a[0][0]);
}

glm::mat2 Rotation2(float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return glm::mat2(c, s, -s, c);
}

glm::mat2 FrameResidual(const glm::mat2& linear, float angle) {
    return Rotation2(-angle) * linear;
}

bool NearlySame(const Affine2& a, const Affine2& b) {
    auto near = [](float x, float y) {
        // The tolerance is absolute up to magnitude 1 and relative above it: 0.00001 near zero,
        // 0.01 at 1000. A NaN entry never matches.
        const float scale = std::max(1.0f, std::max(std::abs(x), std::abs(y)));
        return std::abs(x - y) <= 1e-5f * scale;
    };
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 2; ++r) {
            if (!near(a.linear[c][r], b.linear[c][r])) {
                return false;
            }
        }
    }
    return near(a.translation.x, b.translation.x) && near(a.translation.y, b.translation.y);
}

void TurnInPlane(Transform& transform, float deltaRadians) {
    float sense = 1;
    if (const Transform* parent = transform.Parent()) {
        const Vec3 s = parent->LossyScale();
        sense = s.x * s.y < 0 ? -1.0f : 1.0f;
    }
    const Quat turn = glm::angleAxis(deltaRadians * sense, Vec3(0, 0, 1));
    // Multiplying on the left turns about the fixed z axis, not the object's own, which a half
    // turn about y would have reversed. Normalizing keeps rounding from building up over many
    // turns.
    transform.SetRotation(glm::normalize(turn * transform.Rotation()));
}

} // namespace platform::detail
