// The game's executable: everything it does is in the SDL backend's app. The game's own start-up
// starts the audio manager (the stored volumes) and records a level started directly on the
// command line in the level progress.
#include "platform/backend/sdl/SdlApp.hpp"
#include "ui/GameStartUp.hpp"

int main(int argc, char** argv) {
    return platform::RunSdlApp(
        argc, argv, {"ellor", "Ellor", ELLOR_DEFAULT_ASSET_DIR, ELLOR_FONT_PATH, ellor::GameStartUp});
}
