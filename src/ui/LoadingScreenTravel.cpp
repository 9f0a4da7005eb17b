/*
 * Sequences the shared part of a scene change: Travel opens the screen and starts LoadAfterWait,
 * which waits and then hands the load made by the subclass's StartLoad to ActivateOnKeyPress.
 */
#include "ui/LoadingScreenTravel.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Slider.hpp"
#include "ui/LoadingScreenFromMenu.hpp"
#include "ui/LoadingScreenProtocol.hpp"

namespace ellor {

namespace {
constexpr float kWaitBeforeLoadSeconds = 0.5f;
} // namespace

PLATFORM_REGISTER(LoadingScreenTravel, type) {
    type.Field("loadingScreen", &LoadingScreenTravel::loadingScreen)
        .Field("loading", &LoadingScreenTravel::loading)
        .Field("press", &LoadingScreenTravel::press)
        .Field("_slider", &LoadingScreenTravel::_slider);
}

void LoadingScreenTravel::Travel() {
    // A false result starts no routine, so this call never reaches StartLoad.
    if (OpenLoadingScreen(*loadingScreen)) {
        StartRoutine(LoadAfterWait());
    }
}

platform::Routine LoadingScreenTravel::LoadAfterWait() {
    co_await platform::Seconds(kWaitBeforeLoadSeconds);
    // The protocol runs as a routine of its own on this component; LoadAfterWait ends without
    // waiting for it.
    StartRoutine(ActivateOnKeyPress(StartLoad(Context().Scenes()), Input(), {loading, press, _slider}));
}

} // namespace ellor
