#include "platform/animator/AnimatorModule.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/animator/AnimatorControllerCodec.hpp"
#include "platform/animator/AnimatorSystem.hpp"
#include "platform/animator/AutoDestroy.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"

namespace platform {

void AnimatorModule::Animate(Scene& scene) {
    if (auto* system = scene.System<AnimatorSystem>()) {
        // Outside a physics step this is the frame's scaled delta: 0 while the game is paused.
        system->AdvanceAll(scene, scene.Context().clock.DeltaTime());
    }
}

std::unique_ptr<EngineModule> MakeAnimatorModule() {
    return std::make_unique<AnimatorModule>();
}

void RegisterAnimatorTypes() {
    RegisterType<Animator>("Animator", [](TypeBuilder<Animator>& type) {
        // Triggers by name, so buttons, key bindings and events can fire them.
        type.Field("controller", &Animator::controller)
            .Field("speed", &Animator::speed)
            .Operation("SetTrigger", &Animator::SetTrigger)
            .Operation("ResetTrigger", &Animator::ResetTrigger);
    });
    RegisterType<AutoDestroy>("AutoDestroy", [](TypeBuilder<AutoDestroy>& type) {
        type.Field("seconds", &AutoDestroy::seconds).Field("whenClipEnds", &AutoDestroy::whenClipEnds);
    });
}

} // namespace platform
