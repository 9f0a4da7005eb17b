#pragma once
// The playing side of a controller, one per animated object: parameter values, the current state
// and its time. Knows nothing of scene objects; everything it produces goes to an AnimationSink.
//
// Update(dt, sink), in this order:
//  1. The first update after construction or Reset() enters the default state and takes no
//     transition. Later updates evaluate transitions: any-state ones first, then the playing state's
//     own, each in file order. The first whose conditions hold and whose exit time is reached is taken,
//     and the triggers its conditions test are used up. At most one transition per update, so a chain
//     A -> B -> C takes two updates and every state entered gets at least one update of its own.
//  2. A transition never restarts the state that is playing: one that leads into it is skipped.
//     Triggers that only lead into the playing state (some transition into it tests them, none that
//     could leave it does) are used up on every update, so a trigger fired on every tick neither
//     restarts the state nor waits to pull the object back after it has left. Other triggers stay
//     set until a taken transition uses them, or ResetTrigger.
//  3. Entering a state calls sink.StateEntered and starts its time at 0.
//  4. Time advances by dt x state speed; sink.StateUpdate is called.
//  5. Every track of the clip is sampled at the new time and pushed to the sink. A clip that does not
//     loop holds its last key values exactly once it has ended.
//  6. Events passed during this update fire in time order: all of them in a long update, on every
//     loop of a looping clip (several loops in one update fire several times), and an event at time 0
//     fires in the update that enters the state.
//
// Exit time is in normalised time (state time / clip length, growing past 1 as a clip loops or
// holds). It is reached once normalised time is at or past it; on a looping state an exit time below
// 1 is instead reached in each loop at that point, during the update that follows passing it; 0 is
// always reached. Transitions are evaluated before time advances, so a state that reaches its exit
// time in one update leaves in the next, and events it had not passed by then never fire. States leave
// no values behind on exit: a property keyed by the old clip and not by the new one keeps its last
// sampled value. A negative or non-finite dt counts as 0. Parameters written from sink calls during an
// update are seen by the next update.
//
// Parameter writes by an unknown name, or of the wrong kind, are ignored and reported once per name
// through the warning callback. Reset() returns to the default state with default parameters; the
// binding calls it when the object is activated again (writes while inactive are the binding's to drop).
#include "platform/anim/AnimationSink.hpp"
#include "platform/anim/AnimatorController.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AnimatorRuntime {
public:
    using WarningHandler = std::function<void(std::string_view message)>;

    // Throws std::invalid_argument for a missing controller or one without states.
    explicit AnimatorRuntime(std::shared_ptr<const AnimatorController> controller,
                             WarningHandler onWarning = {});

    void SetBool(std::string_view name, bool value);
    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Unknown names read as false or 0 (reported like writes).
    bool GetBool(std::string_view name) const;
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Not re-entrant: an update started from a sink call during an update is ignored.
    void Update(float dt, AnimationSink& sink);
    // Back to the default state (entered on the next update) and default parameter values.
    void Reset();

    // The playing state; before the first update, the default state that update will enter.
    const AnimatorState& CurrentState() const;
    float NormalizedTime() const;
    const AnimatorController& Controller() const { return *controller; }

private:
    struct Value {
        bool flag = false; // bool value, or trigger set
        int integer = 0;
        float number = 0;
    };

    std::optional<std::size_t> Lookup(std::string_view name, ParameterType type) const;
    void Warn(std::string_view name, std::string_view message) const;
    bool Holds(const AnimatorCondition& condition) const;
    bool ExitTimeReached(const AnimatorTransition& transition) const;
    bool CanTake(const AnimatorTransition& transition) const;
    std::optional<std::size_t> EvaluateTransitions();
    void Enter(std::size_t state, AnimationSink& sink);
    void SampleTracks(AnimationSink& sink) const;
    void FireEvents(double from, bool includeFrom, AnimationSink& sink);
    double Normalized(double stateTime) const;

    std::shared_ptr<const AnimatorController> controller;
    WarningHandler onWarning;
    mutable std::set<std::string, std::less<>> reported;

    std::vector<Value> values;
    std::size_t state = 0;
    bool started = false;
    double time = 0;              // seconds in the current state
    double previousTime = 0;      // time before the last advance
    std::uint64_t generation = 0; // bumped by Reset, so an update notices a reset made by its sink
    bool updating = false;
};

} // namespace platform
