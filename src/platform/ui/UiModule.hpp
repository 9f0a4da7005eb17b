#pragma once
// The UI's part in the frame. In the UI-events phase (after physics, before frame ticks, on unscaled
// time, so it works at time scale 0) it lays the canvases out, routes pointers, runs menu navigation
// and eases the widgets' looks. In the render phase the render module calls its painter, which adds
// the canvases on top of the world.
#include "platform/base/Math.hpp"
#include "platform/core/EngineModule.hpp"

#include <memory>

namespace platform {

class RunContext;
class RenderDevice;

class UiModule final : public EngineModule {
public:
    explicit UiModule(RunContext& context);

    void SceneCreated(Scene& scene) override;
    void UiEvents(Scene& scene) override;

    // The output the UI lays out against: the render device's, or 1920x1080 without a render module.
    Vec2 ScreenSize() const;

private:
    void Attach();

    RunContext& context;
    bool painterAdded = false;
};

std::unique_ptr<EngineModule> MakeUiModule(RunContext& context);

// Registers the UI component types (once per process).
void RegisterUiTypes();

} // namespace platform
