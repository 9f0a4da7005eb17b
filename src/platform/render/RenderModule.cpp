/*
 * Drives the drawing of one run: it records body poses after physics steps, directs the cameras in
 * the late phase, then draws the frame or only places it. Camera directing, placing and drawing
 * each build an Interpolator over the scene's BodyTracker, which is the state they share. A drawn
 * frame collects the world first and the painters' output second in one DrawList, which is
 * presented and kept until the next drawing.
 */
#include "platform/render/RenderModule.hpp"

#include "platform/backend/null/NullRenderDevice.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/CameraDirector.hpp"
#include "platform/render/FrameBuilder.hpp"
#include "platform/render/Interpolation.hpp"
#include "platform/render/PhysicsBridge.hpp"

namespace platform {

namespace {
struct RenderModuleSlot {
    RenderModule* module = nullptr;
};
} // namespace

// Members initialise in their declared order, so nullDevice must stay declared before device,
// which takes its pointer here.
RenderModule::RenderModule(RunContext& context)
    : context(context), nullDevice(std::make_unique<NullRenderDevice>(context.Assets().Root(), &context.log)),
      device(nullDevice.get()) {
    context.Static<RenderModuleSlot>().module = this;
}

RenderModule::~RenderModule() {
    auto& slot = context.Static<RenderModuleSlot>();
    // The slot is cleared only while it points here, so destroying an older module leaves a newer
    // one registered.
    if (slot.module == this) {
        slot.module = nullptr;
    }
}

RenderModule* RenderModule::Of(RunContext& context) {
    return context.Static<RenderModuleSlot>().module;
}

void RenderModule::SetDevice(RenderDevice* newDevice) {
    RenderDevice* next = newDevice ? newDevice : nullDevice.get();
    // The texture cache is forgotten only on a real change of device; setting the current one
    // again, or null while the null device is in use, keeps it.
    if (next != device) {
        textures.Forget();
        device = next;
    }
}

void RenderModule::AddPainter(Painter painter, Placer placer) {
    painters.push_back(Layer{std::move(painter), std::move(placer)});
}

void RenderModule::SceneCreated(Scene& scene) {
    // The asset folder may have been set after this module was made.
    nullDevice->SetAssetRoot(context.Assets().Root());
    CameraDirectorState::Of(scene);
    BodyTracker::Of(scene);
}

void RenderModule::PhysicsStep(Scene& scene) {
    BodyTracker::Of(scene).AfterStep();
}

void RenderModule::LateUpdate(Scene& scene) {
    if (const Ref<Camera> main = Camera::Main(scene)) {
        main->SetViewport(device->OutputSize());
    }
    // Cameras are given interpolated positions, with the same step fraction that drawing uses,
    // rather than the bodies' raw poses.
    Interpolator interpolator(PhysicsBridgeOf(context), BodyTracker::Of(scene), context.clock.StepFraction());
    DirectCameras(scene, context.clock.DeltaTime(),
                  [&](const SceneObject& o) { return Vec2(interpolator.DrawnPosition(o)); });
}

void RenderModule::DrawOnlyWhen(std::function<bool()> wanted) {
    drawWanted = std::move(wanted);
}

void RenderModule::Render(Scene& scene) {
    // An unset test is checked first, because calling an empty std::function throws.
    if (drawWanted && !drawWanted()) {
        Place(scene);
        // Textures of renderers gone meanwhile still go.
        textures.Sweep(*device);
        return;
    }
    DrawNow(scene);
}

void RenderModule::Place(Scene& scene) {
    // A body is drawn at its transform the first time drawing meets it; an undrawn frame meets the
    // same bodies, so the frame drawn after it interpolates exactly as when every frame is drawn.
    if (Camera::Main(scene)) {
        Interpolator interpolator(PhysicsBridgeOf(context), BodyTracker::Of(scene),
                                  context.clock.StepFraction());
        PlaceWorld(scene, interpolator, kinds);
    }
    for (const Layer& layer : painters) {
        if (layer.place) {
            layer.place(scene, *device);
        }
    }
}

void RenderModule::DrawNow(Scene& scene) {
    frame.Clear();
    frame.clearColor = Color{0, 0, 0, 1};
    // Without a main camera the world is left out, but the painters still run over black and the
    // frame is still presented.
    if (const Ref<Camera> main = Camera::Main(scene)) {
        main->SetViewport(device->OutputSize());
        frame.clearColor = main->backgroundColor;
        Interpolator interpolator(PhysicsBridgeOf(context), BodyTracker::Of(scene),
                                  context.clock.StepFraction());
        FrameBuilder builder(*device, textures, interpolator, kinds);
        builder.DrawWorld(scene, ViewThrough(*main, context.clock.Time()), frame);
    }
    for (const Layer& layer : painters) {
        layer.paint(scene, frame, *device);
    }
    device->Present(frame);
    // Sweeping waits until after Present, so textures used by this frame's list are still there
    // while it is shown.
    textures.Sweep(*device);
}

std::unique_ptr<EngineModule> MakeRenderModule(RunContext& context) {
    return std::make_unique<RenderModule>(context);
}

} // namespace platform
