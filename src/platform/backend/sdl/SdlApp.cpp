#include "platform/backend/sdl/SdlApp.hpp"

#include "platform/backend/sdl/AppPaths.hpp"
#include "platform/backend/sdl/FramePacer.hpp"
#include "platform/backend/sdl/HeapReturn.hpp"
#include "platform/backend/sdl/ModuleWiring.hpp"
#include "platform/backend/sdl/RunTape.hpp"
#include "platform/backend/sdl/ScreenVideo.hpp"
#include "platform/backend/sdl/Screenshot.hpp"
#include "platform/backend/sdl/SdlDisplay.hpp"
#include "platform/backend/sdl/SdlEventTranslator.hpp"
#include "platform/backend/sdl/SdlGamepads.hpp"
#include "platform/backend/sdl/SdlLibraries.hpp"
#include "platform/backend/sdl/SdlRenderDevice.hpp"
#include "platform/backend/sdl/SdlServices.hpp"
#include "platform/backend/sdl/SdlWindow.hpp"
#include "platform/backend/sdl/WindowSettings.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/AppActivity.hpp"
#include "platform/core/LaunchOptions.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/RunFingerprint.hpp"
#include "platform/input/InputState.hpp"
#include "platform/input/PlayerBindings.hpp"
#include "platform/storage/FilePrefStore.hpp"
#include "platform/storage/MemoryPrefStore.hpp"
#include "platform/storage/PrefFileFormat.hpp"
#include "platform/storage/SaveTrouble.hpp"
#include "platform/storage/WritableFile.hpp"

#include <SDL.h>
#include <algorithm>
#include <iostream>
#include <optional>
#include <random>
#include <utility>

namespace platform {

namespace {

constexpr int kHeadlessWidth = 1920;
constexpr int kHeadlessHeight = 1080;
constexpr float kHeadlessDelta = 1.0f / 60.0f;

// Thrown for a failure the user caused with the command line or the files named on it (exit 2).
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class App {
public:
    App(LaunchOptions options, AppPaths paths, const AppDefaults& defaults, std::shared_ptr<LogSink> sink)
        : options(std::move(options)), paths(std::move(paths)), program(defaults.program),
          title(defaults.title), beforeFirstScene(defaults.beforeFirstScene), sink(sink), log(sink) {}

    int Run();

private:
    void CheckOutputFiles() const;
    void StartEngine();
    const BuildEntry& StartScene() const;
    void StartSdl();
    void RunStartupHook(const BuildEntry& start);
    void Loop();
    void HandleSignals(const AppSignals& signals);
    void RefreshWindowMetrics();
    float NextDelta();
    bool EndsAfterThisFrame() const;
    bool FrameKept() const;
    void StartTape();
    RecordedFrame PlayFrame(const AppSignals& signals, std::span<const InputEvent> live,
                            const RecordedFrame* recorded);
    int Finish();

    LaunchOptions options;
    AppPaths paths;
    std::string program;
    std::string title;
    std::function<void(RunContext&, const BuildEntry&)> beforeFirstScene;
    std::shared_ptr<LogSink> sink;
    Log log; // for what outlives the engine's own log: the preference file, the app's lines

    // Declared in the order they must outlive each other: SDL, then the window and device, then
    // the engine, which is destroyed first.
    std::unique_ptr<SdlLibraries> sdl;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<WindowSettingsWriter> windowSettings;
    std::unique_ptr<SdlRenderDevice> device;
    std::unique_ptr<SdlGamepads> pads;
    std::shared_ptr<CachedPrefStore> prefs;
    std::shared_ptr<SdlServices> services;
    std::unique_ptr<Engine> engine;

    RunTape tape;
    // The run before its first frame: what a recording starts from, or the recording replayed.
    InputRecording start;
    Vec2 outputSize{};
    SdlEventTranslator translator;
    FramePacer pacer;
    Uint64 lastCounter = 0;
    long long frame = 0;    // frames run so far
    bool lastDrawn = false; // the frame run last was drawn
};

std::uint64_t FreshSeed() {
    std::random_device entropy;
    return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
}

// Files written only when the run ends are checked before it starts.
void App::CheckOutputFiles() const {
    const std::pair<const char*, const std::optional<std::filesystem::path>&> outputs[] = {
        {"--record", options.record}, {"--screenshot", options.screenshot}};
    for (const auto& [option, file] : outputs) {
        std::string error;
        if (file && !CanWriteFile(*file, error)) {
            throw UsageError(std::string(option) + ": " + error);
        }
    }
}

void App::StartEngine() {
    EngineConfig config;
    config.assets = paths.assets;
    config.logSink = sink;

    std::shared_ptr<FilePrefStore> fileStore; // the player's own file (not a replay's store)
    if (options.replay) {
        try {
            start = ReadRecording(*options.replay);
        } catch (const std::exception& e) {
            throw UsageError(std::string("--replay: ") + e.what());
        }
        PrefValues stored;
        std::string error;
        if (!start.startStore.empty() && !ReadPrefFile(start.startStore, stored, error)) {
            throw UsageError("--replay: the recorded preference store is unreadable: " + error);
        }
        // A replay never writes the player's own preference file.
        prefs = std::make_shared<MemoryPrefStore>(std::move(stored));
        config.randomSeed = start.seed;
    } else {
        fileStore = std::make_shared<FilePrefStore>(paths.prefsDir, log);
        start.locale = options.language ? *options.language : SdlServices::PreferredLanguage();
        // Headless runs draw the same frames every time unless a replay says otherwise.
        config.randomSeed = options.headless ? EngineConfig{}.randomSeed : FreshSeed();
        start.seed = config.randomSeed;
        start.startStore = WritePrefFile(fileStore->Live());
        prefs = fileStore;
    }
    config.prefs = prefs;

    engine = std::make_unique<Engine>(std::move(config));
    RunContext& context = engine->Context();
    if (fileStore) {
        fileStore->ReportTroubleTo(&context.Static<SaveTrouble>());
    }
    services = std::make_shared<SdlServices>(start.locale, !options.headless, context.log);
    context.SetServices(services);
    context.Static<LaunchOptions>() = options;
    // The recording holds raw keys, so a replay starts from the bindings the run started with, in
    // memory: the player's file may have changed since, and a replay never writes it.
    if (options.replay) {
        context.Bindings().SetEntries(start.startBindings);
        if (start.maxFrameDelta) {
            context.clock.SetMaxFrameDelta(*start.maxFrameDelta);
        }
    } else {
        context.Bindings().Open(paths.UserBindingsFile());
        start.startBindings = context.Bindings().Entries();
        start.maxFrameDelta = context.clock.MaxFrameDelta();
    }
    if (options.replay || options.record) {
        engine->Scenes().SetDeterministicLoadFrames(RunTape::kLoadFrames);
    }
}

// Once the output exists: its size and the touch screen complete the run's start.
void App::StartTape() {
    if (options.replay) {
        outputSize = start.outputSize;
        device->FixOutputSize(outputSize);
        tape = RunTape::Replay(std::move(start));
    } else {
        outputSize = device->OutputSize();
        if (options.record) {
            start.outputSize = outputSize;
            tape = RunTape::Record(*options.record, std::move(start));
        }
    }
    engine->Context().Static<AppActivity>().touchScreen =
        tape.TouchScreenAtStart(SDL_GetNumTouchDevices() > 0);
}

const BuildEntry& App::StartScene() const {
    const SceneManager& scenes = engine->Scenes();
    const BuildEntry* entry = nullptr;
    std::string asked = "0";
    if (options.scene && options.scene->index) {
        asked = std::to_string(*options.scene->index);
        entry = scenes.Entry(*options.scene->index);
    } else if (options.scene) {
        asked = "\"" + options.scene->name + "\"";
        entry = scenes.Entry(options.scene->name);
    } else {
        entry = scenes.Entry(0);
    }
    if (!entry && !options.scene) {
        throw std::runtime_error("the build list has no scene 0 to start at");
    }
    if (!entry) {
        std::string known;
        for (const auto& e : scenes.BuildList()) {
            known += (known.empty() ? "" : ", ") + std::to_string(e.index) + " " + e.name;
        }
        throw UsageError("--scene: there is no scene " + asked + " in the build list (" +
                         (known.empty() ? "empty" : known) + ")");
    }
    return *entry;
}

void App::StartSdl() {
    // Fingers are pointers of their own; SDL must not also turn them into mouse clicks or back.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Log& engineLog = engine->Context().log;
    SdlRenderDeviceOptions deviceOptions{paths.assets, paths.ArtCache(), paths.font};

    if (options.headless) {
        sdl = std::make_unique<SdlLibraries>(SDL_INIT_EVENTS);
        // A replay draws at the recorded run's size from the start.
        const Vec2 size = options.replay ? start.outputSize : Vec2(kHeadlessWidth, kHeadlessHeight);
        device = SdlRenderDevice::CreateOffscreen(static_cast<int>(size.x), static_cast<int>(size.y),
                                                  deviceOptions, engineLog);
        translator.SetDrawableSize(size);
    } else {
        sdl = StartVideoOnScreen(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        WindowSettings settings = ReadWindowSettings(paths.WindowSettingsFile(), engineLog);
        settings.fullscreen = options.fullscreen.value_or(settings.fullscreen);
        window = std::make_unique<SdlWindow>(title.c_str(), settings);
        device = SdlRenderDevice::CreateForWindow(window->Get(), deviceOptions, engineLog);
        device->SetCaptureFrames(options.screenshot.has_value());
        RefreshWindowMetrics();
        windowSettings = std::make_unique<WindowSettingsWriter>(paths.WindowSettingsFile(), engineLog);
        windowSettings->ReportTroubleTo(&engine->Context().Static<SaveTrouble>());
        engine->Context().SetDisplay(
            std::make_shared<SdlDisplay>(*window, *windowSettings, [this] { RefreshWindowMetrics(); }));

        pads = std::make_unique<SdlGamepads>(engineLog);
        std::string padError;
        if (sdl->Add(SDL_INIT_GAMECONTROLLER, padError)) {
            pads->LoadMappings({paths.assets, paths.assets.parent_path()});
            translator.SetPadHandlers([this](int index) { return pads->Open(index); },
                                      [this](int id) { return pads->Close(id); });
        } else {
            engineLog.Warning("game controllers unavailable: " + padError);
        }
    }
    if (!AttachRenderDevice(*engine, *device)) {
        engineLog.Warning("the engine has no render module: frames are drawn blank");
    }
    if (options.headless) {
        DrawOnlyWhen(*engine, [this] { return FrameKept(); });
    }
    AttachAudioDevice(*engine, options.headless, paths.SoundCache());
}

void App::RunStartupHook(const BuildEntry& start) {
    if (!beforeFirstScene) {
        return;
    }
    RunContext& context = engine->Context();
    try {
        beforeFirstScene(context, start);
    } catch (const std::exception& e) {
        context.log.Error(std::string("start-up: ") + e.what());
    }
}

float App::NextDelta() {
    if (options.headless) {
        return kHeadlessDelta;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const double measured = lastCounter == 0 ? (pacer.Period() > 0 ? pacer.Period() : kHeadlessDelta)
                                             : static_cast<double>(now - lastCounter) /
                                                   static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter = now;
    return static_cast<float>(pacer.Snap(measured));
}

bool App::EndsAfterThisFrame() const {
    return (options.frames && frame + 1 >= *options.frames) || tape.AllPlayed() || services->QuitRequested();
}

// A window shows every frame. Off-screen nobody sees a frame; only a screenshot reads one, the
// last, so the frames before it are run without being drawn.
bool App::FrameKept() const {
    return !options.headless || (options.screenshot && EndsAfterThisFrame());
}

void App::HandleSignals(const AppSignals& signals) {
    if (signals.toBackground) {
        // The system may end a backgrounded app without another word: save now.
        prefs->Flush();
    }
    if (!window) {
        return;
    }
    if (signals.toggleFullscreen) {
        window->ToggleFullscreen();
    }
    if (signals.resized || signals.toggleFullscreen) {
        window->Resized();
        RefreshWindowMetrics();
    }
}

void App::RefreshWindowMetrics() {
    translator.SetPixelScale(window->PixelScale());
    translator.SetDrawableSize(window->DrawableSize());
    pacer.SetRefreshRate(window->RefreshRate());
}

// Runs one frame: the live window's delta, input, focus and size, or in a replay the recorded
// frame's, as if the recorded window were there. Gives back what the frame was fed and what came of
// it, as a recording keeps it.
RecordedFrame App::PlayFrame(const AppSignals& signals, std::span<const InputEvent> live,
                             const RecordedFrame* recorded) {
    RunContext& context = engine->Context();
    RecordedFrame done;
    if (recorded) {
        done.unscaledDelta = recorded->unscaledDelta;
        done.events = recorded->events;
        done.focusLost = recorded->focusLost;
        done.focusGained = recorded->focusGained;
        done.outputSize = recorded->outputSize;
        for (int value : recorded->scriptedInts) {
            context.random.QueueInt(value);
        }
        for (float value : recorded->scriptedFloats) {
            context.random.QueueFloat(value);
        }
        if (recorded->outputSize) {
            outputSize = *recorded->outputSize;
            device->FixOutputSize(outputSize);
        }
    } else {
        done.unscaledDelta = NextDelta();
        done.events.assign(live.begin(), live.end());
        done.focusLost = signals.focusLost;
        done.focusGained = signals.focusGained;
        // A minimised window may report no size at all; the size it comes back with is recorded.
        if (const Vec2 now = device->OutputSize(); now != outputSize && now.x >= 1 && now.y >= 1) {
            outputSize = now;
            done.outputSize = now;
        }
    }
    context.Static<AppActivity>().NextFrame(WindowFocusChange{done.focusLost, done.focusGained}, done.events);
    engine->Frame(done.unscaledDelta, done.events);
    const auto ready = engine->Scenes().ReadyThisFrame();
    done.readyLoads.assign(ready.begin(), ready.end());
    if (tape.GetMode() != RunTape::Mode::Off) {
        done.check = RunFingerprint(context, engine->Scenes().Active());
    }
    return done;
}

void App::Loop() {
    std::vector<InputEvent> live;
    const DrawList blank;
    while (true) {
        live.clear();
        AppSignals signals;
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            translator.Translate(event, live, signals);
        }
        HandleSignals(signals);
        if (signals.quit) {
            break;
        }
        const RecordedFrame* recorded = nullptr;
        if (tape.GetMode() == RunTape::Mode::Replaying) {
            recorded = tape.NextFrame();
            if (!recorded) {
                break;
            }
        }
        const int presentsBefore = device->PresentCount();
        const RecordedFrame done = PlayFrame(signals, live, recorded);
        lastDrawn = device->PresentCount() != presentsBefore;
        if (!lastDrawn && FrameKept()) {
            // No scene drew it (none is active): a kept frame is still a frame, shown blank.
            device->Present(blank);
            lastDrawn = true;
        }
        tape.FrameDone(done, engine->Context().log);

        if (window && window->IsMinimized()) {
            // Nothing is shown and vsync no longer paces the loop: do not spin.
            SDL_Delay(10);
        }
        const bool last = EndsAfterThisFrame();
        ++frame;
        if (last) {
            break;
        }
    }
}

int App::Finish() {
    Log& engineLog = engine->Context().log;
    int code = 0;
    if (options.screenshot && !lastDrawn) {
        // Stopped from outside (an interrupt) after a frame that was not drawn: the scene as it
        // stands is drawn instead, or a blank frame when there is none.
        engineLog.Info("stopped before a frame was kept: the screenshot shows the scene as it stands");
        if (!DrawNow(*engine)) {
            device->Present(DrawList{});
        }
    }
    if (options.screenshot) {
        std::string error;
        if (!SavePng(device->ReadPixels(), *options.screenshot, error)) {
            std::cerr << program << ": screenshot not saved: " << error << "\n";
            code = 1;
        }
    }
    if (tape.GetMode() == RunTape::Mode::Replaying) {
        engineLog.Info("replayed " + std::to_string(tape.Frames()) + " frames");
    }
    const std::string endStore = WritePrefFile(prefs->Live());
    tape.RunDone(endStore, engineLog);
    if (!tape.Save(endStore, engineLog)) {
        code = 1;
    }
    prefs->Flush();
    if (window) {
        windowSettings->Write(window->Settings());
    }
    return code;
}

int App::Run() {
    try {
        CheckOutputFiles();
        StartEngine();
        const BuildEntry entry = StartScene();
        StartSdl();
        StartTape();
        if (options.scene) {
            engine->Context().log.Info("starting at scene " + std::to_string(entry.index) + " (" +
                                       entry.name + ")");
        }
        RunStartupHook(entry);
        if (!engine->Scenes().SwitchNow(entry)) {
            std::cerr << program << ": scene " << entry.index << " (" << entry.file
                      << ") could not be loaded\n";
            return 1;
        }
        Loop();
        return Finish();
    } catch (const UsageError& e) {
        std::cerr << program << ": " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << program << ": " << e.what() << "\n";
        return 1;
    }
}

} // namespace

int RunSdlApp(int argc, const char* const* argv, const AppDefaults& defaults) {
    ReturnLargeFreedBlocks();
    const std::string& program = defaults.program;
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (parsed.outcome == ParsedCommandLine::Outcome::Help) {
        std::cout << UsageText(program);
        return parsed.ExitCode();
    }
    if (parsed.outcome == ParsedCommandLine::Outcome::Error) {
        std::cerr << program << ": " << parsed.message << "\n" << UsageText(program);
        return parsed.ExitCode();
    }
    std::string prefsError;
    AppPaths paths = ResolveAppPaths(parsed.options, defaults, prefsError);
    if (!paths.error.empty()) {
        std::cerr << program << ": " << paths.error << "\n";
        return 2;
    }
    auto sink = std::make_shared<ConsoleLogSink>();
    if (!prefsError.empty()) {
        Log(sink).Warning(prefsError);
    }
    return App(parsed.options, std::move(paths), defaults, sink).Run();
}

} // namespace platform
