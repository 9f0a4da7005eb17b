#pragma once
// The Wind staff's basic shot.
#include "player/StaffBasicShot.hpp"

namespace ellor {

class WindWeapon final : public StaffBasicShot {};

} // namespace ellor
