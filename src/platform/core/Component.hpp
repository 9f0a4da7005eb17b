#pragma once
// Base of every behaviour attached to a scene object. The engine calls the hooks below in the
// frame order documented in Scene.hpp; a hook that uses an empty reference is stopped there,
// logged with the object's path, and the game carries on.
#include "platform/base/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class SceneObject;
class Scene;
class RunContext;
class TypeInfo;
class Collider;
class RigidBody;
struct Collision;
class GameClock;
class InputState;
class Random;
class Log;
struct Template;

class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Object() const { return *owner; }
    Scene& GetScene() const;
    RunContext& Context() const;
    const TypeInfo* Type() const { return type; }
    std::string TypeName() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Lifecycle hooks.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnFirstTick() {}
    virtual void OnPhysicsTick() {}
    virtual void OnFrameTick() {}
    virtual void OnLateTick() {}
    virtual void OnDestroyed() {}

    // Contacts reach every component of the collider's object and of its body's object, enabled or
    // not, while that object is active.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*hit*/) {}
    virtual void OnCollisionStay(const Collision& /*hit*/) {}
    virtual void OnCollisionExit(const Collision& /*hit*/) {}

    // Engine components that live in a simulation (colliders, bodies, sounds) leave it here, at the
    // destroy call, although the object itself stays until the end of the frame.
    virtual void OnDestroyRequested() {}

    // Services of the run.
    const GameClock& Time() const;
    InputState& Input() const;
    Random& Rand() const;
    Log& Logger() const;

    // Timed routines, owned by this component.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    // Delayed calls of a registered operation of this component, by name. Several calls of the same
    // name may be pending; only destroying the object cancels them (or CancelInvoke).
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float period);
    void CancelInvoke(std::string_view operation = {});
    bool IsInvoking(std::string_view operation) const;

    // Instances a template at a world position and rotation (created and enabled run before this
    // returns); an empty template raises MissingReference like any empty reference.
    SceneObject& Instantiate(const std::shared_ptr<const Template>& tpl, Vec3 position, Quat rotation,
                             SceneObject* parent = nullptr) const;
    // Destroys at the end of the frame, or after `delay` seconds of game time.
    void Destroy(SceneObject& object, float delay = 0) const;

    // Lookups on this component's object.
    template <typename T> Ref<T> GetComponent() const;
    template <typename T> Ref<T> GetComponentInParent() const;
    template <typename T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;

private:
    friend class SceneObject;
    friend class Scene;
    friend class ComponentIndex;

    SceneObject* owner = nullptr;
    const TypeInfo* type = nullptr;
    bool enabled = true;
    bool created = false;
    bool firstTickDone = false;
    bool firstTickQueued = false;
    bool dying = false;
    int priority = 0;
    long long sequence = 0;
};

} // namespace platform

// Lookup templates are defined at the end of SceneObject.hpp.
#include "platform/core/SceneObject.hpp"
