#pragma once
// Runs a scene's timed routines, delayed calls and delayed destructions (after the frame ticks).
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;
class SceneObject;
class Scene;

class RoutineScheduler {
public:
    explicit RoutineScheduler(Scene& scene);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    double Now() const;
    long long Frame() const;

    // Runs the routine synchronously up to its first wait, then keeps it for later frames.
    void Start(Component& owner, Routine routine);
    // Ends every routine of one component (others on the same object go on).
    void StopAll(const Component& owner);
    std::size_t RoutineCount(const Component& owner) const;
    std::size_t RoutineCount() const;

    void Invoke(Component& owner, std::string_view operation, float delay, float period);
    // Cancels pending calls of the operation ("" = all of the owner's calls).
    void CancelInvoke(const Component& owner, std::string_view operation);
    bool IsInvoking(const Component& owner, std::string_view operation) const;
    std::size_t PendingCallCount() const;

    void DestroyLater(SceneObject& target, float delay);

    // Drops everything a component owns; called before it is deleted.
    void ForgetOwner(const Component& owner);

    // Frame phase: resume due routines, then run due delayed calls and destructions.
    void Update();

private:
    struct RoutineEntry {
        Routine::Handle handle;
        Component* owner;
        Ref<Component> ownerRef;
        bool cancelled = false;
        bool running = false;
    };
    struct CallEntry {
        Component* owner;
        Ref<Component> ownerRef;
        std::string operation;
        double dueAt;
        float period; // < 0 for a single call
        bool cancelled = false;
    };
    struct DestroyEntry {
        Ref<SceneObject> target;
        double dueAt;
    };

    bool IsDue(RoutineEntry& entry);
    void Resume(RoutineEntry& entry);
    void Reap();
    void RunCalls();
    void RunDestroys();

    Scene& scene;
    std::vector<std::unique_ptr<RoutineEntry>> routines; // stable addresses while routines start routines
    std::vector<CallEntry> calls;
    std::vector<DestroyEntry> destroys;
    bool updating = false;
};

} // namespace platform
