/*
 * Advances the scene's animators in the order they were added, passing over inactive ones, and
 * drops dead references once the pass is done.
 */
#include "platform/animator/AnimatorSystem.hpp"

#include "platform/animator/Animator.hpp"

#include <memory>

namespace platform {

AnimatorSystem& AnimatorSystem::Of(Scene& scene) {
    if (auto* system = scene.System<AnimatorSystem>()) {
        return *system;
    }
    return scene.AddSystem(std::make_unique<AnimatorSystem>());
}

void AnimatorSystem::Add(Animator& animator) {
    animators.emplace_back(animator);
}

void AnimatorSystem::AdvanceAll(Scene& scene, float deltaTime) {
    const std::size_t count = animators.size();
    // Indexed because Add may grow the vector during the pass, which would invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators[i].Get();
        if (!animator || !animator->IsActiveAndEnabled()) {
            continue;
        }
        scene.Guard(animator, "animation", [&] { animator->Advance(deltaTime); });
    }
    // Erasing inside the loop would shift the indices still to visit.
    std::erase_if(animators, [](const Ref<Animator>& ref) { return !ref; });
}

} // namespace platform
