#pragma once
// The game executable: command line, SDL start-up, window or off-screen device, the frame loop
// with recording and replay, screenshot and shutdown. main() only hands over its arguments.
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

class RunContext;
struct BuildEntry;

// What the executable tells the app about itself: its names (the engine knows no game), its build's
// asset folder (used when no installed one is found) and the font.
struct AppDefaults {
    std::string program; // the executable's name: messages, share/<program>/assets, the prefs folder
    std::string title;   // the window's title and the prefs folder's application name
    std::filesystem::path buildAssetDir;
    std::filesystem::path fontPath;
    // The game's own start-up: runs once, after the run context exists and before the first scene
    // is built. `start` is the scene the run starts at; the parsed command line is in
    // run.Static<LaunchOptions>(). A failure is logged and the run goes on.
    std::function<void(RunContext& run, const BuildEntry& start)> beforeFirstScene;
};

// Exit codes: 0 done, 1 the game could not start or save what was asked, 2 bad arguments.
int RunSdlApp(int argc, const char* const* argv, const AppDefaults& defaults);

} // namespace platform
