#pragma once
// What an animator runtime drives. The binding to scene objects implements it: it resolves targets,
// writes the values, runs state relays and calls event operations.
#include "platform/anim/AnimatedProperty.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/AnimatorController.hpp"

#include <string>

namespace platform {

class AnimationSink {
public:
    virtual ~AnimationSink() = default;

    // A state began playing; its relays (state.relays) get their entry call.
    virtual void StateEntered(const AnimatorState& state) = 0;
    // Once per runtime update while the state plays, after time advanced.
    virtual void StateUpdate(const AnimatorState& state) = 0;

    // Sampled track values, every update for every track of the playing clip. The binding applies
    // them after the frame ticks, so a keyed property wins over what code wrote earlier in the frame.
    virtual void SetFloat(const AnimatedProperty& property, float value) = 0;
    virtual void SetBool(const AnimatedProperty& property, bool value) = 0;
    virtual void SetSprite(const AnimatedProperty& property, const std::string& frame) = 0;

    // An event whose time was passed; called in time order after the values of that update.
    virtual void Event(const AnimationEvent& event) = 0;
};

} // namespace platform
