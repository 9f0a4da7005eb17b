/*
 * Works out world values by climbing the parent chain on each read; nothing is cached, so cost
 * grows with depth. World setters convert to local values and store those through the local
 * setters, which keeps the change stamp right.
 */
#include "platform/core/Transform.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

glm::mat4 Transform::LocalMatrix() const {
    // Points are scaled first, then turned, then moved: with scale 2, no rotation and position x =
    // 5, a local x of 1 lands at 7.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorld() const {
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::Position() const {
    if (!parent) {
        return localPosition;
    }
    return Vec3(parent->LocalToWorld() * glm::vec4(localPosition, 1.0f));
}

void Transform::SetPosition(Vec3 world) {
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    // Needs a parent matrix that can be inverted, so no scale of zero above this object.
    SetLocalPosition(Vec3(glm::inverse(parent->LocalToWorld()) * glm::vec4(world, 1.0f)));
}

Quat Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat world) {
    // Takes the parent's turn off the left: under a parent at 90 degrees, a world 30 about the
    // same axis is stored as -60.
    SetLocalRotation(parent ? glm::normalize(glm::inverse(parent->Rotation()) * world) : world);
}

Vec3 Transform::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

Vec3 Transform::Right() const {
    return Rotation() * Vec3(1, 0, 0);
}
Vec3 Transform::Up() const {
    return Rotation() * Vec3(0, 1, 0);
}

void Transform::Rotate(Vec3 eulerDegrees) {
    SetLocalRotation(glm::normalize(localRotation * FromEuler(eulerDegrees)));
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
}

} // namespace platform
