#pragma once
// A staff's basic shot, on "Fire1": its projectile `bullet` at `firePoint`, with the sound `shoot`.
#include "player/StaffAttack.hpp"

namespace ellor {

class StaffBasicShot : public StaffAttack {
public:
    platform::Ref<platform::SceneObject> firePoint;
    platform::TemplateRef bullet;
    platform::Ref<platform::AudioSource> shoot;

protected:
    StaffBasicShot() : StaffAttack("Fire1") {}

    Shots Loadout() const override { return {{firePoint}, bullet, shoot}; }
};

} // namespace ellor
