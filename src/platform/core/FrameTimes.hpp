#pragma once
// Where a run's time goes, part by part of the frame, for benchmarks and profiling. Off by default:
// a timed part then costs one test. When on, time is charged to the innermost part running, so the
// Box2D step inside the physics step counts as the solver's, not the physics step's; time outside
// every part (between frames) is not charged at all. What is charged during a physics step is also
// counted apart, with the number of steps, for figures per step.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

enum class FramePart : std::uint8_t {
    Engine,        // input, scene loads and purges: what no other part claims
    GameLogic,     // first, physics, frame and late ticks, routines, delayed calls, contact callbacks
    Physics,       // the engine's side of each step: bodies and colliders brought up to date
    PhysicsSolver, // Box2D's own step
    Contacts,      // contacts worked out and handed to the components (their callbacks are game logic)
    Ui,            // layout, pointer and menu events and the calls they make
    Animation,     // animators, their events included
    Cameras,       // the camera director
    Audio,         // sources, listener and mixer levels
    Drawing,       // the frame built and presented (only placed when it is not drawn)
};
inline constexpr std::size_t kFramePartCount = 10;

// A short lower-case name ("game logic", "physics solver", ...).
std::string_view FramePartName(FramePart part);

class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;

    // Turning timing on or off starts the counts again.
    void Enable(bool on);
    bool Enabled() const { return enabled; }
    void Reset();
    Clock::duration Spent(FramePart part) const { return spent[static_cast<std::size_t>(part)]; }
    Clock::duration Total() const;
    // The same, of the physics steps alone, and how many steps ran.
    Clock::duration SpentInSteps(FramePart part) const { return inSteps[static_cast<std::size_t>(part)]; }
    long long Steps() const { return steps; }

    // Used by TimedPart: the part that was running before.
    FramePart Enter(FramePart part);
    void Leave(FramePart previous);
    // Used by TimedStep.
    void BeginStep();
    void EndStep();

private:
    void Charge(Clock::time_point now);

    bool enabled = false;
    bool inStep = false;
    int depth = 0;
    FramePart running = FramePart::Engine;
    Clock::time_point since;
    std::array<Clock::duration, kFramePartCount> spent{};
    std::array<Clock::duration, kFramePartCount> inSteps{};
    long long steps = 0;
};

// Charges the time until it ends to `part`, when timing is on.
class TimedPart {
public:
    TimedPart(FrameTimes& times, FramePart part) : times(times.Enabled() ? &times : nullptr) {
        if (this->times) {
            previous = this->times->Enter(part);
        }
    }
    ~TimedPart() {
        if (times) {
            times->Leave(previous);
        }
    }
    TimedPart(const TimedPart&) = delete;
    TimedPart& operator=(const TimedPart&) = delete;

private:
    FrameTimes* times;
    FramePart previous = FramePart::Engine;
};

// Marks a physics step: what is charged until it ends counts for the step figures too.
class TimedStep {
public:
    explicit TimedStep(FrameTimes& times) : times(times.Enabled() ? &times : nullptr) {
        if (this->times) {
            this->times->BeginStep();
        }
    }
    ~TimedStep() {
        if (times) {
            times->EndStep();
        }
    }
    TimedStep(const TimedStep&) = delete;
    TimedStep& operator=(const TimedStep&) = delete;

private:
    FrameTimes* times;
};

} // namespace platform
