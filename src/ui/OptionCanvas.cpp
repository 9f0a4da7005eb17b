/*
 * Closes the options panel and brings the pause panel back, leaving the game clock as it was.
 */
#include "ui/OptionCanvas.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(OptionCanvas, type) {
    type.Field("optionsMenuUI", &OptionCanvas::optionsMenuUI)
        .Field("pauseMenuUI", &OptionCanvas::pauseMenuUI)
        .Field("pauseCanvas", &OptionCanvas::pauseCanvas)
        .Operation("BackHandler", &OptionCanvas::BackHandler);
}

void OptionCanvas::BackHandler() {
    // Both are switched on, since the pause panel sits inside this canvas.
    pauseCanvas->SetActive(true);
    pauseMenuUI->SetActive(true);
    optionsMenuUI->SetActive(false);
}

} // namespace ellor
