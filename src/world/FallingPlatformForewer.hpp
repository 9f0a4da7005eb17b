#pragma once
// Drops 0.3 s after the hero lands on it and is removed 1.5 s after the landing, fallen or not. Never
// tagged "Platform": a hero riding it as its child would be removed with it.
#include "world/DroppingPlatform.hpp"

namespace ellor {

class FallingPlatformForewer final : public DroppingPlatform {
public:
    FallingPlatformForewer()
        : DroppingPlatform({.fallDelay = 0.3f, .fallsFor = {}, .returnSpeed = 0, .removedAfter = 1.5f}) {}
};

} // namespace ellor
