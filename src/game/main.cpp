// The game's executable: everything it does is in the SDL backend's app.
#include "platform/backend/sdl/SdlApp.hpp"

int main(int argc, char** argv) {
    return platform::RunSdlApp(argc, argv, {"ellor", "Ellor", ELLOR_DEFAULT_ASSET_DIR, ELLOR_FONT_PATH});
}
