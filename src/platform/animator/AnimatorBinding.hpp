#pragma once
// Applies what an animator runtime produces to scene objects: keyed values to the animator's object
// and its children (targets are child paths, resolved once and again whenever the scene's hierarchy
// changes), events to the operations of the animator's own components, and state entry and update
// calls to the state relays it created on its object.
#include "platform/anim/AnimationSink.hpp"
#include "platform/core/Ref.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Animator;
class Component;
struct FieldInfo;
class SceneObject;
class StateRelay;
class TypeInfo;
struct AnimatorController;

class AnimatorBinding final : public AnimationSink {
public:
    // Creates the controller's state relays as components of the animator's object.
    AnimatorBinding(Animator& animator, const AnimatorController& controller);

    void StateEntered(const AnimatorState& state) override;
    void StateUpdate(const AnimatorState& state) override;
    void SetFloat(const AnimatedProperty& property, float value) override;
    void SetBool(const AnimatedProperty& property, bool value) override;
    void SetSprite(const AnimatedProperty& property, const std::string& frame) override;
    void Event(const AnimationEvent& event) override;

private:
    struct Slot {
        long long version = -1;
        bool hadTarget = false;
        Ref<SceneObject> target;
        bool typeLooked = false;
        const TypeInfo* type = nullptr;   // ComponentEnabled, ComponentField
        const FieldInfo* field = nullptr; // ComponentField, with a float setter
        Ref<Component> component;         // ComponentField
    };

    SceneObject* Target(const AnimatedProperty& property);
    const TypeInfo* SlotType(const AnimatedProperty& property, std::string_view typeName);
    void ApplyColor(SceneObject& target, const AnimatedProperty& property, float value);
    void ApplyField(SceneObject& target, const AnimatedProperty& property, float value);
    void SetEnabledOf(SceneObject& target, const AnimatedProperty& property, const TypeInfo& type,
                      bool value);
    void Warn(const std::string& message) const;

    Animator& animator;
    const AnimatorController& controller;
    std::vector<Slot> slots;
    std::vector<std::vector<Ref<StateRelay>>> relays; // per state index
};

} // namespace platform
