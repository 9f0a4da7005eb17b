#pragma once
// The window's remembered size and full-screen state, in settings.json beside the preference file.
// It is kept out of the preference store on purpose: the game's reset deletes every key there.
//   {"window": {"width": 1280, "height": 720, "fullscreen": false}}
// Other members of the file are kept as they are when the window part is written.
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
// False, logged, when the file cannot be written.
bool WriteWindowSettings(const std::filesystem::path& file, const WindowSettings& settings, Log& log);

} // namespace platform
