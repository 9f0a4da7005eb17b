#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   platform::Routine Fall() {
//       co_await platform::Seconds(0.5f);
//       ...
//   }
//   StartRoutine(Fall());
//
// A routine runs synchronously up to its first wait. Waits resume after the frame ticks: Seconds
// on the first frame whose scaled game time has reached the start time plus the wait, NextFrame on
// the next frame, Until when its condition holds (checked once per frame). A routine ends silently
// when its component's object is destroyed or deactivated (not when the component is disabled).
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

class RoutineScheduler;

struct RoutineWait {
    enum class Kind { None, Seconds, NextFrame, Until };
    Kind kind = Kind::None;
    double resumeAt = 0;      // game time, for Seconds
    long long afterFrame = 0; // frame number, for NextFrame
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        RoutineWait wait;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Never rethrows: the scheduler logs the failure with the owner's path and the game goes on.
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    // Hands the coroutine frame over to the scheduler.
    Handle Take() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    void Release() {
        if (handle) {
            handle.destroy();
            handle = {};
        }
    }

    Handle handle;
};

// Game time of the routine's scheduler, read when a wait starts.
double SchedulerNow(const RoutineScheduler& scheduler);
long long SchedulerFrame(const RoutineScheduler& scheduler);

// Waits the given seconds of scaled game time.
struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait.kind = RoutineWait::Kind::Seconds;
        // Game time is compared in single precision, as the game's own timers are.
        p.wait.resumeAt = static_cast<float>(SchedulerNow(*p.scheduler)) + seconds;
    }
    void await_resume() const noexcept {}
};

// Waits one frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wait.kind = RoutineWait::Kind::NextFrame;
        p.wait.afterFrame = SchedulerFrame(*p.scheduler);
    }
    void await_resume() const noexcept {}
};

// Waits until the condition holds, checked once per frame (first on the next frame).
template <typename Predicate> struct Until {
    Predicate predicate;
    explicit Until(Predicate p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        auto& p = h.promise();
        p.wait.kind = RoutineWait::Kind::Until;
        p.wait.condition = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

} // namespace platform
