#pragma once
// The Poison staff's skill L.
#include "player/StaffSkillL.hpp"

namespace ellor {

class Weapon1 final : public StaffSkillL {};

} // namespace ellor
