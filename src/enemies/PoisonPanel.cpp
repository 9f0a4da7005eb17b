/*
 * Looks the panel up by its fixed path in the given scene.
 */
#include "enemies/PoisonPanel.hpp"

#include "platform/core/Scene.hpp"

namespace ellor {

platform::Ref<platform::SceneObject> FindPoisonPanel(const platform::Scene& scene) {
    return scene.FindPath(kPoisonPanelPath);
}

} // namespace ellor
