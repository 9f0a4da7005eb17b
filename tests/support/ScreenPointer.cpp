/*
 * Turns an object's name into its screen rectangle and presses its centre with a pointer. The
 * layout is built anew on each call, from the current scene, output size and main camera, so the
 * harness needs a render module.
 */
#include "support/ScreenPointer.hpp"

#include "platform/render/Camera.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/ui/UiLayout.hpp"

#include <stdexcept>
#include <string>

namespace platform::testing {

ScreenBox BoxOf(Harness& game, std::string_view object) {
    Scene& scene = game.GetScene();
    const UiLayout layout = BuildUiLayout(scene, RenderModule::Of(game.Context())->Device().OutputSize(),
                                          Camera::Main(scene).Get());
    const auto rect = layout.ScreenRectOf(game.Object(object));
    if (!rect) {
        throw std::runtime_error("not laid out: " + std::string(object));
    }
    return ScreenBox{rect->min, rect->max};
}

void ClickObject(Harness& game, std::string_view object, int pointerId) {
    // Taken once, so the release lands on the same point even if the first frame moves or hides
    // the object.
    const Vec2 at = BoxOf(game, object).Centre();
    game.input.PointerDown(pointerId, at);
    game.Frame();
    game.input.PointerUp(pointerId, at);
    game.Frame();
}

} // namespace platform::testing
