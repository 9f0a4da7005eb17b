/*
 * Turns a StartPath call into a job held by the agent and an entry in the scene's waiting list,
 * from which PathRouting later takes the result and runs the callback. The job pointer alone marks
 * a request as pending, so letting go of it is enough to cancel.
 */
#include "platform/pathfinding/PathAgent.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/pathfinding/PathRouting.hpp"
#include "platform/pathfinding/PathService.hpp"

namespace platform {

PathAgent::~PathAgent() = default;

bool PathAgent::StartPath(Vec3 start, Vec3 end, Callback onDone) {
    if (job) {
        return false;
    }
    // Needed even when the agent has its own service, because the routing is what delivers the
    // result.
    PathRouting* routing = PathRouting::Find(GetScene());
    if (!routing) {
        Logger().WarningOnce("PathAgent:no-routing",
                             "PathAgent: the scene has no path routing; request refused");
        return false;
    }
    PathService& source = service ? *service : routing->Service();
    std::shared_ptr<PathJob> started = source.Begin(*this, start, end);
    if (!started) {
        return false;
    }
    // The agent's state changes only once a job exists, so a refused request leaves it idle.
    job = std::move(started);
    callback = std::move(onDone);
    requestFrame = Time().FrameCount();
    routing->Track(*this);
    return true;
}

void PathAgent::SetService(std::shared_ptr<PathService> replacement) {
    service = std::move(replacement);
}

void PathAgent::OnDestroyRequested() {
    job.reset();
    callback = nullptr;
}

void PathAgent::Describe(TypeBuilder<PathAgent>& type) {
    type.Field("straighten", &PathAgent::straighten);
}

} // namespace platform
