/*
 * Wraps one SDL window and keeps the size it has, or will go back to, outside full screen. The
 * constructor fits the remembered size to the displays before it makes the window. Later sizes
 * come in through SetWindowedSize, or through Resized, which skips states whose size is not the
 * windowed one. Those sizes are in window points; DrawableSize and PixelScale relate them to
 * pixels.
 */
#include "platform/backend/sdl/SdlWindow.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {

namespace {
// Evaluated left to right as 320 * 9 / 16 = 180; dividing 9 by 16 first would give 0 in integers.
constexpr int kMinWindowHeight = kMinWindowSize * 9 / 16;
} // namespace

std::vector<ScreenSize> SdlWindow::ScreenSizes() {
    std::vector<ScreenSize> screens;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        // A display whose bounds cannot be read is left out. If none can, the list is empty and
        // FitToScreens keeps the remembered size.
        if (SDL_GetDisplayBounds(i, &bounds) == 0) {
            screens.push_back({bounds.w, bounds.h});
        }
    }
    return screens;
}

SdlWindow::SdlWindow(const char* title, const WindowSettings& remembered) {
    const WindowSettings settings = FitToScreens(remembered, ScreenSizes());
    windowedWidth = settings.width;
    windowedHeight = settings.height;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                  settings.height, flags));
    if (!window) {
        throw std::runtime_error(std::string("window cannot be made: ") + SDL_GetError());
    }
    fullscreen = settings.fullscreen;
    SDL_SetWindowMinimumSize(window.get(), kMinWindowSize, kMinWindowHeight);
}

void SdlWindow::SetFullscreen(bool wanted) {
    if (wanted == fullscreen) {
        return;
    }
    if (SDL_SetWindowFullscreen(window.get(), wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        fullscreen = wanted;
    }
}

void SdlWindow::SetWindowedSize(int width, int height) {
    windowedWidth = std::max(width, kMinWindowSize);
    windowedHeight = std::max(height, kMinWindowHeight);
    if (!fullscreen && (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MAXIMIZED) != 0) {
        // Restored first, so that the new size goes to a normal window and not to a maximized one.
        SDL_RestoreWindow(window.get());
    }
    SDL_SetWindowSize(window.get(), windowedWidth, windowedHeight);
    if (!fullscreen) {
        SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void SdlWindow::Resized() {
    if (fullscreen ||
        (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0) {
        return;
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window.get(), &w, &h);
    // Width and height are recorded as a pair or not at all, so a size under the minimum leaves
    // the last good one in place.
    if (w >= kMinWindowSize && h >= kMinWindowHeight) {
        windowedWidth = w;
        windowedHeight = h;
    }
}

Vec2 SdlWindow::DrawableSize() const {
    int w = 0;
    int h = 0;
    // With no renderer on the window yet, this call fails and leaves both at 0, which leads to the
    // window's own pixel size below.
    SDL_GetRendererOutputSize(SDL_GetRenderer(window.get()), &w, &h);
    if (w <= 0 || h <= 0) {
        SDL_GetWindowSizeInPixels(window.get(), &w, &h);
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::PixelScale() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window.get(), &w, &h);
    const Vec2 drawable = DrawableSize();
    if (w <= 0 || h <= 0) {
        return {1, 1};
    }
    // A window 1280 points wide with 2560 drawable pixels gives 2; the check above keeps a zero
    // size out of the division.
    return {drawable.x / static_cast<float>(w), drawable.y / static_cast<float>(h)};
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window.get());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0;
    }
    return mode.refresh_rate;
}

} // namespace platform
