#pragma once
// The default route service: A* over the scene's PathGrid (the first one on an active object),
// computed at once inside Begin; the routing delivers it on the next frame. A scene without a grid
// gives error results.
#include "platform/pathfinding/PathService.hpp"

namespace platform {

class GridPathService final : public PathService {
public:
    std::shared_ptr<PathJob> Begin(PathAgent& agent, Vec3 start, Vec3 end) override;
};

} // namespace platform
