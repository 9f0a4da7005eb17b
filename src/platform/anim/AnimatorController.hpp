#pragma once
// A controller graph: parameters, states playing clips, transitions between them. Loaded once and
// shared, read-only, by every animated object that uses it.
#include "platform/anim/AnimatedProperty.hpp"
#include "platform/anim/AnimationClip.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name; // case-sensitive, per controller
    ParameterType type = ParameterType::Bool;
    bool defaultBool = false; // bool (triggers always start unset)
    int defaultInt = 0;
    float defaultFloat = 0;
};

enum class ConditionOp { If, IfNot, Greater, Less, Equals, NotEquals };

struct AnimatorCondition {
    std::size_t parameter = 0;
    ConditionOp op = ConditionOp::If;
    float floatValue = 0; // float parameters
    int intValue = 0;     // int parameters
};

struct AnimatorTransition {
    std::optional<std::size_t> from; // empty for an any-state transition
    std::size_t to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1; // normalised time of the state being left
    float duration = 0; // read for completeness; states switch at once, without blending
};

struct AnimatorState {
    std::size_t index = 0;
    std::string name;
    std::optional<std::size_t> clip; // a state without a clip animates nothing
    float speed = 1;
    bool loop = false;               // the clip's own loop flag unless the state overrides it
    std::vector<std::string> relays; // state relay type names, created per animated object

    // Transitions out of this state, file order.
    std::vector<std::size_t> transitions;
    // Triggers used up whenever this state plays: some transition into this state tests them, and
    // none that could leave it does.
    std::vector<std::size_t> absorbedTriggers;
};

struct AnimatorController {
    std::string file; // where it was loaded from, for messages
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::size_t defaultState = 0;
    std::vector<AnimatorTransition> anyStateTransitions;
    std::vector<AnimatorTransition> transitions;
    // Every distinct (target, property) the clips animate; tracks refer to these by slot.
    std::vector<AnimatedProperty> properties;

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<std::size_t> FindState(std::string_view name) const;
    std::optional<std::size_t> FindClip(std::string_view name) const;

    // Seconds of one pass of the state's clip; a state without a clip times as a one-second clip.
    float StateLength(const AnimatorState& state) const;

    // Fills the per-state transition lists and absorbed triggers from the transitions.
    void BuildStateTables();
};

} // namespace platform
