#pragma once
// The Abyss staff's basic shot.
#include "player/StaffBasicShot.hpp"

namespace ellor {

class AbyssWeapon final : public StaffBasicShot {};

} // namespace ellor
