#pragma once
// The Wind staff's skill J.
#include "player/StaffSkillJ.hpp"

namespace ellor {

class WindWeapon2 final : public StaffSkillJ {};

} // namespace ellor
