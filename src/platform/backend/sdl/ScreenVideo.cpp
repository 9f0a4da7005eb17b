/*
 * Narrows SDL's choice of video driver before video starts. StartVideoOnScreen gathers the names
 * of the compiled-in drivers, ScreenVideoDrivers filters them using the answer from
 * WaylandReachable, and the joined list becomes SDL's driver hint. The hint has to be set before
 * the video subsystem is added, because SDL reads it while starting video.
 */
#include "platform/backend/sdl/ScreenVideo.hpp"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// SDL's drivers that draw into memory only (evdev is the dummy driver with raw input devices).
constexpr std::array<std::string_view, 3> kUnseenDrivers = {"offscreen", "dummy", "evdev"};

bool IsSet(const char* value) {
    return value && *value;
}

} // namespace

bool WaylandReachable(const char* socket, const char* display, const char* runtimeDir) {
    // IsSet comes before display[0], so a null name is not dereferenced. A relative name such as
    // wayland-1 does not count by itself; it needs the runtime folder.
    return IsSet(socket) || (IsSet(display) && display[0] == '/') || IsSet(runtimeDir);
}

std::string ScreenVideoDrivers(std::span<const std::string> compiled, bool waylandReachable) {
    std::string list;
    for (const std::string& driver : compiled) {
        const bool unseen =
            std::find(kUnseenDrivers.begin(), kUnseenDrivers.end(), driver) != kUnseenDrivers.end();
        // Given x11, wayland, offscreen and dummy, the result is "x11,wayland" when Wayland is
        // reachable and "x11" when it is not.
        if (unseen || (driver == "wayland" && !waylandReachable)) {
            continue;
        }
        list += (list.empty() ? "" : ",") + driver;
    }
    return list;
}

std::unique_ptr<SdlLibraries> StartVideoOnScreen(std::uint32_t subsystems) {
    const std::string noScreen = "no screen to show a window on";
    const std::string advice = "; --headless runs the game without one";
    // A driver the user named is theirs to choose, a memory-only one included.
    if (!IsSet(SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        std::vector<std::string> compiled;
        for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
            compiled.emplace_back(SDL_GetVideoDriver(i));
        }
        const std::string drivers = ScreenVideoDrivers(
            compiled, WaylandReachable(std::getenv("WAYLAND_SOCKET"), std::getenv("WAYLAND_DISPLAY"),
                                       std::getenv("XDG_RUNTIME_DIR")));
        // With no name left there is nothing to try, so the run ends here, before SDL is started.
        if (drivers.empty()) {
            throw std::runtime_error(noScreen + " (SDL has no display driver here)" + advice);
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    // Video is masked out here and added by itself below, so that its failure can be told from the
    // others and worded as a missing screen.
    auto sdl = std::make_unique<SdlLibraries>(subsystems & ~SDL_INIT_VIDEO);
    std::string error;
    if (!sdl->Add(SDL_INIT_VIDEO, error)) {
        throw std::runtime_error(noScreen + " (" + error + ")" + advice);
    }
    return sdl;
}

} // namespace platform
