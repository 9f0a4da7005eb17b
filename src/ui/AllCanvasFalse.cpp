/*
 * Switches a level over to its loading screen in one go, on this component's first tick; all three
 * references must be set.
 */
#include "ui/AllCanvasFalse.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(AllCanvasFalse, type) {
    type.Field("_allCanvas", &AllCanvasFalse::_allCanvas)
        .Field("_loadingScreenMusic", &AllCanvasFalse::_loadingScreenMusic)
        .Field("_lvlMusic", &AllCanvasFalse::_lvlMusic);
}

void AllCanvasFalse::OnFirstTick() {
    _lvlMusic->Stop();
    _loadingScreenMusic->Play();
    _allCanvas->SetActive(false);
}

} // namespace ellor
