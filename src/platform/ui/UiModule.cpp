/*
 * Connects the UI to the engine's frame. Each new scene gets a UiSystem, and the render module is
 * given the UI's drawing functions as soon as it can be found. UiEvents must store the layout
 * first, because pointer routing, navigation and the easing of looks all read it. Drawing does not
 * reuse that layout: AppendUi builds its own.
 */
#include "platform/ui/UiModule.hpp"

#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/input/InputState.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/ui/ScreenNotice.hpp"
#include "platform/ui/TextMetrics.hpp"
#include "platform/ui/UiRenderer.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform {

UiModule::UiModule(RunContext& context) : context(context) {}

void UiModule::Attach() {
    // The render module may be made after this one; by the first scene both exist.
    if (painterAdded) {
        return;
    }
    if (RenderModule* render = RenderModule::Of(context)) {
        // The painter captures this module, so the module must live as long as the painter can be
        // called. The notice is appended after the canvases and so lies over them.
        render->AddPainter(
            [this](Scene& scene, DrawList& list, RenderDevice& device) {
                AppendUi(scene, list, &device);
                DrawScreenNotice(context.Static<ScreenNotice>(), list, TextMetrics(&device),
                                 device.OutputSize());
            },
            [](Scene& scene, RenderDevice& device) { PlaceUi(scene, &device); });
        // Set only once a render module was found, so a failed try is repeated when the next scene
        // is created.
        painterAdded = true;
    }
}

Vec2 UiModule::ScreenSize() const {
    if (RenderModule* render = RenderModule::Of(context)) {
        return render->Device().OutputSize();
    }
    return {1920.0f, 1080.0f};
}

void UiModule::SceneCreated(Scene& scene) {
    Attach();
    scene.AddSystem(std::make_unique<UiSystem>(scene));
}

void UiModule::UiEvents(Scene& scene) {
    UiSystem* ui = scene.System<UiSystem>();
    if (!ui) {
        return;
    }
    const auto camera = Camera::Main(scene);
    ui->SetLayout(BuildUiLayout(scene, ScreenSize(), camera.Get()));
    ui->RoutePointers(context.Input());
    // Runs after the pointers, so a panel opened or closed by a pointer handler already counts for
    // this frame's menu keys.
    ui->Navigate(context.Input());
    ui->UpdateLooks(context.clock.UnscaledDeltaTime());
    context.Static<ScreenNotice>().Advance(context.clock.UnscaledDeltaTime());
}

std::unique_ptr<EngineModule> MakeUiModule(RunContext& context) {
    return std::make_unique<UiModule>(context);
}

} // namespace platform
