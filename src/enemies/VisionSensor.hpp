#pragma once
// How enemies see: every frame tick a circle of `circleRadius` is swept from the sensor's position
// along the way its owner faces, for `maxDistance`, against `layerMask`; the first collider met is
// what is seen. Whatever on the mask stands in front of the hero (ground, a wall, another enemy)
// hides it. Members say whose facing they follow and what a sighting does; a member may also
// disarm itself for a while (Armed), during which it sees nothing.
//
// The owner's own colliders must be off the mask: a sweep that starts inside a collider meets it
// at distance 0.
#include "platform/base/Math.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/LayerMask.hpp"
#include "platform/core/Ref.hpp"

namespace ellor {

class VisionSensor : public platform::Component {
public:
    platform::Ref<platform::SceneObject> currentHitObject; // what the last sweep met, if anything
    float circleRadius = 0;
    float maxDistance = 0; // others may change it at run time
    platform::LayerMask layerMask = platform::LayerMask::Nothing();
    platform::Vec2 origin{0, 0};
    platform::Vec2 direction{1, 0};
    float currentHitDistance = 0; // maxDistance when nothing was met

    void OnFrameTick() override;

protected:
    VisionSensor() = default;

    virtual bool OwnerFacesRight() const = 0;
    virtual bool Armed() const { return true; }
    virtual void React(platform::SceneObject& seen) = 0;
};

} // namespace ellor
