#pragma once
// The headless harness: the real engine loop on a manual clock, with injected input (the window's
// focus and the pads reach AppActivity as a backend passes them on), a captured log, an in-memory
// preference store, the player's bindings in memory (no file unless a test opens one), scripted ads
// (none loaded until a test says so) and a recording display. Scenes come from a JSON snippet or a
// file.
//
//   Harness game(R"({"format":1,"objects":[{"name":"Ellor","components":[...]}]})");
//   game.input.Press(Key::Space);
//   game.Frame();
#include "platform/base/Log.hpp"
#include "platform/core/AppActivity.hpp"
#include "platform/core/Scene.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/input/InputEvent.hpp"
#include "platform/input/InputReplay.hpp"
#include "platform/storage/MemoryPrefStore.hpp"
#include "support/FakeServices.hpp"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::testing {

// Input for the next frame, queued by the test.
class InputScript {
public:
    void Press(Key key);
    void Press(std::initializer_list<Key> keys);
    void Release(Key key);
    void Tap(Key key); // down and up within one frame
    void MouseDown(int button, Vec2 at = {});
    void MouseUp(int button, Vec2 at = {});
    void PointerDown(int id, Vec2 at);
    void PointerMove(int id, Vec2 at);
    void PointerUp(int id, Vec2 at);
    void Add(InputEvent event) { queued.push_back(event); }
    // The window loses or regains the input focus before the next frame, as the backend reports it.
    void LoseWindowFocus() { focus.lost = true; }
    void GainWindowFocus() { focus.gained = true; }

    std::vector<InputEvent> Take();
    WindowFocusChange TakeFocusChange() { return std::exchange(focus, {}); }

private:
    std::vector<InputEvent> queued;
    WindowFocusChange focus;
};

struct HarnessOptions {
    bool readProjectFiles = true; // the game's project.json, input.json and build.json
    std::filesystem::path assets; // default: the game's assets
    float frameDelta = 1.0f / 60.0f;
    bool liftFrameCap = true; // tests inject long frames as they are

    // No project files: default layers and tags, no bindings, no build list.
    static HarnessOptions Bare() {
        HarnessOptions o;
        o.readProjectFiles = false;
        return o;
    }
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    // Loads the scene snippet at once (throws when the loader refuses it).
    explicit Harness(std::string_view sceneJson, HarnessOptions options = {});

    void LoadSceneJson(std::string_view sceneJson, std::string name = "Test");
    void LoadSceneFile(const std::filesystem::path& fileUnderAssets);

    void Frame() { Frame(options.frameDelta); }
    void Frame(float delta);
    void Frames(int count);
    void PhysicsTicks(int count) { engine->PhysicsTicks(count); }
    void RunFor(float seconds);
    // Frames until the predicate holds; false if it never did within maxFrames.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 600);

    Scene& GetScene() const;
    SceneObject& Object(std::string_view nameOrPath) const;
    template <typename T> T& Find(std::string_view objectNameOrPath) const {
        auto found = Object(objectNameOrPath).GetComponent<T>();
        if (!found) {
            throw std::runtime_error("no such component on " + std::string(objectNameOrPath));
        }
        return *found;
    }

    RunContext& Context() const { return engine->Context(); }
    std::vector<std::string> GameLog() const { return logSink->Lines(LogChannel::Game); }
    std::vector<std::string> EngineLog() const { return logSink->Lines(LogChannel::Engine); }
    // Engine diagnostics that mention the text.
    bool EngineLogMentions(std::string_view text) const;

    // From now on every frame is kept as `ellor --replay` plays it back: the run seen again from a
    // start at the same scene (`--scene N`), from the preference store, bindings, touch screen,
    // output size and frame cap as they are now, with the draws the test queues and each frame's
    // fingerprint. Throws std::logic_error once the run has drawn from its random source: a replay
    // starts from the seed.
    void StartRecording(std::string locale = "en");
    // The run recorded so far, with the store as it is now as its end; nullopt when not recording.
    std::optional<InputRecording> Recording() const;

    HarnessOptions options;
    std::shared_ptr<MemoryLogSink> logSink;
    std::shared_ptr<MemoryPrefStore> prefs;
    // The run's advertising: set `ads->loaded` to have an advertisement ready to show.
    std::shared_ptr<ScriptedAds> ads;
    // The run's window: what the game asked of it.
    std::shared_ptr<RecordingDisplay> display;
    std::unique_ptr<Engine> engine;
    InputScript input;

private:
    std::optional<InputRecorder> recorder;
    // The random source's queued values already seen by the recorder, of each kind.
    std::size_t intsSeen = 0;
    std::size_t floatsSeen = 0;
};

} // namespace platform::testing
