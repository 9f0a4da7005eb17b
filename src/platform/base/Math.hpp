#pragma once
// Vector and rotation types of the engine, and the few helpers the game's movement relies on.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

// The smallest positive float: the denormal minimum, not the machine epsilon.
inline constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();

// Two vectors are equal when closer than 1e-5 (squared distance below 1e-10).
bool Approximately(Vec3 a, Vec3 b);
bool Approximately(Vec2 a, Vec2 b);

// Moves current towards target by at most maxStep; lands exactly on target when within reach.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
float MoveTowards(float current, float target, float maxStep);

// Unit vector, or zero for a zero or tiny vector.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);

// Distance between the (x, y) parts.
float Distance2D(Vec3 a, Vec3 b);

float Clamp01(float v);

// Rotations: Euler angles in degrees applied z, then x, then y (the usual game-engine order).
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat q);
Quat AngleAxis(float degrees, Vec3 axis);
// A turn about the depth axis, as used for 2D rotations.
Quat RotationZ(float degrees);

} // namespace platform
