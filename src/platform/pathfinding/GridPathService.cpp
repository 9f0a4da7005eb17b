/*
 * Runs the whole search inside Begin and returns a job that already holds its result. The agent
 * supplies both the scene to search for a grid and the straighten setting.
 */
#include "platform/pathfinding/GridPathService.hpp"

#include "platform/core/Scene.hpp"
#include "platform/pathfinding/GridRoute.hpp"
#include "platform/pathfinding/PathAgent.hpp"
#include "platform/pathfinding/PathGrid.hpp"

namespace platform {

std::shared_ptr<PathJob> GridPathService::Begin(PathAgent& agent, Vec3 start, Vec3 end) {
    auto job = std::make_shared<PathJob>();
    const Ref<PathGrid> grid = agent.GetScene().FindFirst<PathGrid>();
    job->result = grid ? ComputeGridRoute(*grid, start, end, agent.straighten) : PathResult::Failed();
    return job;
}

} // namespace platform
