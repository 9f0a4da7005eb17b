#pragma once
// What a route request gives back: an error flag, and the route's points from start to end in world
// coordinates (empty on error).
#include "platform/base/Math.hpp"

#include <vector>

namespace platform {

struct PathResult {
    bool error = true;
    std::vector<Vec3> points;

    static PathResult Failed() { return {}; }
    static PathResult Route(std::vector<Vec3> points) { return {false, std::move(points)}; }
};

} // namespace platform
