#pragma once
// Drops 0.3 s after the hero lands on it, falls for 3 s, then climbs back at 20 units a second and can be
// used again.
#include "world/DroppingPlatform.hpp"

namespace ellor {

class FallingPlatform final : public DroppingPlatform {
public:
    FallingPlatform()
        : DroppingPlatform({.fallDelay = 0.3f, .fallsFor = 3.0f, .returnSpeed = 20.0f, .removedAfter = {}}) {}
};

} // namespace ellor
