/*
 * Passes display requests on to the window and keeps no copy of its state: the getters ask the
 * window or SDL afresh. Both window setters end in Changed(), which tells the app first and then
 * saves the settings. Pointer visibility goes straight to SDL and is not saved.
 */
#include "platform/backend/sdl/SdlDisplay.hpp"

#include "platform/backend/sdl/SdlWindow.hpp"
#include "platform/backend/sdl/WindowSettings.hpp"

#include <SDL.h>

namespace platform {

SdlDisplay::SdlDisplay(SdlWindow& window, WindowSettingsWriter& settingsFile, std::function<void()> changed)
    : window(window), settingsFile(settingsFile), changed(std::move(changed)) {}

bool SdlDisplay::IsFullscreen() const {
    return window.IsFullscreen();
}

void SdlDisplay::SetFullscreen(bool fullscreen) {
    window.SetFullscreen(fullscreen);
    Changed();
}

WindowSize SdlDisplay::WindowedSize() const {
    const WindowSettings settings = window.Settings();
    return {settings.width, settings.height};
}

void SdlDisplay::SetWindowedSize(WindowSize size) {
    window.SetWindowedSize(size.width, size.height);
    Changed();
}

std::vector<WindowSize> SdlDisplay::ScreenSizes() const {
    std::vector<WindowSize> out;
    for (const ScreenSize& screen : SdlWindow::ScreenSizes()) {
        out.push_back({screen.width, screen.height});
    }
    return out;
}

bool SdlDisplay::PointerVisible() const {
    // SDL_QUERY reports the cursor's state without changing it.
    return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

void SdlDisplay::SetPointerVisible(bool visible) {
    // Asked every frame by a game that keeps it shown: only a change reaches SDL.
    if (PointerVisible() != visible) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

void SdlDisplay::Changed() {
    // An empty callback is allowed; calling an empty std::function would throw.
    if (changed) {
        changed();
    }
    // The settings are read back from the window after the change, so the file gets what the
    // window holds rather than what the caller passed.
    settingsFile.Write(window.Settings());
}

} // namespace platform
