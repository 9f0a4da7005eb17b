/*
 * Sets up one run and drives it frame by frame. The constructor prepares the context, reads the
 * project files, applies the settings and then creates the modules, and each of these steps relies
 * on the ones before it. Frame advances the clock, hands over input, updates scene loads and then
 * alternates between the scene's own ticks and the module phases. Step is the fixed physics step
 * that Frame and PhysicsTicks share.
 */
#include "platform/engine/Engine.hpp"

#include "platform/core/LoadContext.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/engine/EngineModules.hpp"
#include "platform/input/InputBindings.hpp"
#include "platform/input/InputState.hpp"
#include "platform/input/PlayerBindings.hpp"
#include "platform/storage/PrefStore.hpp"

#include <filesystem>

#ifndef ELLOR_DEFAULT_ASSET_DIR
#define ELLOR_DEFAULT_ASSET_DIR "assets"
#endif

namespace platform {

Engine::Engine(EngineConfig config) : scope(context), scenes(context) {
    // Types are registered before ApplySettings, because SetPriority ignores names the registry
    // does not hold yet.
    RegisterEngineTypes();
    if (config.logSink) {
        context.log.SetSink(config.logSink);
    }
    if (config.prefs) {
        context.SetPrefs(config.prefs);
    }
    context.random.Seed(config.randomSeed);
    context.SetSceneManager(&scenes);
    // The asset root has to be set before the project files are read, since their paths are built
    // from it.
    context.Assets().SetRoot(config.assets.empty() ? std::filesystem::path(ELLOR_DEFAULT_ASSET_DIR)
                                                   : config.assets);
    context.Input().SetLog(&context.log);

    if (config.readProjectFiles) {
        const auto& root = context.Assets().Root();
        context.settings = ProjectSettings::Load(root / "project.json");
        if (std::filesystem::exists(root / "input.json")) {
            context.Bindings().SetDefaults(InputBindings::LoadFile(root / "input.json"));
        }
        if (std::filesystem::exists(root / "build.json")) {
            scenes.LoadBuildList();
        }
    }
    // This runs even when no project files are read, so the clock then gets the default values
    // held in the settings.
    ApplySettings();
    for (auto& module : MakeEngineModules(context)) {
        AddModule(std::move(module));
    }
}

Engine::~Engine() {
    // Scenes go before the modules whose systems they hold.
    scenes.SetSceneSetup(nullptr);
}

void Engine::ApplySettings() {
    context.clock.SetFixedDeltaTime(context.settings.fixedStep);
    context.clock.SetMaxFrameDelta(context.settings.maxFrameDelta);
    for (const auto& [type, priority] : context.settings.priorities) {
        TypeRegistry::Instance().SetPriority(type, priority);
    }
}

void Engine::AddModule(std::unique_ptr<EngineModule> module) {
    modules.push_back(std::move(module));
    // The callback walks the list as it stands when a scene is created, so modules added later are
    // included. It captures this, which ties it to the engine's lifetime.
    scenes.SetSceneSetup([this](Scene& scene) {
        for (auto& m : modules) {
            m->SceneCreated(scene);
        }
    });
}

void Engine::Step(Scene& scene) {
    FrameTimes& times = context.times;
    // The inner block ends the game logic timing before the physics timing starts. First ticks run
    // before physics ticks, so an object created in an earlier step is started before its first
    // physics tick.
    TimedStep step(times);
    {
        TimedPart part(times, FramePart::GameLogic);
        scene.RunFirstTicks();
        scene.RunPhysicsTicks();
    }
    TimedPart part(times, FramePart::Physics);
    for (auto& m : modules) {
        m->PhysicsStep(scene);
    }
}

// Runs one module phase charged to a part of the frame.
template <typename Phase> void Engine::RunModules(Scene& scene, FramePart part, Phase phase) {
    TimedPart timed(context.times, part);
    // Modules are called in the order they were added, and one module finishes the phase before
    // the next begins it.
    for (auto& m : modules) {
        ((*m).*phase)(scene);
    }
}

void Engine::Frame(float unscaledDelta, std::span<const InputEvent> events) {
    FrameTimes& times = context.times;
    TimedPart frame(times, FramePart::Engine);
    // The clock goes first because the input state is given the unscaled delta the clock holds for
    // this frame.
    context.clock.BeginFrame(unscaledDelta);
    context.Input().BeginFrame(events, context.clock.UnscaledDeltaTime());
    scenes.UpdateLoads();
    // The active scene is fetched after UpdateLoads, so a change made there counts in this same
    // frame. The pointer is then used up to the purge, so the scene has to stay alive until
    // EndOfFrame.
    if (Scene* scene = scenes.Active()) {
        {
            TimedPart part(times, FramePart::GameLogic);
            scene->RunFirstTicks();
        }
        // A frame may run no physics step or several, as the clock decides. Each step that is
        // begun must be ended before the clock is asked again.
        while (context.clock.BeginPhysicsStep()) {
            Step(*scene);
            context.clock.EndPhysicsStep();
        }
        RunModules(*scene, FramePart::Ui, &EngineModule::UiEvents);
        {
            TimedPart part(times, FramePart::GameLogic);
            // Physics steps and UI events may have created objects since the last call, so pending
            // first ticks run again before the frame ticks.
            scene->RunFirstTicks();
            scene->RunFrameTicks();
            scene->RunRoutines();
        }
        RunModules(*scene, FramePart::Animation, &EngineModule::Animate);
        {
            TimedPart part(times, FramePart::GameLogic);
            scene->RunLateTicks();
        }
        RunModules(*scene, FramePart::Cameras, &EngineModule::LateUpdate);
        RunModules(*scene, FramePart::Drawing, &EngineModule::Render);
        scene->Purge();
    }
    scenes.EndOfFrame();
}

void Engine::PhysicsTicks(int count) {
    for (int i = 0; i < count; ++i) {
        // The scene is looked up anew for each step, since a step can change which one is active.
        // Without a scene the remaining steps are dropped.
        Scene* scene = scenes.Active();
        if (!scene) {
            return;
        }
        // ForceStep stands in for BeginPhysicsStep, so the count alone decides how many steps run.
        context.clock.ForceStep();
        Step(*scene);
        context.clock.EndPhysicsStep();
    }
    if (Scene* scene = scenes.Active()) {
        scene->Purge();
    }
}

} // namespace platform
