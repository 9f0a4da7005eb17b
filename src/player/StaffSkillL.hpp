#pragma once
// A staff's skill L (unlocked by the "LScroll"), on "Fire2": `bullet1` at `firePoint1`, sound `shoot2`.
#include "player/StaffAttack.hpp"

namespace ellor {

class StaffSkillL : public StaffAttack {
public:
    platform::Ref<platform::SceneObject> firePoint1;
    platform::TemplateRef bullet1;
    platform::Ref<platform::AudioSource> shoot2;

protected:
    StaffSkillL() : StaffAttack("Fire2") {}

    Shots Loadout() const override { return {{firePoint1}, bullet1, shoot2}; }
};

} // namespace ellor
