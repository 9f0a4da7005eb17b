#pragma once
// The build list and scene switching. A switch, at once or after a background load, happens at
// the end of the frame that asked for it; the caller carries on. A background load reads the
// scene's data on a worker thread (no game code runs there), reports progress, and with
// activation held reports exactly 0.9f and is not done until activation is allowed.
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class RunContext;
class Scene;

struct BuildEntry {
    int index = -1;
    std::string name;
    std::string file; // under assets/
};

class AsyncLoad {
public:
    // 0.9f exactly once the data is ready and activation is held; 1 when done.
    float Progress() const;
    bool IsDone() const { return done; }
    bool AllowSceneActivation() const { return allowActivation; }
    void SetAllowSceneActivation(bool allow) { allowActivation = allow; }
    bool IsReady() const { return ready; }

private:
    friend class SceneManager;
    int id = 0;
    BuildEntry entry;
    std::shared_future<std::shared_ptr<const nlohmann::json>> data;
    bool ready = false;
    bool done = false;
    bool allowActivation = true;
    bool switchQueued = false;
    long long framesWaited = 0;
};

class SceneManager {
public:
    explicit SceneManager(RunContext& context);
    ~SceneManager();

    // Reads assets/build.json. Throws LoadError.
    void LoadBuildList(const std::filesystem::path& relative = "build.json");
    void SetBuildList(std::vector<BuildEntry> entries);
    const std::vector<BuildEntry>& BuildList() const { return buildList; }
    const BuildEntry* Entry(int index) const;
    const BuildEntry* Entry(std::string_view name) const;

    Scene* Active() const { return active.get(); }
    std::string ActiveName() const;
    int ActiveIndex() const;

    // Switches at the end of this frame.
    void LoadScene(int index);
    void LoadScene(std::string_view name);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(int index);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name);

    // Replaces the active scene now (start-up, tests). Returns false and logs when refused.
    bool SwitchNow(const BuildEntry& entry);
    bool SwitchNow(const nlohmann::json& sceneJson, std::string name, int index = -1);

    // Background loads become ready after exactly this many frames (replays, tests); -1 = when read.
    void SetDeterministicLoadFrames(int frames) { deterministicFrames = frames; }
    // Called for every new scene before its objects are built (the engine adds its systems).
    void SetSceneSetup(std::function<void(Scene&)> setup) { sceneSetup = std::move(setup); }
    // Ids of background loads that became ready this frame (for replays).
    const std::vector<int>& ReadyThisFrame() const { return readyThisFrame; }

    // Engine loop: polls background loads (start of frame) and performs a requested switch (end).
    void UpdateLoads();
    void EndOfFrame();

private:
    std::shared_ptr<AsyncLoad> StartAsync(const BuildEntry* entry, std::string_view what);
    void RequestSwitch(const BuildEntry& entry, std::shared_ptr<const nlohmann::json> data,
                       std::shared_ptr<AsyncLoad> load);
    bool Build(const BuildEntry& entry, const nlohmann::json& json);
    void FallBackToFirstScene(const std::string& failed);

    RunContext& context;
    std::vector<BuildEntry> buildList;
    std::unique_ptr<Scene> active;
    std::function<void(Scene&)> sceneSetup;
    std::vector<std::shared_ptr<AsyncLoad>> loads;
    struct PendingSwitch {
        BuildEntry entry;
        std::shared_ptr<const nlohmann::json> data;
        std::shared_ptr<AsyncLoad> load;
    };
    std::optional<PendingSwitch> pendingSwitch;
    std::vector<int> readyThisFrame;
    int deterministicFrames = -1;
    int nextLoadId = 0;
};

} // namespace platform
