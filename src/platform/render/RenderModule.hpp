#pragma once
// The render module: after each physics step it records where interpolating bodies went; in the late phase it
// runs the camera director; in the render phase it draws the world through the main camera, lets the painters
// (UI canvases) add what goes on top, and presents the frame on the current device. The device is the
// backend's once it sets one, the null device until then (headless logic tests).
#include "platform/core/EngineModule.hpp"
#include "platform/render/DrawList.hpp"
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
    using Painter = std::function<void(Scene& scene, DrawList& list, RenderDevice& device)>;
    void AddPainter(Painter painter);

    // The frame presented last.
    const DrawList& LastFrame() const { return frame; }

    void SceneCreated(Scene& scene) override;
    // Records interpolating bodies' positions; runs after the physics module's step.
    void PhysicsStep(Scene& scene) override;
    void LateUpdate(Scene& scene) override;
    void Render(Scene& scene) override;

private:
    RunContext& context;
    std::unique_ptr<NullRenderDevice> nullDevice;
    RenderDevice* device;
    SpriteTextures textures;
    std::vector<Painter> painters;
    DrawList frame;
};

std::unique_ptr<EngineModule> MakeRenderModule(RunContext& context);

// Registers the render component types, records and the "map" scene section (once per process).
void RegisterRenderTypes();

} // namespace platform
