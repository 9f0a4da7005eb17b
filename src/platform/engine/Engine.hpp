#pragma once
// The engine: one run context, the scene manager and the engine modules, and the frame loop that
// drives them in the documented order (core/Scene.hpp). The windowed game, `--headless` and the
// test harness all run this same loop.
#include "platform/core/EngineModule.hpp"
#include "platform/core/FrameTimes.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/input/InputEvent.hpp"

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class LogSink;
class PrefStore;
class Scene;

struct EngineConfig {
    std::filesystem::path assets;     // empty: the build's asset folder
    bool readProjectFiles = true;     // project.json, input.json and build.json from the assets
    std::shared_ptr<LogSink> logSink; // default: the console
    std::shared_ptr<PrefStore> prefs; // default: in memory
    std::uint64_t randomSeed = 0x2545F4914F6CDD1DULL;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    RunContext& Context() { return context; }
    SceneManager& Scenes() { return scenes; }
    Scene* ActiveScene() const { return scenes.Active(); }

    void AddModule(std::unique_ptr<EngineModule> module);
    template <typename M> M* Module() const {
        for (const auto& m : modules) {
            if (auto* typed = dynamic_cast<M*>(m.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    // One whole frame of the given real duration, with this frame's input events.
    void Frame(float unscaledDelta, std::span<const InputEvent> events = {});
    // Fixed physics steps alone, outside a frame (tests): each runs pending first ticks, physics
    // ticks, the step and contacts; destroyed objects are purged afterwards.
    void PhysicsTicks(int count);

private:
    void Step(Scene& scene);
    template <typename Phase> void RunModules(Scene& scene, FramePart part, Phase phase);
    void ApplySettings();

    RunContext context;
    CurrentRunScope scope;
    SceneManager scenes;
    std::vector<std::unique_ptr<EngineModule>> modules;
};

// Registers every engine component type once (explicitly: the engine is a static library).
void RegisterEngineTypes();

} // namespace platform
