#pragma once
// A platform shuttling between two waypoints, `pos1` and `pos2`. Tagged "Platform", it carries the
// hero standing on it.
#include "world/Shuttle.hpp"

namespace ellor {

class MovingPlatform final : public Shuttle {};

} // namespace ellor
