#pragma once
// The Abyss staff's skill J.
#include "player/StaffSkillJ.hpp"

namespace ellor {

class AbyssWeapon2 final : public StaffSkillJ {};

} // namespace ellor
