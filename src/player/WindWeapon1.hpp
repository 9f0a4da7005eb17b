#pragma once
// The Wind staff's skill L.
#include "player/StaffSkillL.hpp"

namespace ellor {

class WindWeapon1 final : public StaffSkillL {};

} // namespace ellor
