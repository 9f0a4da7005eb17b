#pragma once
// The command line of the game executable, parsed without starting SDL so it can be tested.
// The parsed options are also kept in RunContext::Static<LaunchOptions>() for the game to read
// (the scene a run started at, for instance). The chosen --lang also becomes what
// Services::SystemLanguage() returns.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// `--scene N` or `--scene NAME`.
struct SceneChoice {
    std::optional<int> index; // set when the value is a plain non-negative number
    std::string name;         // the value as given otherwise
};

struct LaunchOptions {
    std::optional<SceneChoice> scene;
    bool headless = false;
    std::optional<long long> frames; // quit after this many frames
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> replay;
    std::optional<std::filesystem::path> prefs;
    std::optional<std::filesystem::path> assets;
    std::optional<std::string> language; // "en" or "ru"
    std::optional<bool> fullscreen;      // --fullscreen or --windowed; unset: the mode the window had last
};

struct ParsedCommandLine {
    enum class Outcome { Run, Help, Error };
    Outcome outcome = Outcome::Run;
    LaunchOptions options;
    std::string message; // what is wrong, for Error

    // What the process exits with when it does not run: 0 after --help, 2 for bad arguments.
    int ExitCode() const { return outcome == Outcome::Error ? 2 : 0; }
};

// `args` excludes the program name. Options take their value as the next argument or after '='.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args);
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

std::string UsageText(std::string_view program);

} // namespace platform
