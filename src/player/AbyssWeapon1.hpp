#pragma once
// The Abyss staff's skill L.
#include "player/StaffSkillL.hpp"

namespace ellor {

class AbyssWeapon1 final : public StaffSkillL {};

} // namespace ellor
