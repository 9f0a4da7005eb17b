#pragma once
// Plane geometry of scene objects as the physics sees it. An object's world matrix restricted to the
// plane is an affine map (linear part A, translation t). A body's frame is (position, angle φ) with
// A = R(φ)·K, where K holds what a rigid frame cannot: a mirror (negative scale or a turn of 180°
// about y) and scale. Colliders are built in that frame, so a mirrored object mirrors its shapes.
#include "platform/base/Math.hpp"

#include <glm/mat2x2.hpp>

namespace platform {

class Transform;

namespace detail {

struct Affine2 {
    glm::mat2 linear{1.0f};
    Vec2 translation{0.0f, 0.0f};

    Vec2 Apply(Vec2 p) const { return linear * p + translation; }
    Affine2 Then(const Affine2& outer) const; // outer ∘ this
    float Determinant() const;
};

// The object's world map restricted to the plane. A root's translation is its local position, exactly.
Affine2 WorldAffine(const Transform& transform);
// The map from `descendant`'s space into `ancestor`'s space (identity when they are the same).
Affine2 RelativeAffine(const Transform& descendant, const Transform& ancestor);

// φ of A = R(φ)·K (radians). With a mirror, K mirrors x.
float FrameAngle(const glm::mat2& linear);
// K = R(-φ)·A.
glm::mat2 FrameResidual(const glm::mat2& linear, float angle);

glm::mat2 Rotation2(float radians);

// True when every entry of the two maps agrees within a small relative tolerance: the geometry a
// collider was built with still holds (reading a turned body back never gives bit-equal matrices).
bool NearlySame(const Affine2& a, const Affine2& b);

// Turns the object about the depth axis so that its plane angle changes by `deltaRadians`, keeping any
// turn about y and its scale; a mirroring parent reverses the sense of the local turn.
void TurnInPlane(Transform& transform, float deltaRadians);

} // namespace detail
} // namespace platform
