#pragma once
// The Ice staff's skill L.
#include "player/StaffSkillL.hpp"

namespace ellor {

class IceWeapon1 final : public StaffSkillL {};

} // namespace ellor
