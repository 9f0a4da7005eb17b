/*
 * Plays a controller graph for one object: named writes fill values, and Update picks a transition
 * from them, advances the state's time and pushes samples and events to the sink. The graph is
 * shared and only read; what changes lives here. Sink calls may come back into the runtime, so
 * Update compares generation after them and stops once a Reset has replaced the state it was
 * working on.
 */
#include "platform/anim/AnimatorRuntime.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

std::string_view TypeName(ParameterType type) {
    switch (type) {
    case ParameterType::Bool:
        return "bool";
    case ParameterType::Int:
        return "int";
    case ParameterType::Float:
        return "float";
    case ParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

// A broken delta must not spin for ever on a short looping clip; no real frame passes this many loops.
constexpr double kMaxLoopsPerUpdate = 10000;

} // namespace

// The parameters have the members' names and are already moved from in the body, so the check must
// go through this->; a bare controller there would name the emptied pointer.
AnimatorRuntime::AnimatorRuntime(std::shared_ptr<const AnimatorController> controller,
                                 WarningHandler onWarning)
    : controller(std::move(controller)), onWarning(std::move(onWarning)) {
    // A loaded controller always has a state; anything else is a programming error, caught at once.
    if (!this->controller || this->controller->states.empty() ||
        this->controller->defaultState >= this->controller->states.size()) {
        throw std::invalid_argument("AnimatorRuntime needs a controller with a default state");
    }
    Reset();
}

// Leaves started false, so the default state gets its StateEntered from the next Update, which has
// a sink for it. updating isn't touched: a Reset made from a sink call must not open the way to a
// nested Update.
void AnimatorRuntime::Reset() {
    values.assign(controller->parameters.size(), Value{});
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& parameter = controller->parameters[i];
        values[i].flag = parameter.type == ParameterType::Bool && parameter.defaultBool;
        values[i].integer = parameter.defaultInt;
        values[i].number = parameter.defaultFloat;
    }
    state = controller->defaultState;
    started = false;
    time = 0;
    previousTime = 0;
    ++generation;
}

// The name goes into reported before the handler runs, so a handler that reads the same name again
// doesn't recurse. An unknown name and a wrong kind share one entry, and without a handler nothing
// is recorded.
void AnimatorRuntime::Warn(std::string_view name, std::string_view message) const {
    if (!onWarning || reported.contains(name)) {
        return;
    }
    reported.emplace(name);
    onWarning(controller->file + ": " + std::string(message));
}

std::optional<std::size_t> AnimatorRuntime::Lookup(std::string_view name, ParameterType type) const {
    const auto index = controller->FindParameter(name);
    if (!index) {
        Warn(name, "no animator parameter \"" + std::string(name) + "\"; ignored");
        return std::nullopt;
    }
    const auto actual = controller->parameters[*index].type;
    if (actual != type) {
        Warn(name, "animator parameter \"" + std::string(name) + "\" is a " + std::string(TypeName(actual)) +
                       ", used as a " + std::string(TypeName(type)) + "; ignored");
        return std::nullopt;
    }
    return index;
}

void AnimatorRuntime::SetBool(std::string_view name, bool value) {
    if (const auto i = Lookup(name, ParameterType::Bool)) {
        values[*i].flag = value;
    }
}

void AnimatorRuntime::SetInt(std::string_view name, int value) {
    if (const auto i = Lookup(name, ParameterType::Int)) {
        values[*i].integer = value;
    }
}

void AnimatorRuntime::SetFloat(std::string_view name, float value) {
    if (const auto i = Lookup(name, ParameterType::Float)) {
        values[*i].number = value;
    }
}

void AnimatorRuntime::SetTrigger(std::string_view name) {
    if (const auto i = Lookup(name, ParameterType::Trigger)) {
        values[*i].flag = true;
    }
}

void AnimatorRuntime::ResetTrigger(std::string_view name) {
    if (const auto i = Lookup(name, ParameterType::Trigger)) {
        values[*i].flag = false;
    }
}

bool AnimatorRuntime::GetBool(std::string_view name) const {
    const auto i = Lookup(name, ParameterType::Bool);
    return i && values[*i].flag;
}

int AnimatorRuntime::GetInt(std::string_view name) const {
    const auto i = Lookup(name, ParameterType::Int);
    return i ? values[*i].integer : 0;
}

float AnimatorRuntime::GetFloat(std::string_view name) const {
    const auto i = Lookup(name, ParameterType::Float);
    return i ? values[*i].number : 0.0f;
}

bool AnimatorRuntime::IsTriggerSet(std::string_view name) const {
    const auto i = Lookup(name, ParameterType::Trigger);
    return i && values[*i].flag;
}

bool AnimatorRuntime::HasParameter(std::string_view name) const {
    return controller->FindParameter(name).has_value();
}

const AnimatorState& AnimatorRuntime::CurrentState() const {
    return controller->states[state];
}

double AnimatorRuntime::Normalized(double stateTime) const {
    return stateTime / controller->StateLength(controller->states[state]);
}

float AnimatorRuntime::NormalizedTime() const {
    return static_cast<float>(Normalized(time));
}

bool AnimatorRuntime::Holds(const AnimatorCondition& condition) const {
    const auto& value = values[condition.parameter];
    const bool isInt = controller->parameters[condition.parameter].type == ParameterType::Int;
    switch (condition.op) {
    case ConditionOp::If:
        return value.flag;
    case ConditionOp::IfNot:
        return !value.flag;
    case ConditionOp::Greater:
        return isInt ? value.integer > condition.intValue : value.number > condition.floatValue;
    case ConditionOp::Less:
        return isInt ? value.integer < condition.intValue : value.number < condition.floatValue;
    case ConditionOp::Equals:
        return isInt ? value.integer == condition.intValue : value.number == condition.floatValue;
    case ConditionOp::NotEquals:
        return isInt ? value.integer != condition.intValue : value.number != condition.floatValue;
    }
    return false;
}

bool AnimatorRuntime::ExitTimeReached(const AnimatorTransition& transition) const {
    if (!transition.hasExitTime || transition.exitTime <= 0) {
        return true;
    }
    const double exitTime = transition.exitTime;
    const double now = Normalized(time);
    if (controller->states[state].loop && exitTime < 1) {
        // Once per loop: the first exit point after where the last advance started must have been passed.
        const double before = Normalized(previousTime);
        // Counts the exit points at or before the previous time. With exitTime 0.25 and before
        // 1.5, floor(1.25) + 1 = 2, so the next point is 2.25 and now must reach it. A before of
        // exactly 0.25 gives 1 and moves the next point to 1.25, as the earlier evaluation has
        // already seen 0.25.
        const double loopsBefore = std::max(0.0, std::floor(before - exitTime) + 1.0);
        return exitTime + loopsBefore <= now;
    }
    return now >= exitTime;
}

bool AnimatorRuntime::CanTake(const AnimatorTransition& transition) const {
    return transition.to != state && ExitTimeReached(transition) &&
           std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [&](const AnimatorCondition& c) { return Holds(c); });
}

std::optional<std::size_t> AnimatorRuntime::EvaluateTransitions() {
    const AnimatorTransition* taken = nullptr;
    for (const auto& transition : controller->anyStateTransitions) {
        if (CanTake(transition)) {
            taken = &transition;
            break;
        }
    }
    if (!taken) {
        for (const auto index : controller->states[state].transitions) {
            if (CanTake(controller->transitions[index])) {
                taken = &controller->transitions[index];
                break;
            }
        }
    }
    // Absorbed triggers are tested by no transition that could leave this state, so clearing them
    // can't change the choice above. It happens even when another transition is taken, so the
    // trigger isn't still set in the next state.
    for (const auto trigger : controller->states[state].absorbedTriggers) {
        values[trigger].flag = false;
    }
    if (!taken) {
        return std::nullopt;
    }
    for (const auto& condition : taken->conditions) {
        if (controller->parameters[condition.parameter].type == ParameterType::Trigger) {
            values[condition.parameter].flag = false;
        }
    }
    return taken->to;
}

// State and times are set before the call, so the sink sees the new state through CurrentState and
// a Reset made from StateEntered isn't overwritten.
void AnimatorRuntime::Enter(std::size_t next, AnimationSink& sink) {
    state = next;
    time = 0;
    previousTime = 0;
    sink.StateEntered(controller->states[state]);
}

void AnimatorRuntime::Update(float dt, AnimationSink& sink) {
    if (updating) {
        return;
    }
    updating = true;
    // Clears updating on every way out, including an exception thrown by the sink; otherwise all
    // later updates would be ignored.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{updating};

    // The negated test also catches NaN, for which dt > 0 is false; isfinite is left to catch
    // positive infinity. With dt 0 the update still evaluates transitions and samples tracks.
    if (!(dt > 0) || !std::isfinite(dt)) {
        dt = 0;
    }
    const auto startGeneration = generation;
    bool entered = false;
    if (!started) {
        // Set before Enter because a Reset from StateEntered clears it; setting it afterwards
        // would undo that, and the default state would then play without its entry call.
        started = true;
        Enter(state, sink);
        entered = true;
    } else if (const auto next = EvaluateTransitions()) {
        Enter(*next, sink);
        entered = true;
    }
    if (generation != startGeneration) {
        return;
    }

    const auto& playing = controller->states[state];
    const double from = time;
    previousTime = time;
    time += static_cast<double>(dt) * playing.speed;
    sink.StateUpdate(playing);
    if (generation != startGeneration) {
        return;
    }
    SampleTracks(sink);
    if (generation != startGeneration) {
        return;
    }
    FireEvents(from, entered, sink);
}

// The clip and t are fixed before the loop, so if a sink call resets the runtime, the remaining
// tracks still get values of the old state; Update notices only afterwards.
void AnimatorRuntime::SampleTracks(AnimationSink& sink) const {
    const auto& playing = controller->states[state];
    if (!playing.clip) {
        return;
    }
    const auto& clip = controller->clips[*playing.clip];
    const float t = ClipTime(time, clip.length, playing.loop);
    for (const auto& track : clip.tracks) {
        const auto& property = controller->properties[track.property];
        switch (track.type) {
        case AnimatedValueType::Float:
            sink.SetFloat(property, SampleFloat(track.keys, t));
            break;
        case AnimatedValueType::Bool:
            sink.SetBool(property, track.keys[SampleStep(track.keys, t)].flag);
            break;
        case AnimatedValueType::Sprite:
            sink.SetSprite(property, track.keys[SampleStep(track.keys, t)].sprite);
            break;
        }
    }
}

// Fires events with from < time <= to; includeFrom closes the lower end for the update that enters
// a state, where from is 0. An event at 0 thus fires even with dt 0, and the next update, which
// then starts at the same time, doesn't fire it again.
void AnimatorRuntime::FireEvents(double from, bool includeFrom, AnimationSink& sink) {
    const auto& playing = controller->states[state];
    if (!playing.clip) {
        return;
    }
    const auto& clip = controller->clips[*playing.clip];
    if (clip.events.empty()) {
        return;
    }
    const auto startGeneration = generation;
    const double to = time;
    const double length = clip.length;
    // A clip that does not loop is a single pass; a looping one repeats its events every length.
    double firstLoop = 0;
    double lastLoop = 0;
    if (playing.loop) {
        // State time keeps growing over the loops, so dividing by length gives the loop number.
        // With length 2, from 1.5 and to 4.5, loops 0 to 2 are visited: an event at 1 fires once,
        // at 3, and one at 0 fires at 2 and 4.
        firstLoop = std::floor(from / length);
        lastLoop = std::floor(to / length);
        // When an advance spans more loops than the limit, the oldest are dropped and the latest
        // still fire.
        firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerUpdate);
    }
    for (double loop = firstLoop; loop <= lastLoop; loop += 1) {
        // Within a loop the firing order is that of clip.events, so time order depends on that
        // list being sorted by t.
        for (const auto& event : clip.events) {
            const double at = loop * length + event.t;
            const bool afterFrom = includeFrom ? at >= from : at > from;
            if (!afterFrom || at > to) {
                continue;
            }
            sink.Event(event);
            if (generation != startGeneration) {
                return;
            }
        }
    }
}

} // namespace platform
