/*
 * Runs an engine by hand for tests. Construction hands the engine its in-memory log and store and
 * the fakes, a scene is switched in at once, and each frame then drains the queued input, passes
 * it to AppActivity and runs the engine. Frames, RunFor and RunUntil all go through Frame, which
 * is why recording hooks in there alone. While recording, Frame and StartRecording share two
 * counters that mark how many queued random values have already been written down.
 */
#include "support/Harness.hpp"

#include "platform/core/AppActivity.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/engine/RunFingerprint.hpp"
#include "platform/input/PlayerBindings.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/storage/PrefFileFormat.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform::testing {

void InputScript::Press(Key key) {
    queued.emplace_back(KeyDownEvent{key});
}
void InputScript::Press(std::initializer_list<Key> keys) {
    for (Key k : keys) {
        Press(k);
    }
}
void InputScript::Release(Key key) {
    queued.emplace_back(KeyUpEvent{key});
}
void InputScript::Tap(Key key) {
    Press(key);
    Release(key);
}
void InputScript::MouseDown(int button, Vec2 at) {
    queued.emplace_back(MouseButtonDownEvent{button, at});
}
void InputScript::MouseUp(int button, Vec2 at) {
    queued.emplace_back(MouseButtonUpEvent{button, at});
}
void InputScript::PointerDown(int id, Vec2 at) {
    queued.emplace_back(PointerDownEvent{id, at});
}
void InputScript::PointerMove(int id, Vec2 at) {
    queued.emplace_back(PointerMoveEvent{id, at});
}
void InputScript::PointerUp(int id, Vec2 at) {
    queued.emplace_back(PointerUpEvent{id, at});
}

std::vector<InputEvent> InputScript::Take() {
    // The swap leaves the queue empty, so an event reaches exactly one frame.
    std::vector<InputEvent> out;
    out.swap(queued);
    return out;
}

Harness::Harness(HarnessOptions opts)
    : options(std::move(opts)), logSink(std::make_shared<MemoryLogSink>()),
      prefs(std::make_shared<MemoryPrefStore>()), ads(std::make_shared<ScriptedAds>()),
      display(std::make_shared<RecordingDisplay>()) {
    EngineConfig config;
    config.assets = options.assets.empty() ? std::filesystem::path(ELLOR_ASSET_DIR) : options.assets;
    config.readProjectFiles = options.readProjectFiles;
    config.logSink = logSink;
    config.prefs = prefs;
    // The log sink and store go in through the config, while the ads and display are set on the
    // context, which exists only once the engine is built. The harness keeps its own shared
    // pointers to all four, so tests look at the same objects the engine uses.
    engine = std::make_unique<Engine>(std::move(config));
    engine->Context().SetAds(ads);
    engine->Context().SetDisplay(display);
    engine->Scenes().SetDeterministicLoadFrames(2);
    if (options.liftFrameCap) {
        engine->Context().clock.SetMaxFrameDelta(0);
    }
}

Harness::Harness(std::string_view sceneJson, HarnessOptions opts) : Harness(std::move(opts)) {
    LoadSceneJson(sceneJson);
}

void Harness::LoadSceneJson(std::string_view sceneJson, std::string name) {
    // The last argument turns parse exceptions off; bad text comes back as a discarded value and
    // is reported as a LoadError like any other refusal.
    auto json = nlohmann::json::parse(sceneJson, nullptr, false);
    if (json.is_discarded()) {
        throw LoadError("test scene: not valid JSON");
    }
    // Cleared before the switch so that the last engine line, used as the error text below, comes
    // from this load. Lines logged while the engine was built or by an earlier scene are gone
    // afterwards.
    logSink->Clear();
    if (!engine->Scenes().SwitchNow(json, std::move(name))) {
        auto lines = EngineLog();
        throw LoadError(lines.empty() ? "test scene refused" : lines.back());
    }
}

void Harness::LoadSceneFile(const std::filesystem::path& fileUnderAssets) {
    auto json = engine->Context().Assets().ReadJson(fileUnderAssets);
    // The scene is named after the file without its folder or extension: "Scenes/Cave.json"
    // becomes "Cave".
    if (!engine->Scenes().SwitchNow(*json, fileUnderAssets.stem().string())) {
        auto lines = EngineLog();
        throw LoadError(lines.empty() ? "scene refused" : lines.back());
    }
}

namespace {
// The last `count` values of those still waiting (fewer when some were drawn outside a frame).
template <typename T> std::vector<T> Newest(std::vector<T> waiting, std::size_t count) {
    // With 3, 5, 8 waiting, a count of 2 keeps 5, 8. A count of 4 is cut to 3 and keeps them all;
    // without the limit the erase would reach back before the first element.
    const std::size_t keep = std::min(count, waiting.size());
    waiting.erase(waiting.begin(), waiting.end() - static_cast<std::ptrdiff_t>(keep));
    return waiting;
}
} // namespace

void Harness::Frame(float delta) {
    RecordedFrame frame;
    frame.unscaledDelta = delta;
    frame.events = input.Take();
    const WindowFocusChange focus = input.TakeFocusChange();
    frame.focusLost = focus.lost;
    frame.focusGained = focus.gained;
    if (recorder) {
        // This has to come before the engine runs, since the frame may draw the waiting values.
        // The totals only tell how many are new: with 5 queued so far and 3 seen, the newest 2 of
        // those waiting belong to this frame.
        const Random& random = Context().random;
        frame.scriptedInts = Newest(random.WaitingInts(), random.IntsQueued() - intsSeen);
        frame.scriptedFloats = Newest(random.WaitingFloats(), random.FloatsQueued() - floatsSeen);
        intsSeen = random.IntsQueued();
        floatsSeen = random.FloatsQueued();
    }
    Context().Static<AppActivity>().NextFrame(focus, frame.events);
    engine->Frame(delta, frame.events);
    if (recorder) {
        // Taken after the engine has run: the finished loads and the fingerprint describe the
        // result of the frame, with the scene that is active at its end. The frame is moved into
        // the recorder last, once it is complete.
        const auto& ready = engine->Scenes().ReadyThisFrame();
        frame.readyLoads.assign(ready.begin(), ready.end());
        frame.check = RunFingerprint(Context(), engine->ActiveScene());
        recorder->AddFrame(std::move(frame));
    }
}

void Harness::StartRecording(std::string locale) {
    RunContext& context = Context();
    const std::uint64_t seed = context.random.SeedValue();
    // A fresh generator with the same seed shows the state before any draw; a difference means
    // that values have been drawn.
    if (context.random.State() != Random(seed).State()) {
        throw std::logic_error("StartRecording: the run has drawn from its random source already");
    }
    InputRecording start;
    start.seed = seed;
    start.locale = std::move(locale);
    start.startStore = WritePrefFile(prefs->Live());
    start.startBindings = context.Bindings().Entries();
    start.touchScreen = context.Static<AppActivity>().touchScreen;
    // A run without a render module keeps the recording's default output size.
    if (const RenderModule* render = RenderModule::Of(context)) {
        start.outputSize = render->Device().OutputSize();
    }
    start.maxFrameDelta = context.clock.MaxFrameDelta();
    recorder.emplace(std::move(start));
    // Values queued and still waiting go with the first frame.
    intsSeen = context.random.IntsQueued() - context.random.WaitingInts().size();
    // With 4 queued and 1 still waiting the count starts at 3, so the first recorded frame takes
    // that 1.
    floatsSeen = context.random.FloatsQueued() - context.random.WaitingFloats().size();
}

std::optional<InputRecording> Harness::Recording() const {
    if (!recorder) {
        return std::nullopt;
    }
    // The recorder stays in place, so recording goes on and a later call returns a longer run.
    return recorder->Finished(WritePrefFile(prefs->Live()));
}

void Harness::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

void Harness::RunFor(float seconds) {
    // Part of a frame counts as a whole one, but the small subtraction keeps float error from
    // adding a frame: a quotient of 30.00001 gives 30 frames, 30.5 gives 31. Zero seconds runs
    // none.
    const int frames = static_cast<int>(std::ceil(seconds / options.frameDelta - 1e-4f));
    Frames(frames);
}

bool Harness::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    // The predicate is tested before each frame and once more after the last, so a condition that
    // already holds costs no frame, and one met by the final frame still counts.
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) {
            return true;
        }
        Frame();
    }
    return predicate();
}

Scene& Harness::GetScene() const {
    Scene* scene = engine->ActiveScene();
    if (!scene) {
        throw std::runtime_error("no scene is loaded");
    }
    return *scene;
}

SceneObject& Harness::Object(std::string_view nameOrPath) const {
    Scene& scene = GetScene();
    Ref<SceneObject> found =
        nameOrPath.find('/') != std::string_view::npos ? scene.FindPath(nameOrPath) : scene.Find(nameOrPath);
    if (!found) {
        // Inactive objects are reached by path only; try a search through everything for tests.
        scene.VisitAll([&](SceneObject& o) {
            // This compares plain names, so a path that FindPath could not resolve is not taken
            // apart here. The test of `found` keeps the first match if several objects share the
            // name.
            if (!found && o.name == nameOrPath) {
                found = Ref<SceneObject>(o);
            }
            return !found;
        });
    }
    if (!found) {
        throw std::runtime_error("no object " + std::string(nameOrPath));
    }
    return *found;
}

bool Harness::EngineLogMentions(std::string_view text) const {
    auto lines = EngineLog();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != l.npos; });
}

} // namespace platform::testing
