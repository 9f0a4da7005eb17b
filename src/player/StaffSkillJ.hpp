#pragma once
// A staff's skill J (unlocked by the "JScroll"), on "Fire3": `bullet` at `firePoint`, sound `shoot3`.
#include "player/StaffAttack.hpp"

namespace ellor {

class StaffSkillJ : public StaffAttack {
public:
    platform::Ref<platform::SceneObject> firePoint;
    platform::TemplateRef bullet;
    platform::Ref<platform::AudioSource> shoot3;

protected:
    StaffSkillJ() : StaffAttack("Fire3") {}

    Shots Loadout() const override { return {{firePoint}, bullet, shoot3}; }
};

} // namespace ellor
