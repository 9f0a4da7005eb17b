#pragma once
// Where an agent's routes come from. The agent asks its service when StartPath is called and gets a
// job back; the scene's path routing hands the job's result to the agent's callback on the first
// delivery phase at least `delayFrames` frames (never fewer than one) after the request, and only once
// the job holds a result. The grid service fills the result at once; a scripted service in tests can
// fill it later, or hold it back for more frames.
#include "platform/pathfinding/PathResult.hpp"

#include <memory>
#include <optional>

namespace platform {

class PathAgent;

struct PathJob {
    std::optional<PathResult> result;
    int delayFrames = 1;
};

class PathService {
public:
    virtual ~PathService() = default;
    virtual std::shared_ptr<PathJob> Begin(PathAgent& agent, Vec3 start, Vec3 end) = 0;
};

} // namespace platform
