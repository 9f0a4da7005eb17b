#pragma once
// The game's window: resizable, high-density aware, full screen on the desktop's mode when asked.
// It remembers the last windowed size (not the full-screen one) for settings.json.
#include "platform/backend/sdl/SdlHandles.hpp"
#include "platform/backend/sdl/WindowSettings.hpp"
#include "platform/base/Math.hpp"

#include <vector>

namespace platform {

class SdlWindow {
public:
    // A remembered size that no screen can hold gives way to the default size. Throws
    // std::runtime_error when SDL cannot make a window.
    SdlWindow(const char* title, const WindowSettings& remembered);

    SDL_Window* Get() const { return window.get(); }
    void ToggleFullscreen() { SetFullscreen(!fullscreen); }
    // Full screen on the desktop's mode, or back to the windowed size. Unchanged when SDL refuses.
    void SetFullscreen(bool wanted);
    bool IsFullscreen() const { return fullscreen; }
    // The size the window has when not full screen (at least kMinWindowSize wide); a windowed
    // window takes it at once, centred, a full-screen one when it leaves full screen.
    void SetWindowedSize(int width, int height);
    bool IsMinimized() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0; }
    // The sizes of the screens, in window points.
    static std::vector<ScreenSize> ScreenSizes();
    // Call after a resize: records the windowed size.
    void Resized();

    // Drawable pixels per window point, and the drawable size in pixels.
    Vec2 PixelScale() const;
    Vec2 DrawableSize() const;
    // The refresh rate of the display the window is on, 0 when unknown.
    int RefreshRate() const;

    WindowSettings Settings() const { return {windowedWidth, windowedHeight, fullscreen}; }

private:
    WindowHandle window;
    int windowedWidth = 0;
    int windowedHeight = 0;
    bool fullscreen = false;
};

} // namespace platform
