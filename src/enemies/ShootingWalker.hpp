#pragma once
// A walker that stands and shoots once provoked: every `timeRate` seconds of a chase it turns to
// the hero, fires its "Shoot" trigger and, `releaseDelay` later, creates `bullet` at `firePoint`
// with the muzzle's rotation (the projectile flies along its own facing). The release is a timed
// routine of this component: a shot already started still leaves after the chase has ended, and
// never leaves once the shooter is gone. Its body turns by a half turn, so a muzzle placed under
// `model` turns with it.
#include "enemies/Walker.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Template.hpp"

namespace ellor {

class ShootingWalker : public Walker {
public:
    platform::Ref<platform::SceneObject> firePoint;
    platform::TemplateRef bullet;
    float nextTime = 0; // game time after which the next shot may start
    float timeRate = 1;

protected:
    ShootingWalker() : Walker(Turning::HalfTurn) {}

    // Starts a shot if the rate allows one: turn to the hero (stepping at walkSpeed, which is 0 for
    // the standing shooters), "Shoot", and the delayed release.
    void EngageIfReady();
    void Shoot();

    float releaseDelay = 0.8f;

private:
    platform::Routine ReleaseShotAfter(float seconds);
};

} // namespace ellor
