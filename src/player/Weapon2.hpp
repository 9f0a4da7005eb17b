#pragma once
// The Poison staff's skill J: a fan of three, one `bullet` at each of `firePoint`, `firePoint1` and
// `firePoint2`, in that order, with one sound.
#include "player/StaffSkillJ.hpp"

namespace ellor {

class Weapon2 final : public StaffSkillJ {
public:
    platform::Ref<platform::SceneObject> firePoint1;
    platform::Ref<platform::SceneObject> firePoint2;

protected:
    Shots Loadout() const override { return {{firePoint, firePoint1, firePoint2}, bullet, shoot3}; }
};

} // namespace ellor
