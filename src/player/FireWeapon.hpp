#pragma once
// The Fire staff's basic shot.
#include "player/StaffBasicShot.hpp"

namespace ellor {

class FireWeapon final : public StaffBasicShot {};

} // namespace ellor
