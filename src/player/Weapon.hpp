#pragma once
// The Poison staff's basic shot.
#include "player/StaffBasicShot.hpp"

namespace ellor {

class Weapon final : public StaffBasicShot {};

} // namespace ellor
