/*
 * Advances three lists against the scene's clock: coroutines, named operation calls and
 * destructions. Update takes them in that order, so a zero-delay call made by a routine, and a
 * zero-delay destruction asked for by that call, still happen in the same Update. Callbacks can
 * reach Start, StopAll or CancelInvoke while a list is being walked, so at that time these append
 * or mark entries and a later sweep removes them. Owners and targets are held through Ref, which
 * tells when they are gone.
 */
#include "platform/core/Scheduler.hpp"

#include "platform/core/Component.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/TypeRegistry.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

double SchedulerNow(const RoutineScheduler& scheduler) {
    return scheduler.Now();
}
long long SchedulerFrame(const RoutineScheduler& scheduler) {
    return scheduler.Frame();
}

RoutineScheduler::RoutineScheduler(Scene& s) : scene(s) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : routines) {
        if (entry->handle) {
            entry->handle.destroy();
        }
    }
}

double RoutineScheduler::Now() const {
    return scene.Context().clock.TimePrecise();
}
long long RoutineScheduler::Frame() const {
    return scene.Context().clock.FrameCount();
}

void RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Take();
    if (!handle) {
        return;
    }
    handle.promise().scheduler = this;
    // Listed before its first run, so a StopAll or RoutineCount made from inside the routine
    // already finds it. The entry lives on the heap, so the reference passed to Resume stays good
    // when the routine starts others and the vector grows.
    routines.push_back(std::make_unique<RoutineEntry>(RoutineEntry{handle, &owner, Ref<Component>(owner)}));
    Resume(*routines.back());
    // Update walks the vector by index, so removal then waits for its own Reap. Outside it, a
    // routine that finished without waiting is freed here.
    if (!updating) {
        Reap();
    }
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    entry.running = true;
    entry.handle.promise().wait = RoutineWait{};
    entry.handle.resume();
    entry.running = false;
    // The routine's exception is kept in the promise, and rethrowing it is how its text is
    // reached. The owner comes from the Ref because it may be gone by now.
    if (auto failure = entry.handle.promise().failure) {
        entry.handle.promise().failure = nullptr;
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            scene.ReportFailure(entry.ownerRef.Get(), "routine", e.what());
        } catch (...) {
            scene.ReportFailure(entry.ownerRef.Get(), "routine", "unknown error");
        }
    }
}

bool RoutineScheduler::IsDue(RoutineEntry& entry) {
    RoutineWait& wait = entry.handle.promise().wait;
    switch (wait.kind) {
    case RoutineWait::Kind::Seconds:
        // Both sides are rounded to float, so a time closer than float can tell apart counts as
        // reached: a resumeAt of 100.000001 is already due at 100.
        return static_cast<float>(Now()) >= static_cast<float>(wait.resumeAt);
    case RoutineWait::Kind::NextFrame:
        return Frame() > wait.afterFrame;
    case RoutineWait::Kind::Until: {
        bool due = false;
        // Stays true unless the lambda runs to its end, so a condition that fails under Guard
        // cancels the routine instead of being asked again each frame. An empty condition is no
        // failure, but is never due.
        bool failed = true;
        scene.Guard(entry.ownerRef.Get(), "routine condition", [&] {
            due = wait.condition && wait.condition();
            failed = false;
        });
        if (failed) {
            entry.cancelled = true;
        }
        return due && !failed;
    }
    case RoutineWait::Kind::None:
        return true;
    }
    return false;
}

void RoutineScheduler::Update() {
    updating = true;
    // Fixed before the loop: routines started during it have already run to their first wait in
    // Start, and are first polled in the next Update.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *routines[i];
        if (entry.cancelled || entry.handle.done()) {
            continue;
        }
        if (!entry.ownerRef) {
            entry.cancelled = true;
            continue;
        }
        if (IsDue(entry)) {
            Resume(entry);
        }
    }
    updating = false;
    Reap();
    RunCalls();
    RunDestroys();
}

void RoutineScheduler::Reap() {
    std::erase_if(routines, [](const std::unique_ptr<RoutineEntry>& entry) {
        // A coroutine may be destroyed only while suspended, so one that stops its own component
        // stays listed until a sweep after it has suspended.
        if (entry->running || !(entry->cancelled || entry->handle.done())) {
            return false;
        }
        entry->handle.destroy();
        return true;
    });
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& entry : routines) {
        if (entry->owner == &owner) {
            entry->cancelled = true;
        }
    }
    if (!updating) {
        Reap();
    }
}

std::size_t RoutineScheduler::RoutineCount(const Component& owner) const {
    return static_cast<std::size_t>(std::count_if(routines.begin(), routines.end(), [&](const auto& entry) {
        return entry->owner == &owner && !entry->cancelled && !entry->handle.done();
    }));
}

std::size_t RoutineScheduler::RoutineCount() const {
    return static_cast<std::size_t>(std::count_if(routines.begin(), routines.end(), [](const auto& entry) {
        return !entry->cancelled && !entry->handle.done();
    }));
}

void RoutineScheduler::Invoke(Component& owner, std::string_view operation, float delay, float period) {
    if (!owner.Type() || !owner.Type()->FindOperation(operation)) {
        scene.ReportFailure(&owner, "delayed call", "no operation \"" + std::string(operation) + "\"");
        return;
    }
    calls.push_back(CallEntry{&owner, Ref<Component>(owner), std::string(operation),
                              static_cast<float>(Now()) + (delay < 0 ? 0.0f : delay), period});
}

void RoutineScheduler::CancelInvoke(const Component& owner, std::string_view operation) {
    for (auto& call : calls) {
        if (call.owner == &owner && (operation.empty() || call.operation == operation)) {
            // Marked, not erased, because an operation may cancel calls while RunCalls is indexing
            // the vector.
            call.cancelled = true;
        }
    }
}

bool RoutineScheduler::IsInvoking(const Component& owner, std::string_view operation) const {
    return std::any_of(calls.begin(), calls.end(), [&](const CallEntry& call) {
        return !call.cancelled && call.owner == &owner && (operation.empty() || call.operation == operation);
    });
}

std::size_t RoutineScheduler::PendingCallCount() const {
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(), [](const CallEntry& call) { return !call.cancelled; }));
}

void RoutineScheduler::RunCalls() {
    const float now = static_cast<float>(Now());
    const std::size_t count = calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls[i].cancelled || now < static_cast<float>(calls[i].dueAt)) {
            continue;
        }
        Component* owner = calls[i].ownerRef.Get();
        if (!owner) {
            calls[i].cancelled = true;
            continue;
        }
        // Copied because the operation may queue further calls, and the growing vector can move
        // its entries.
        const std::string operation = calls[i].operation;
        // Repeating calls move on before the call, so a call that cancels itself stays cancelled.
        if (calls[i].period < 0) {
            calls[i].cancelled = true;
        } else {
            const float period = calls[i].period > 0 ? calls[i].period : 1e-6f;
            // One period on, but always later than now, so a call runs at most once per Update and
            // missed turns are dropped: due at 1.0 with period 0.5 and now at 2.25, it moves to
            // just above 2.25, not to 1.5.
            calls[i].dueAt =
                std::max(static_cast<float>(calls[i].dueAt) + period, std::nextafter(now, 1e30f));
        }
        if (const OperationInfo* op = owner->Type()->FindOperation(operation)) {
            scene.Guard(owner, operation, [&] { op->invoke(*owner, OperationArg{}); });
        }
    }
    std::erase_if(calls, [](const CallEntry& call) { return call.cancelled; });
}

void RoutineScheduler::DestroyLater(SceneObject& target, float delay) {
    destroys.push_back(DestroyEntry{Ref<SceneObject>(target), static_cast<float>(Now()) + delay});
}

void RoutineScheduler::RunDestroys() {
    const float now = static_cast<float>(Now());
    std::vector<Ref<SceneObject>> due;
    std::erase_if(destroys, [&](const DestroyEntry& entry) {
        if (now < static_cast<float>(entry.dueAt)) {
            // Not due yet: the entry stays unless its target is already gone.
            return !entry.target;
        }
        due.push_back(entry.target);
        return true;
    });
    for (auto& target : due) {
        // Asked again here, since destroying an earlier target may have taken this one with it.
        if (SceneObject* object = target.Get()) {
            scene.Destroy(*object);
        }
    }
}

// Entries are matched by raw address, so one left behind could be taken for a new component at the
// same address. During Update the routines are only marked, which is enough for Update and
// RoutineCount to pass over them.
void RoutineScheduler::ForgetOwner(const Component& owner) {
    StopAll(owner);
    std::erase_if(calls, [&](const CallEntry& call) { return call.owner == &owner; });
}

} // namespace platform
