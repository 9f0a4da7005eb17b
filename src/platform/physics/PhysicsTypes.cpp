/*
 * Makes the physics components known to the type registry by pairing each type's name with its
 * Describe function, which lists the fields. The names are strings kept apart from the C++
 * identifiers, so renaming a class does not rename its registration.
 */
#include "platform/core/Register.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/CircleCollider.hpp"
#include "platform/physics/EdgeCollider.hpp"
#include "platform/physics/OneWayPlatform.hpp"
#include "platform/physics/PhysicsModule.hpp"
#include "platform/physics/PolygonCollider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/physics/StaticGeometry.hpp"

namespace platform {

void RegisterPhysicsTypes() {
    // The record's fields are listed in place, through a RecordBuilder, rather than by a Describe
    // function.
    RegisterRecord<GeometryBox>("GeometryBox", [](RecordBuilder<GeometryBox>& r) {
        r.Field("center", &GeometryBox::center).Field("size", &GeometryBox::size);
    });
    RegisterType<RigidBody>("RigidBody", &RigidBody::Describe);
    // The Describe functions of EdgeCollider and PolygonCollider name this type as their base.
    RegisterType<Collider>("Collider", &Collider::Describe);
    RegisterType<BoxCollider>("BoxCollider", &BoxCollider::Describe);
    RegisterType<CircleCollider>("CircleCollider", &CircleCollider::Describe);
    RegisterType<CapsuleCollider>("CapsuleCollider", &CapsuleCollider::Describe);
    RegisterType<PolygonCollider>("PolygonCollider", &PolygonCollider::Describe);
    RegisterType<EdgeCollider>("EdgeCollider", &EdgeCollider::Describe);
    RegisterType<StaticGeometry>("StaticGeometry", &StaticGeometry::Describe);
    RegisterType<OneWayPlatform>("OneWayPlatform", &OneWayPlatform::Describe);
}

} // namespace platform
