#pragma once
// The scene's animators in creation order, advanced together in the engine's animation phase.
#include "platform/core/Ref.hpp"
#include "platform/core/Scene.hpp"

#include <vector>

namespace platform {

class Animator;

class AnimatorSystem final : public SceneSystem {
public:
    // The scene's system, added on first use.
    static AnimatorSystem& Of(Scene& scene);

    void Add(Animator& animator);
    // Advances every active, enabled animator by the frame delta. Animators created during this
    // pass (by an event or a relay) start with the next frame.
    void AdvanceAll(Scene& scene, float deltaTime);
    std::size_t Count() const { return animators.size(); }

private:
    std::vector<Ref<Animator>> animators;
};

} // namespace platform
