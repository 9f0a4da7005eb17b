#pragma once
// An object's route requests. StartPath asks the agent's route service (its own when one was set, else
// the scene's) and returns at once; the result reaches the callback on a later frame, in the
// path-finding delivery phase (right after the frame's physics steps, before the frame ticks), run
// guarded like any callback. While a request waits, IsDone() is false and further requests are
// refused. Destroying the agent's object drops a waiting delivery; deactivating or disabling it does
// not.
#include "platform/core/Component.hpp"
#include "platform/pathfinding/PathResult.hpp"

#include <functional>
#include <memory>

namespace platform {

template <typename T> class TypeBuilder;
class PathService;
struct PathJob;

class PathAgent : public Component {
public:
    using Callback = std::function<void(const PathResult&)>;

    // Keep only the turning points of grid routes (line-of-sight straightening).
    bool straighten = false;

    ~PathAgent() override;

    bool IsDone() const { return job == nullptr; }
    // False (and nothing asked) while an earlier request waits for delivery.
    bool StartPath(Vec3 start, Vec3 end, Callback callback);

    // Routes for this agent only; nullptr returns it to the scene's service.
    void SetService(std::shared_ptr<PathService> service);
    const std::shared_ptr<PathService>& OwnService() const { return service; }

    void OnDestroyRequested() override;

    static void Describe(TypeBuilder<PathAgent>& type);

private:
    friend class PathRouting;

    std::shared_ptr<PathService> service;
    std::shared_ptr<PathJob> job;
    Callback callback;
    long long requestFrame = 0;
};

} // namespace platform
