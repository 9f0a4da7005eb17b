#pragma once
// What the game treats as shared for the whole run: clock, random source, log, preference store,
// input and the player's bindings, resources, services, advertising, the display, project settings,
// frame timings and the game's own statics.
// One per engine; each test gets a fresh one. Code that has no component at hand reaches it through
// Current().
#include "platform/base/Log.hpp"
#include "platform/base/Random.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/FrameTimes.hpp"
#include "platform/core/ProjectSettings.hpp"

#include <any>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform {

class PrefStore;
class InputState;
class PlayerBindings;
class DisplayService;
class Resources;
class SceneManager;
class Services;
class AdService;

class RunContext {
public:
    RunContext();
    ~RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    Log log;
    GameClock clock;
    Random random;
    ProjectSettings settings;
    FrameTimes times; // where frames spend their time, when a benchmark turns it on

    InputState& Input() const { return *input; }
    // The player's own bindings over the project's; they set what Input() reads.
    PlayerBindings& Bindings() const { return *bindings; }
    PrefStore& Prefs() const { return *prefs; }
    Resources& Assets() const { return *resources; }
    SceneManager& Scenes() const { return *scenes; }
    Services& Platform() const { return *services; }
    // Interstitial advertising; a fresh context has none that ever loads.
    AdService& Ads() const { return *ads; }
    // Full screen and window size; a fresh context has no window and only remembers them.
    DisplayService& Display() const { return *display; }

    void SetPrefs(std::shared_ptr<PrefStore> store) { prefs = std::move(store); }
    void SetServices(std::shared_ptr<Services> s) { services = std::move(s); }
    void SetAds(std::shared_ptr<AdService> a) { ads = std::move(a); }
    void SetDisplay(std::shared_ptr<DisplayService> d) { display = std::move(d); }
    void SetResources(std::shared_ptr<Resources> r) { resources = std::move(r); }
    void SetSceneManager(SceneManager* manager) { scenes = manager; }

    // One instance per type for the run: the game's statics live here.
    template <typename T> T& Static() {
        auto& slot = statics[typeid(T)];
        if (!slot) {
            slot = std::make_shared<T>();
        }
        return *std::static_pointer_cast<T>(slot);
    }

    // The context of the engine running on this thread.
    static RunContext& Current();
    static bool HasCurrent();

private:
    friend class CurrentRunScope;

    std::shared_ptr<InputState> input;
    std::shared_ptr<PlayerBindings> bindings; // over `input`, declared after it
    std::shared_ptr<PrefStore> prefs;
    std::shared_ptr<Resources> resources;
    std::shared_ptr<Services> services;
    std::shared_ptr<AdService> ads;
    std::shared_ptr<DisplayService> display;
    SceneManager* scenes = nullptr;
    std::unordered_map<std::type_index, std::shared_ptr<void>> statics;
};

// Makes a context the current one for its lifetime (an engine, or a test).
class CurrentRunScope {
public:
    explicit CurrentRunScope(RunContext& context);
    ~CurrentRunScope();
    CurrentRunScope(const CurrentRunScope&) = delete;
    CurrentRunScope& operator=(const CurrentRunScope&) = delete;

private:
    RunContext* previous;
};

} // namespace platform
