#pragma once
// The display service of a windowed run: changes the window at once and writes settings.json
// straight away, so the choice is kept even if the run does not end cleanly.
#include "platform/core/DisplayService.hpp"

#include <filesystem>
#include <functional>

namespace platform {

class Log;
class SdlWindow;

class SdlDisplay final : public DisplayService {
public:
    // `changed` runs after each change the window took (the app re-reads its drawable size).
    SdlDisplay(SdlWindow& window, std::filesystem::path settingsFile, Log& log,
               std::function<void()> changed);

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
    std::filesystem::path settingsFile;
    Log& log;
    std::function<void()> changed;
};

} // namespace platform
