#pragma once
// The animation folder's part in the engine: registers Animator and AutoDestroy, and advances the
// scene's animators in the animation phase (after routines) by the scaled frame delta.
#include "platform/core/EngineModule.hpp"

#include <memory>

namespace platform {

class AnimatorModule final : public EngineModule {
public:
    void Animate(Scene& scene) override;
};

std::unique_ptr<EngineModule> MakeAnimatorModule();
// Registers the folder's component types; called once from RegisterEngineTypes.
void RegisterAnimatorTypes();

} // namespace platform
