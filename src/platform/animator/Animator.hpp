#pragma once
// Plays an animation controller on its object: parameters written by game code pick the state, the
// state's clip keys properties of the object and of its children, and clip events call operations on
// the object's components. Scene data:
//
//   {"type": "Animator", "controller": "hero", "speed": 1, "enabled": true}
//
// Animators advance once per frame in the engine's animation phase (after routines, before late
// ticks) by the scaled frame delta times `speed`, so they are frozen at time scale 0 and keyed values
// overwrite what code wrote to the same properties earlier in the frame. Clip events call the named
// operation on every component of this object that registers it (enabled or not; children never),
// each call guarded on its own.
//
// Inactive objects (decided policy): parameter writes made while the animator's object is inactive
// in the hierarchy are dropped, and when the object becomes active again the animator starts over
// from the default state with default parameters. Content activates an object before firing its
// triggers. A disabled animator on an active object keeps its parameters and simply does not advance.
#include "platform/anim/AnimatorRuntime.hpp"
#include "platform/animator/AnimatorControllerAsset.hpp"
#include "platform/core/Component.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class AnimatorBinding;

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    AnimatorControllerAsset controller; // set per scene object
    float speed = 1;                    // multiplies the frame delta; negative counts as 0

    // Parameter writes by name. Unknown names and writes of the wrong kind are ignored and logged once.
    void SetBool(std::string_view name, bool value);
    void SetInt(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Unknown names read as false or 0; an animator without a controller reads everything as unset.
    bool GetBool(std::string_view name) const;
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    bool HasController() const { return runtime != nullptr; }
    // Replaces the controller; the new one starts from its default state on the next update.
    void SetController(AnimatorControllerAsset asset);

    // The playing state (before the first update, the default state it will enter); "" without a controller.
    std::string CurrentStateName() const;
    float NormalizedTime() const;
    // The playing state's clip does not loop and has played to its end.
    bool CurrentClipEnded() const;

    // One animation update; the engine's animation phase calls it for every active, enabled animator.
    void Advance(float deltaTime);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool AcceptsWrites();
    void Build();

    std::unique_ptr<AnimatorRuntime> runtime;
    std::unique_ptr<AnimatorBinding> binding;
    std::optional<AnimatorControllerAsset> pendingController; // set during an update, applied after it
    bool built = false;
    bool resetOnEnable = false;
    bool advancing = false;
    bool missingReported = false;
};

} // namespace platform
