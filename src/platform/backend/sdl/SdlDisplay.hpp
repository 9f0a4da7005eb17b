#pragma once
// The display service of a windowed run: changes the window at once and writes settings.json
// straight away, so the choice is kept even if the run does not end cleanly.
#include "platform/core/DisplayService.hpp"

#include <functional>

namespace platform {

class SdlWindow;
class WindowSettingsWriter;

class SdlDisplay final : public DisplayService {
public:
    // `changed` runs after each change the window took (the app re-reads its drawable size).
    // Both must outlive the display.
    SdlDisplay(SdlWindow& window, WindowSettingsWriter& settingsFile, std::function<void()> changed);

    bool IsFullscreen() const override;
    void SetFullscreen(bool fullscreen) override;
    WindowSize WindowedSize() const override;
    void SetWindowedSize(WindowSize size) override;
    std::vector<WindowSize> ScreenSizes() const override;
    bool PointerVisible() const override;
    void SetPointerVisible(bool visible) override;

private:
    void Changed();

    SdlWindow& window;
    WindowSettingsWriter& settingsFile;
    std::function<void()> changed;
};

} // namespace platform
