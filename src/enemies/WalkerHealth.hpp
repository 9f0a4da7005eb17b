#pragma once
// Hit points that provoke a walker: each hit starts (or renews) the chase of the `Owner` on this
// object or its nearest ancestor, and the death effect appears where that walker stands.
#include "enemies/HitPoints.hpp"
#include "platform/core/SceneObject.hpp"

namespace ellor {

template <typename Owner> class WalkerHealth : public HitPoints {
public:
    platform::Ref<Owner> enemy;

protected:
    using HitPoints::HitPoints;

    void FindOwner() override { enemy = GetComponentInParent<Owner>(); }
    void Provoke() override { enemy->StartChasingPlayer(); }
    platform::Vec3 ExplosionPlace() const override { return enemy->Object().transform.Position(); }
};

} // namespace ellor
