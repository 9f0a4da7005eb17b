/*
 * Works out where a run finds its assets, preferences and font. Options, environment variables and
 * fallbacks are gathered here, and LocateAssets and ResolvePrefsDir are given them to choose from.
 * Their failures come back as text beside the paths.
 */
#include "platform/backend/sdl/AppPaths.hpp"

#include "platform/backend/sdl/AssetLocation.hpp"
#include "platform/backend/sdl/SdlApp.hpp"
#include "platform/storage/PrefsDirectory.hpp"

#include <SDL.h>
#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

// SDL hands over a string that the caller must free, so it is copied and released here. Null
// becomes an empty path.
std::filesystem::path TakeSdlPath(char* path) {
    if (!path) {
        return {};
    }
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

} // namespace

AppPaths ResolveAppPaths(const LaunchOptions& options, const AppDefaults& defaults, std::string& prefsError) {
    AppPaths paths;
    const auto location =
        LocateAssets(options.assets, std::getenv("ELLOR_ASSETS"), TakeSdlPath(SDL_GetBasePath()),
                     defaults.program, defaults.buildAssetDir);
    paths.assets = location.directory;
    paths.error = location.error;

    const char* prefsEnv = std::getenv("ELLOR_PREFS_DIR");
    std::filesystem::path platformDefault;
    // A variable that is set but empty counts as unset.
    if (!options.prefs && !(prefsEnv && *prefsEnv)) {
        // Only asked for when used: SDL creates the folder.
        platformDefault = TakeSdlPath(SDL_GetPrefPath(defaults.program.c_str(), defaults.title.c_str()));
        // A program called demo then gets demo-prefs in the working directory.
        if (platformDefault.empty()) {
            platformDefault = std::filesystem::current_path() / (defaults.program + "-prefs");
        }
    }
    std::error_code ec;
    paths.prefsDir = ResolvePrefsDir(options.prefs, prefsEnv, platformDefault, ec);
    if (ec) {
        prefsError = "preference folder " + paths.prefsDir.string() + " cannot be made: " + ec.message();
    }

    std::error_code fontEc;
    const auto installedFont = paths.assets / "fonts" / "DejaVuSans.ttf";
    // With an error code passed, a failed check selects the default font instead of throwing.
    paths.font = std::filesystem::is_regular_file(installedFont, fontEc) ? installedFont : defaults.fontPath;
    return paths;
}

} // namespace platform
