#pragma once
// The Ice staff's skill J.
#include "player/StaffSkillJ.hpp"

namespace ellor {

class IceWeapon2 final : public StaffSkillJ {};

} // namespace ellor
