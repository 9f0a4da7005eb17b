#pragma once
// The Fire staff's skill J.
#include "player/StaffSkillJ.hpp"

namespace ellor {

class FireWeapon2 final : public StaffSkillJ {};

} // namespace ellor
