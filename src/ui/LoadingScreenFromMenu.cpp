#include "ui/LoadingScreenFromMenu.hpp"

#include "platform/core/Scene.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/MenuFocus.hpp"
#include "platform/ui/Selectable.hpp"

#include <memory>

namespace ellor {

namespace {

// Lives as long as the scene: once set, the scene is on its way to the next one.
struct LoadingScreenOpened final : platform::SceneSystem {
    bool opened = false;
};

} // namespace

bool OpenLoadingScreen(platform::SceneObject& loadingScreen) {
    platform::Scene& scene = loadingScreen.GetScene();
    auto* latch = scene.System<LoadingScreenOpened>();
    if (!latch) {
        latch = &scene.AddSystem(std::make_unique<LoadingScreenOpened>());
    }
    if (latch->opened) {
        return false;
    }
    latch->opened = true;
    loadingScreen.SetActive(true);
    // After showing the screen, so a focus panel on the screen itself lets go too.
    for (const auto& panel : scene.FindAll<platform::MenuFocus>()) {
        if (panel) {
            panel->SetEnabled(false);
        }
    }
    return true;
}

} // namespace ellor
