#pragma once
// A scripted route service for tests. Each request takes the next scripted result (a route or an
// error; an empty script answers with an error) and records what was asked. Delivery is controlled:
// by default a result arrives `delayFrames` frames after the request (1, like the grid service);
// with holdResults set, requests wait until the test releases them, and are then delivered at the
// next delivery phase.
//
//   auto paths = std::make_shared<FakePathfinder>();
//   paths->QueueRoute({{0, 0, 0}, {4, 0, 0}});
//   paths->InstallOn(game.GetScene());        // or agent.SetService(paths), or InstallAsDefault
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/pathfinding/PathAgent.hpp"
#include "platform/pathfinding/PathRouting.hpp"
#include "platform/pathfinding/PathService.hpp"

#include <deque>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform::testing {

class FakePathfinder final : public PathService, public std::enable_shared_from_this<FakePathfinder> {
public:
    struct Request {
        const PathAgent* agent = nullptr;
        Vec3 start{0};
        Vec3 end{0};
    };

    int delayFrames = 1;
    bool holdResults = false;

    void QueueRoute(std::vector<Vec3> points) { script.push_back(PathResult::Route(std::move(points))); }
    void QueueError() { script.push_back(PathResult::Failed()); }
    std::size_t ScriptLeft() const { return script.size(); }

    const std::vector<Request>& Requests() const { return requests; }
    // Requests held back and not yet released.
    std::size_t HeldCount() const { return held.size(); }
    // Gives the oldest held request its result; false when none is held.
    bool ReleaseNext() {
        if (held.empty()) {
            return false;
        }
        Held next = std::move(held.front());
        held.pop_front();
        if (auto job = next.job.lock()) {
            job->result = std::move(next.result);
        }
        return true;
    }
    void ReleaseAll() {
        while (ReleaseNext()) {
        }
    }

    // Every agent of the scene without its own service asks this one.
    void InstallOn(Scene& scene) {
        PathRouting* routing = PathRouting::Find(scene);
        if (!routing) {
            throw std::runtime_error("FakePathfinder: the scene has no path routing");
        }
        routing->SetService(shared_from_this());
    }
    // Every scene made from now on in this run starts with this service.
    void InstallAsDefault(RunContext& context) {
        context.Static<PathServiceDefault>().service = shared_from_this();
    }

    std::shared_ptr<PathJob> Begin(PathAgent& agent, Vec3 start, Vec3 end) override {
        requests.push_back({&agent, start, end});
        PathResult result = PathResult::Failed();
        if (!script.empty()) {
            result = std::move(script.front());
            script.pop_front();
        }
        auto job = std::make_shared<PathJob>();
        job->delayFrames = delayFrames;
        if (holdResults) {
            held.push_back({job, std::move(result)});
        } else {
            job->result = std::move(result);
        }
        return job;
    }

private:
    struct Held {
        std::weak_ptr<PathJob> job;
        PathResult result;
    };
    std::deque<PathResult> script;
    std::deque<Held> held;
    std::vector<Request> requests;
};

} // namespace platform::testing
