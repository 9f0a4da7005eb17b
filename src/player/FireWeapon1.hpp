#pragma once
// The Fire staff's skill L.
#include "player/StaffSkillL.hpp"

namespace ellor {

class FireWeapon1 final : public StaffSkillL {};

} // namespace ellor
