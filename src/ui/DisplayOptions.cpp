/*
 * Asks the display service afresh for each redraw and each step, and keeps no copy of the window's
 * state. The size buttons go through StepSize, which takes the choices that fit, picks a neighbour
 * by area and hands it to the service. Show then copies the service's state into the toggle and
 * the label.
 */
#include "ui/DisplayOptions.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"

#include <algorithm>
#include <string>

namespace ellor {

namespace {

// Keep these in ascending order of area: StepSize takes the first larger one from the front and
// the first smaller one from the back, and SizeChoices falls back on the first entry as the
// smallest.
constexpr platform::WindowSize kSizes[] = {
    {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3200, 1800}, {3840, 2160},
};

// Width and height must both fit on the same screen, and an exact match counts. With no screen
// known, every size fits.
bool Fits(platform::WindowSize size, const std::vector<platform::WindowSize>& screens) {
    return screens.empty() || std::any_of(screens.begin(), screens.end(), [&](platform::WindowSize screen) {
               return size.width <= screen.width && size.height <= screen.height;
           });
}

long Area(platform::WindowSize size) {
    return static_cast<long>(size.width) * size.height;
}

} // namespace

PLATFORM_REGISTER(DisplayOptions, type) {
    type.Field("fullscreenToggle", &DisplayOptions::fullscreenToggle)
        .Field("sizeLabel", &DisplayOptions::sizeLabel)
        .Operation("SetFullscreen", &DisplayOptions::SetFullscreen)
        .Operation("NextSize", &DisplayOptions::NextSize)
        .Operation("PreviousSize", &DisplayOptions::PreviousSize);
}

void DisplayOptions::OnEnabled() {
    Show();
}

void DisplayOptions::OnFrameTick() {
    Show();
}

void DisplayOptions::SetFullscreen(bool fullscreen) {
    platform::DisplayService& display = Context().Display();
    if (display.IsFullscreen() != fullscreen) {
        display.SetFullscreen(fullscreen);
    }
    Show();
}

void DisplayOptions::NextSize() {
    StepSize(1);
}

void DisplayOptions::PreviousSize() {
    StepSize(-1);
}

std::vector<platform::WindowSize> DisplayOptions::SizeChoices() const {
    const std::vector<platform::WindowSize> screens = Context().Display().ScreenSizes();
    std::vector<platform::WindowSize> out;
    for (platform::WindowSize size : kSizes) {
        if (Fits(size, screens)) {
            out.push_back(size);
        }
    }
    if (out.empty()) {
        out.push_back(kSizes[0]); // a screen smaller than every choice: the smallest window
    }
    return out;
}

// From a size not in the list (the window was resized by hand), the step goes to the nearest
// choice that way.
void DisplayOptions::StepSize(int direction) {
    platform::DisplayService& display = Context().Display();
    const std::vector<platform::WindowSize> choices = SizeChoices();
    // Area places a window of any shape among the choices: 1500 × 900 is 1350000, between 1366 ×
    // 768 (1049088) and 1600 × 900 (1440000), so those two are its neighbours.
    const long now = Area(display.WindowedSize());
    // This wrap-around value stays when no choice lies further that way: on a 1920 × 1080 screen,
    // the step up from 1920 × 1080 gives 1280 × 720. SizeChoices never returns an empty list,
    // which front and back rely on.
    platform::WindowSize next = direction > 0 ? choices.front() : choices.back();
    if (direction > 0) {
        const auto larger = std::find_if(choices.begin(), choices.end(),
                                         [&](platform::WindowSize s) { return Area(s) > now; });
        if (larger != choices.end()) {
            next = *larger;
        }
    } else {
        const auto smaller = std::find_if(choices.rbegin(), choices.rend(),
                                          [&](platform::WindowSize s) { return Area(s) < now; });
        if (smaller != choices.rend()) {
            next = *smaller;
        }
    }
    display.SetWindowedSize(next);
    Show();
}

void DisplayOptions::Show() {
    const platform::DisplayService& display = Context().Display();
    if (fullscreenToggle) {
        // Set without notifying, because the toggle's change handler is SetFullscreen and a redraw
        // must not become a request to switch.
        fullscreenToggle->SetIsOnWithoutNotify(display.IsFullscreen());
    }
    if (sizeLabel) {
        const platform::WindowSize size = display.WindowedSize();
        sizeLabel->SetText(std::to_string(size.width) + " × " + std::to_string(size.height));
    }
}

} // namespace ellor
