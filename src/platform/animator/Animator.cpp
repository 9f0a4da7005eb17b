/*
 * Connects a component's life cycle and game code to a runtime, which picks states and plays
 * clips, and a binding, which applies the results to the scene. Build creates both from the
 * controller, either when the component is created or at the first accepted parameter write,
 * whichever comes first. Advance then runs the runtime against the binding. Replacing the
 * controller rebuilds both, so a request made during an update is held back until that update is
 * over.
 */
#include "platform/animator/Animator.hpp"

#include "platform/animator/AnimatorBinding.hpp"
#include "platform/animator/AnimatorSystem.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"

#include <algorithm>

namespace platform {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnCreated() {
    AnimatorSystem::Of(GetScene()).Add(*this);
    if (!built) {
        Build();
    }
}

void Animator::OnEnabled() {
    // The restart is put off from deactivation to this point, and an animator that was merely
    // disabled on an active object keeps its state because the flag was not set.
    if (resetOnEnable && runtime) {
        runtime->Reset();
    }
    resetOnEnable = false;
}

void Animator::OnDisabled() {
    // Disabled because the object went inactive: it starts over when the object comes back.
    if (!Object().ActiveInHierarchy()) {
        resetOnEnable = true;
    }
}

void Animator::Build() {
    // Set before anything else and even when there is no controller, so that OnCreated and later
    // writes do not start another build.
    built = true;
    binding.reset();
    runtime.reset();
    if (!controller) {
        return;
    }
    runtime = std::make_unique<AnimatorRuntime>(controller.controller, [this](std::string_view message) {
        const std::string text = "animator on " + Object().Path() + ": " + std::string(message);
        Logger().WarningOnce(text, text);
    });
    binding = std::make_unique<AnimatorBinding>(*this, *controller.controller);
}

void Animator::SetController(AnimatorControllerAsset asset) {
    // During an update the runtime is running and calling into the binding; a rebuild now would
    // destroy both under it. If several requests arrive in one update, the last one wins.
    if (advancing) {
        pendingController = std::move(asset);
        return;
    }
    controller = std::move(asset);
    Build();
}

// Gate for all parameter writes. Inactivity is tested first, so a dropped write does not trigger a
// build either.
bool Animator::AcceptsWrites() {
    if (!Object().ActiveInHierarchy()) {
        return false;
    }
    // A write from a component created before this one builds the runtime early.
    if (!built) {
        Build();
    }
    return runtime != nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (AcceptsWrites()) {
        runtime->SetBool(name, value);
    }
}

void Animator::SetInt(std::string_view name, int value) {
    if (AcceptsWrites()) {
        runtime->SetInt(name, value);
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (AcceptsWrites()) {
        runtime->SetFloat(name, value);
    }
}

void Animator::SetTrigger(std::string_view name) {
    if (AcceptsWrites()) {
        runtime->SetTrigger(name);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (AcceptsWrites()) {
        runtime->ResetTrigger(name);
    }
}

// Readers do not build the runtime as writers do, so before the first build they answer with the
// same defaults as an animator without a controller.
bool Animator::GetBool(std::string_view name) const {
    return runtime && runtime->GetBool(name);
}

int Animator::GetInt(std::string_view name) const {
    return runtime ? runtime->GetInt(name) : 0;
}

float Animator::GetFloat(std::string_view name) const {
    return runtime ? runtime->GetFloat(name) : 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return runtime && runtime->IsTriggerSet(name);
}

bool Animator::HasParameter(std::string_view name) const {
    return runtime && runtime->HasParameter(name);
}

std::string Animator::CurrentStateName() const {
    return runtime ? runtime->CurrentState().name : std::string();
}

float Animator::NormalizedTime() const {
    return runtime ? runtime->NormalizedTime() : 0.0f;
}

bool Animator::CurrentClipEnded() const {
    if (!runtime) {
        return false;
    }
    // A state without a clip does not count as ended, however long it has been playing.
    const auto& state = runtime->CurrentState();
    return state.clip && !state.loop && runtime->NormalizedTime() >= 1.0f;
}

void Animator::Advance(float deltaTime) {
    if (!runtime) {
        if (!missingReported) {
            missingReported = true;
            Logger().Warning("animator on " + Object().Path() + " has no controller; it animates nothing");
        }
        return;
    }
    advancing = true;
    // Clears the flag on every way out, including an exception from Update; if it stayed set,
    // later controller changes would wait in pendingController.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{advancing};
    // Build makes the binding along with the runtime, so the runtime check above covers both.
    runtime->Update(deltaTime * std::max(speed, 0.0f), *binding);
    if (pendingController) {
        // Must be cleared before SetController, which would otherwise store the asset as pending
        // again instead of building.
        advancing = false;
        auto next = std::move(*pendingController);
        pendingController.reset();
        SetController(std::move(next));
    }
}

} // namespace platform
