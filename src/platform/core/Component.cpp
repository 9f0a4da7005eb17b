/*
 * Forwards a component's requests to its scene, the scene's scheduler and the run's services. The
 * path starts at the owner pointer, so apart from TypeName, SetEnabled and IsActiveAndEnabled,
 * which cope without one, these methods need the component to be attached. Timed work is
 * registered with the scheduler under this component.
 */
#include "platform/core/Component.hpp"

#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneLoader.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace platform {

[[noreturn]] void ThrowMissingReference(const char* typeName) {
    throw MissingReference(std::string("empty reference to ") + typeName);
}

Component::~Component() = default;

Scene& Component::GetScene() const {
    return owner->GetScene();
}
RunContext& Component::Context() const {
    return owner->GetScene().Context();
}

std::string Component::TypeName() const {
    // Without a registered type this falls back to the dynamic C++ type's name, whose spelling
    // depends on the compiler.
    return type ? type->name : std::string(typeid(*this).name());
}

void Component::SetEnabled(bool value) {
    // Setting the current value again must not notify the scene, which hears only of real changes.
    if (enabled == value) {
        return;
    }
    // Stored before the scene is told, so code run by the notification already sees the new value
    // through Enabled and IsActiveAndEnabled.
    enabled = value;
    if (owner) {
        owner->GetScene().OnEnabledChanged(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner && owner->ActiveInHierarchy();
}

const GameClock& Component::Time() const {
    return Context().clock;
}
InputState& Component::Input() const {
    return Context().Input();
}
Random& Component::Rand() const {
    return Context().random;
}
Log& Component::Logger() const {
    return Context().log;
}

SceneObject& Component::Instantiate(const std::shared_ptr<const Template>& tpl, Vec3 position, Quat rotation,
                                    SceneObject* parent) const {
    if (!tpl) {
        ThrowMissingReference("Template");
    }
    // The namespace is spelled out because the member function of the same name hides the free
    // one.
    return platform::Instantiate(GetScene(), *tpl, position, rotation, parent);
}

void Component::Destroy(SceneObject& object, float delay) const { GetScene().Destroy(object, delay); }

void Component::StartRoutine(Routine routine) {
    // An inactive object's routine is reported and discarded, not kept for later activation. Only
    // the object's activity counts, so a disabled component on an active object can still start
    // one.
    if (!owner->ActiveInHierarchy()) {
        GetScene().ReportFailure(this, "routine", "started on an inactive object");
        return;
    }
    GetScene().Scheduler().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    GetScene().Scheduler().StopAll(*this);
}

void Component::Invoke(std::string_view operation, float delay) {
    GetScene().Scheduler().Invoke(*this, operation, delay, -1.0f);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float period) {
    // A negative period is raised to 0, so the -1 that Invoke passes for a single call can never
    // come from here. A period of -3 repeats with period 0.
    GetScene().Scheduler().Invoke(*this, operation, delay, period < 0 ? 0 : period);
}

void Component::CancelInvoke(std::string_view operation) {
    GetScene().Scheduler().CancelInvoke(*this, operation);
}

bool Component::IsInvoking(std::string_view operation) const {
    return GetScene().Scheduler().IsInvoking(*this, operation);
}

} // namespace platform
