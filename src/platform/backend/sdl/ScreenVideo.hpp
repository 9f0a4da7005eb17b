#pragma once
// Starting SDL's video for a window the player can see. With no display SDL falls back to drivers
// that show nothing (offscreen, dummy), and a windowed run would go on unseen and never stop. So
// unless SDL_VIDEODRIVER names a driver, only the drivers that show on a screen are tried, and when
// none starts the run ends with one line that says so and points to --headless.
#include "platform/backend/sdl/SdlLibraries.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

// Whether a Wayland client could reach a compositor, by libwayland's own rules: a socket handed
// over (WAYLAND_SOCKET), an absolute WAYLAND_DISPLAY, or a runtime folder (XDG_RUNTIME_DIR) to look
// for the named or default socket in. Null or empty means unset.
bool WaylandReachable(const char* socket, const char* display, const char* runtimeDir);

// The comma-separated drivers to try, in SDL's order: every compiled-in driver that shows on a
// screen, Wayland only when it is reachable (its probe otherwise prints a complaint of its own).
std::string ScreenVideoDrivers(std::span<const std::string> compiled, bool waylandReachable);

// Starts SDL with `subsystems`, which include the video. Throws std::runtime_error when it cannot,
// saying there is no screen when the video is what failed.
std::unique_ptr<SdlLibraries> StartVideoOnScreen(std::uint32_t subsystems);

} // namespace platform
