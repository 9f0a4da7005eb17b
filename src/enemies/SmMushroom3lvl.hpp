#pragma once
// The mushroom mage: a walker that never patrols. It stands guard (and, once it has come to an end
// of its span, turns on the spot every `timeToWait`) until provoked; then it walks up to the hero
// and, within `minDistancetoPlayer`, stands and spits `bullet` from `firePoint` once per `timeRate`.
// Its chasing speed is 0 until its first chase step and again after each chase, so a chase begun
// from rest starts at a standstill. It turns by mirroring `Model`; it turns to the hero as it spits,
// and its spores leave the way it faces.
#include "enemies/Walker.hpp"
#include "platform/core/Template.hpp"

namespace ellor {

class SmMushroom3lvl final : public Walker {
public:
    float minDistancetoPlayer = 1.5f;
    bool idle = true; // what it pushes into its "Idle" bool
    platform::Ref<platform::SceneObject> firePoint;
    platform::TemplateRef bullet;
    float nextTime = 0; // game time after which the next spore may leave
    float timeRate = 1;

    SmMushroom3lvl() : Walker(Turning::MirrorScale) {}

    void OnFirstTick() override;
    void OnPhysicsTick() override;

protected:
    void EndChase() override;
    void EndWait() override;

private:
    void Shoot();
};

} // namespace ellor
