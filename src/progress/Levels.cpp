/*
 * Shows the optional Russian background on the first tick and swaps the level panel for the map on
 * the back operation.
 */
#include "progress/Levels.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/SceneObject.hpp"
#include "story/Language.hpp"

namespace ellor {

PLATFORM_REGISTER(Levels, type) {
    type.Field("_levels", &Levels::_levels)
        .Field("_locationImage", &Levels::_locationImage)
        .Field("_rusBackground", &Levels::_rusBackground)
        .Operation("BackHandler", &Levels::BackHandler);
}

void Levels::OnFirstTick() {
    // The language is read once, so a later change of language does not alter this panel.
    if (Language::lang() == kRussian && _rusBackground) {
        _rusBackground->SetActive(true);
    }
}

void Levels::BackHandler() {
    _levels->SetActive(false);
    _locationImage->SetActive(true);
}

} // namespace ellor
