#pragma once
// A boat shuttling between two waypoints and turning about at each: it mirrors itself by its scale.
// A hero riding it as its child would be mirrored too, so a boat is not tagged "Platform"; the hero
// rides an invisible deck (a MovingPlatform with the same waypoints, speed and start) instead.
#include "world/Shuttle.hpp"

namespace ellor {

class Boat final : public Shuttle {
public:
    bool isFacingRight = false;

    bool IsFacingRight() const { return isFacingRight; }

private:
    void ReachedWaypoint() override;
};

} // namespace ellor
