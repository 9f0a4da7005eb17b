#pragma once
// Drops 0.1 s after the hero lands on it, falls for 4 s, then climbs back at 40 units a second and can be
// used again.
#include "world/DroppingPlatform.hpp"

namespace ellor {

class FallingPlatformFast final : public DroppingPlatform {
public:
    FallingPlatformFast()
        : DroppingPlatform({.fallDelay = 0.1f, .fallsFor = 4.0f, .returnSpeed = 40.0f, .removedAfter = {}}) {}
};

} // namespace ellor
