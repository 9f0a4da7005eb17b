/*
 * Holds the agents whose requests are pending and, once a frame, splits them into those due now
 * and those that keep waiting. The job itself stays on the agent; the list holds only references,
 * so a destroyed agent or a dropped request simply falls out at the next Deliver. Callbacks run
 * after the list has been replaced, which lets them start new requests.
 */
#include "platform/pathfinding/PathRouting.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/pathfinding/GridPathService.hpp"
#include "platform/pathfinding/PathAgent.hpp"
#include "platform/pathfinding/PathService.hpp"

#include <algorithm>

namespace platform {

PathRouting::PathRouting(Scene& scene) : scene(scene) {
    SetService(scene.Context().Static<PathServiceDefault>().service);
}

PathRouting::~PathRouting() = default;

PathRouting* PathRouting::Find(const Scene& scene) {
    return scene.System<PathRouting>();
}

void PathRouting::SetService(std::shared_ptr<PathService> replacement) {
    service = replacement ? std::move(replacement) : std::make_shared<GridPathService>();
}

void PathRouting::Track(PathAgent& agent) {
    waiting.emplace_back(agent);
}

void PathRouting::Deliver() {
    const long long frame = scene.Context().clock.FrameCount();
    // Remembers which job was due, so that a different job found on the agent later is not
    // mistaken for it.
    struct Due {
        Ref<PathAgent> agent;
        std::shared_ptr<PathJob> job;
    };
    std::vector<Due> due;
    std::vector<Ref<PathAgent>> still;
    for (const Ref<PathAgent>& ref : waiting) {
        PathAgent* agent = ref.Get();
        if (!agent || !agent->job) {
            continue; // destroyed, or its request dropped
        }
        // A delay below one counts as one: a request made in frame 10 with delayFrames 0 is due
        // from frame 11, and with 3 from frame 13.
        const long long delay = std::max(agent->job->delayFrames, 1);
        if (agent->job->result && frame >= agent->requestFrame + delay) {
            due.push_back({ref, agent->job});
        } else {
            still.push_back(ref);
        }
    }
    // Requests started from the callbacks below join the list after these.
    waiting = std::move(still);
    // A callback may destroy another agent that is due too; each is checked just before its turn.
    for (Due& d : due) {
        PathAgent* agent = d.agent.Get();
        if (!agent || agent->job != d.job) {
            continue;
        }
        // Result and callback move into locals and the agent is cleared before the call, so the
        // callback sees IsDone() as true, may call StartPath again, and outlives the agent if it
        // destroys it.
        const PathResult result = std::move(*d.job->result);
        PathAgent::Callback callback = std::move(agent->callback);
        agent->job.reset();
        agent->callback = nullptr;
        if (callback) {
            scene.Guard(agent, "path callback", [&] { callback(result); });
        }
    }
}

// Entries whose agent or job is gone stay listed until the next Deliver, so the list's size could
// be too high.
std::size_t PathRouting::WaitingCount() const {
    return static_cast<std::size_t>(
        std::count_if(waiting.begin(), waiting.end(), [](const Ref<PathAgent>& ref) {
            const PathAgent* agent = ref.Get();
            return agent && agent->job;
        }));
}

} // namespace platform
