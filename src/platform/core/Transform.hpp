#pragma once
// Position, rotation and scale of a scene object. Rotation is kept apart from scale: a parent
// mirrored by a negative x scale mirrors its children's positions, not their rotations. A root's
// world values are its local values, stored as given, so positions read back bit-exactly.
#include "platform/base/Math.hpp"

#include <cstdint>
#include <cstring>
#include <glm/mat4x4.hpp>

namespace platform {

class Transform {
public:
    Vec3 LocalPosition() const { return localPosition; }
    // Writing the value already held changes nothing, so the stamp stays (animators write every
    // keyed value every frame, most of them unchanged).
    void SetLocalPosition(Vec3 p) { Write(localPosition, p); }
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat q) { Write(localRotation, q); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s) { Write(localScale, s); }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    // Product of the scales up the hierarchy (exact for the axis-aligned rigs this game uses).
    Vec3 LossyScale() const;

    // World rotation applied to +x / +y, independent of scale.
    Vec3 Right() const;
    Vec3 Up() const;

    // Turns by Euler angles relative to the current rotation (self space).
    void Rotate(Vec3 eulerDegrees);
    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    const Transform* Parent() const { return parent; }

    // Grows with every change of this transform and of its parents': while the object keeps its
    // parents, an unchanged stamp means an unchanged world pose (its world values need no reading).
    std::uint64_t WorldStamp() const { return parent ? parent->WorldStamp() + changes : changes; }

private:
    friend class SceneObject;
    friend class Scene;

    // Bit for bit: -0 over 0 is a change, NaN over the same NaN is not.
    template <typename V> void Write(V& held, const V& value) {
        if (std::memcmp(&held, &value, sizeof(V)) != 0) {
            held = value;
            ++changes;
        }
    }

    // First, beside the object's layer: the physics reads these of every collider each step.
    std::uint64_t changes = 0;
    const Transform* parent = nullptr;
    Vec3 localPosition{0.0f};
    Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale{1.0f};
};

} // namespace platform
