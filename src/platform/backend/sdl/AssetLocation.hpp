#pragma once
// Where the game's assets are: --assets, else ELLOR_ASSETS, else the installed assets beside the
// binary's folder (../share/<program>/assets), else the build's own asset folder.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct AssetLocation {
    std::filesystem::path directory;
    std::string error; // set when the chosen folder does not exist or has no build.json
};

// `envValue` as getenv gives it (null or empty = unset); `executableDir` may be empty when unknown.
AssetLocation LocateAssets(const std::optional<std::filesystem::path>& cliDir, const char* envValue,
                           const std::filesystem::path& executableDir, const std::string& program,
                           const std::filesystem::path& buildDefault);

} // namespace platform
