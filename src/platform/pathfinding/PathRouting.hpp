#pragma once
// The scene's path-finding state: the route service agents use unless they have their own, and the
// requests waiting for delivery, handed to their callbacks in request order by Deliver(), which the
// path-finding module calls once a frame after the physics steps.
//
// The scene's service starts as the run's default (see PathServiceDefault) or the grid service.
#include "platform/core/Ref.hpp"
#include "platform/core/Scene.hpp"

#include <memory>
#include <vector>

namespace platform {

class PathAgent;
class PathService;

// Set by tests to give every scene made afterwards this service instead of the grid one.
struct PathServiceDefault {
    std::shared_ptr<PathService> service;
};

class PathRouting final : public SceneSystem {
public:
    explicit PathRouting(Scene& scene);
    ~PathRouting() override;

    // The scene's routing, or nullptr when the path-finding module is not running.
    static PathRouting* Find(const Scene& scene);

    PathService& Service() const { return *service; }
    // nullptr goes back to the grid service.
    void SetService(std::shared_ptr<PathService> replacement);

    // Called by PathAgent::StartPath after the job was made.
    void Track(PathAgent& agent);
    // Runs the callbacks of every waiting request that is due this frame.
    void Deliver();
    std::size_t WaitingCount() const;

private:
    Scene& scene;
    std::shared_ptr<PathService> service;
    std::vector<Ref<PathAgent>> waiting;
};

} // namespace platform
