#pragma once
// A clip: keyframed tracks over properties, plus events at times.
#include "platform/anim/AnimatedProperty.hpp"

#include <string>
#include <variant>
#include <vector>

namespace platform {

// How a float track moves from a key to the next one. Bool and sprite tracks always step.
enum class Ease {
    Linear,
    Step,   // holds the key's value until the next key
    Smooth, // ease in and out (smoothstep)
};

struct AnimationKey {
    float t = 0;
    float number = 0;   // float tracks
    bool flag = false;  // bool tracks
    std::string sprite; // sprite tracks
    Ease ease = Ease::Linear;
};

struct AnimationTrack {
    std::size_t property = 0; // slot in the controller's property table
    AnimatedValueType type = AnimatedValueType::Float;
    std::vector<AnimationKey> keys; // in time order, at least one
};

using AnimationEventArg = std::variant<std::monostate, int, float, std::string>;

struct AnimationEvent {
    float t = 0;
    std::string name; // the operation called on the animated object's components
    AnimationEventArg arg;
};

struct AnimationClip {
    std::string name;
    float length = 1; // seconds, above zero
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; // in time order; equal times keep file order
};

// Value of a float track at clip time `t`. Before the first key it is the first key's value; from the
// last key on it is exactly the last key's value, so a clip that ends on 0.9 holds 0.9f.
float SampleFloat(const std::vector<AnimationKey>& keys, float t);

// Index of the key a stepped track shows at clip time `t`: the last key at or before `t`, or the
// first key before it.
std::size_t SampleStep(const std::vector<AnimationKey>& keys, float t);

// Clip time for a state that has played `stateTime` seconds: wrapped for a looping clip,
// held at the end for one that does not loop.
float ClipTime(double stateTime, float length, bool loop);

} // namespace platform
