#pragma once
// The render module: after each physics step it records where interpolating bodies went; in the late phase it
// runs the camera director; in the render phase it draws the world through the main camera, lets the painters
// (UI canvases) add what goes on top, and presents the frame on the current device (every frame, or only
// the frames a backend asks for). The device is the backend's once it sets one, the null device until then
// (headless logic tests).
#include "platform/core/EngineModule.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/DrawableKinds.hpp"
#include "platform/render/SpriteTextures.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class NullRenderDevice;
class RenderDevice;
class RunContext;

class RenderModule final : public EngineModule {
public:
    explicit RenderModule(RunContext& context);
    ~RenderModule() override;

    // The run's render module, or null when the engine has none.
    static RenderModule* Of(RunContext& context);

    // The backend's device; null goes back to the null device. The caller keeps it alive.
    void SetDevice(RenderDevice* device);
    RenderDevice& Device() const { return *device; }
    NullRenderDevice& NullDevice() const { return *nullDevice; }

    // Called in order after the world is drawn, each frame, to draw on top of it (UI, world canvases).
    // In a frame that is not drawn the placer runs instead: it asks the interpolator what the painter
    // would have asked, so a frame left undrawn leaves the body tracker as a drawn one does.
    using Painter = std::function<void(Scene& scene, DrawList& list, RenderDevice& device)>;
    using Placer = std::function<void(Scene& scene, RenderDevice& device)>;
    void AddPainter(Painter painter, Placer placer = {});

    // The frame presented last.
    const DrawList& LastFrame() const { return frame; }

    // Which frames are drawn: every one, unless a backend that keeps only some of them says which.
    // The test is asked in the render phase, after the frame's game logic, so it can look at what
    // the frame did (a quit asked for). Drawing only reads the scene, so a frame left undrawn changes
    // nothing that follows. An empty test draws every frame again.
    void DrawOnlyWhen(std::function<bool()> wanted);
    // Draws the active state now, outside the frame loop (a run that stopped before the frame it
    // meant to keep).
    void DrawNow(Scene& scene);

    void SceneCreated(Scene& scene) override;
    // Records interpolating bodies' positions; runs after the physics module's step.
    void PhysicsStep(Scene& scene) override;
    void LateUpdate(Scene& scene) override;
    void Render(Scene& scene) override;

private:
    void Place(Scene& scene);

    RunContext& context;
    std::unique_ptr<NullRenderDevice> nullDevice;
    RenderDevice* device;
    SpriteTextures textures;
    DrawableKinds kinds;
    struct Layer {
        Painter paint;
        Placer place;
    };
    std::vector<Layer> painters;
    std::function<bool()> drawWanted;
    DrawList frame;
};

std::unique_ptr<EngineModule> MakeRenderModule(RunContext& context);

// Registers the render component types, records and the "map" scene section (once per process).
void RegisterRenderTypes();

} // namespace platform
