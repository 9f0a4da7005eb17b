#pragma once
// The game's window as a game's options change it: full screen or not, and the size it has when not
// full screen, both kept between runs by the backend; and whether the system pointer shows over it.
// A run without a window (headless, tests) keeps what it is told for the run and shows nothing.
#include <vector>

namespace platform {

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

class DisplayService {
public:
    virtual ~DisplayService() = default;

    virtual bool IsFullscreen() const = 0;
    virtual void SetFullscreen(bool fullscreen) = 0;
    // The size in window points the window has when it is not full screen.
    virtual WindowSize WindowedSize() const = 0;
    // A full-screen window takes the new size when it leaves full screen.
    virtual void SetWindowedSize(WindowSize size) = 0;
    // The screens' sizes, so a game offers only window sizes that fit; empty when unknown.
    virtual std::vector<WindowSize> ScreenSizes() const = 0;
    // The system pointer over the window (shown from the start).
    virtual bool PointerVisible() const = 0;
    virtual void SetPointerVisible(bool visible) = 0;
};

// No window: remembers for the run what it was told.
class HeadlessDisplay final : public DisplayService {
public:
    bool IsFullscreen() const override { return fullscreen; }
    void SetFullscreen(bool value) override { fullscreen = value; }
    WindowSize WindowedSize() const override { return size; }
    void SetWindowedSize(WindowSize value) override { size = value; }
    std::vector<WindowSize> ScreenSizes() const override { return {}; }
    bool PointerVisible() const override { return pointerVisible; }
    void SetPointerVisible(bool visible) override { pointerVisible = visible; }

private:
    bool fullscreen = false;
    bool pointerVisible = true;
    WindowSize size{1280, 720};
};

} // namespace platform
