/*
 * Looks up entries of a loaded controller graph by name and derives the per-state tables that the
 * runtime reads when it evaluates transitions. BuildStateTables needs parameters, states and
 * transitions complete, and has to run again after they change, because its tables hold positions
 * in those vectors.
 */
#include "platform/anim/AnimatorController.hpp"

#include <algorithm>

namespace platform {

namespace {

template <typename T>
std::optional<std::size_t> FindByName(const std::vector<T>& items, std::string_view name) {
    // The first match wins, so a later duplicate of a name can't be reached this way.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

bool Tests(const AnimatorTransition& transition, std::size_t trigger) {
    return std::any_of(
        transition.conditions.begin(), transition.conditions.end(),
        [&](const AnimatorCondition& c) { return c.parameter == trigger && c.op == ConditionOp::If; });
}

} // namespace

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    return FindByName(parameters, name);
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    return FindByName(states, name);
}

std::optional<std::size_t> AnimatorController::FindClip(std::string_view name) const {
    return FindByName(clips, name);
}

float AnimatorController::StateLength(const AnimatorState& state) const {
    return state.clip ? clips[*state.clip].length : 1.0f;
}

void AnimatorController::BuildStateTables() {
    for (auto& state : states) {
        // Cleared first so that a second run doesn't list entries twice.
        state.transitions.clear();
        state.absorbedTriggers.clear();
    }
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        if (transitions[i].from) {
            states[*transitions[i].from].transitions.push_back(i);
        }
    }
    for (std::size_t p = 0; p < parameters.size(); ++p) {
        if (parameters[p].type != ParameterType::Trigger) {
            continue;
        }
        for (auto& state : states) {
            bool leadsIn = false;
            bool leadsOut = false;
            const auto visit = [&](const AnimatorTransition& t) {
                if (!Tests(t, p)) {
                    return;
                }
                // state.index must equal the state's position in states, since to and from are
                // positions. For an any-state transition to Hit that tests p, Hit gets leadsIn and
                // absorbs p, while Idle gets leadsOut and doesn't; a Hit to Idle transition
                // testing p would stop Hit from absorbing it.
                if (t.to == state.index) {
                    leadsIn = true;
                } else if (!t.from || *t.from == state.index) {
                    leadsOut = true;
                }
            };
            std::for_each(anyStateTransitions.begin(), anyStateTransitions.end(), visit);
            std::for_each(transitions.begin(), transitions.end(), visit);
            if (leadsIn && !leadsOut) {
                state.absorbedTriggers.push_back(p);
            }
        }
    }
}

} // namespace platform
