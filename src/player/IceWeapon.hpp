#pragma once
// The Ice staff's basic shot.
#include "player/StaffBasicShot.hpp"

namespace ellor {

class IceWeapon final : public StaffBasicShot {};

} // namespace ellor
