#pragma once
// The folders a run uses, decided before SDL starts: assets, preferences (and the art cache and
// settings beside them), and the font.
#include "platform/core/LaunchOptions.hpp"

#include <filesystem>
#include <string>

namespace platform {

struct AppDefaults;

struct AppPaths {
    std::filesystem::path assets;
    std::filesystem::path prefsDir;
    std::filesystem::path font;
    std::string error; // set when the asset folder cannot be used

    std::filesystem::path ArtCache() const { return prefsDir / "art-cache"; }
    std::filesystem::path SoundCache() const { return prefsDir / "sound-cache"; }
    std::filesystem::path WindowSettingsFile() const { return prefsDir / "settings.json"; }
    std::filesystem::path UserBindingsFile() const { return prefsDir / "input.json"; }
};

// Reads ELLOR_ASSETS and ELLOR_PREFS_DIR; the prefs folder is created. `prefsError` receives a
// failure to create it (the run goes on and the store reports when it cannot save).
AppPaths ResolveAppPaths(const LaunchOptions& options, const AppDefaults& defaults, std::string& prefsError);

} // namespace platform
