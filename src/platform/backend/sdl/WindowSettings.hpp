#pragma once
// The window's remembered size and full-screen state, in settings.json beside the preference file.
// It is kept out of the preference store on purpose: the game's reset deletes every key there.
//   {"window": {"width": 1280, "height": 720, "fullscreen": false}}
// Other members of the file are kept as they are when the window part is written.
#include "platform/storage/SaveStreak.hpp"

#include <filesystem>
#include <span>
#include <string>

namespace platform {

class Log;

struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;

    bool operator==(const WindowSettings&) const = default;
};

inline constexpr int kMinWindowSize = 320;

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Missing file or member, or a size that is not a whole number of at least kMinWindowSize: the
// defaults. A broken file is logged (engine channel) and ignored.
WindowSettings ReadWindowSettings(const std::filesystem::path& file, Log& log);
// The remembered size when one of the screens can hold it, the default size otherwise (a size
// remembered from a larger screen, or written by hand). No screens known: unchanged.
WindowSettings FitToScreens(WindowSettings settings, std::span<const ScreenSize> screens);

// settings.json as a run writes it, at every change and at the end. A write that fails (disk full,
// folder read-only) leaves the file as it was and is said once per streak (SaveStreak); the window
// keeps its state, and the next write carries it.
class WindowSettingsWriter {
public:
    // `log` (engine channel) must outlive the writer.
    WindowSettingsWriter(std::filesystem::path file, Log& log) : file(std::move(file)), log(log) {}

    // False when the file could not be written.
    bool Write(const WindowSettings& settings);
    void ReportTroubleTo(SaveTrouble* trouble) { streak.ReportTo(trouble); }
    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
    Log& log;
    SaveStreak streak{"window settings"};
};

} // namespace platform
