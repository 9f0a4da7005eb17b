/*
 * Tries the sources in a fixed order and stops at the first that applies. A folder named by the
 * user or the build is final even when unusable, and the reason then goes into the result's error.
 * Only the installed folder is passed over without a message when it does not fit.
 */
#include "platform/backend/sdl/AssetLocation.hpp"

#include <system_error>

namespace platform {

namespace {

// With an error_code, a path that is missing or cannot be read gives false instead of an
// exception.
bool IsAssetFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "build.json", ec);
}

AssetLocation Checked(std::filesystem::path dir, const std::string& from) {
    AssetLocation location{std::move(dir), {}};
    std::error_code ec;
    if (!std::filesystem::is_directory(location.directory, ec)) {
        location.error = "asset folder " + location.directory.string() + " (" + from + ") does not exist";
    } else if (!IsAssetFolder(location.directory)) {
        location.error = "asset folder " + location.directory.string() + " (" + from + ") has no build.json";
    }
    return location;
}

} // namespace

AssetLocation LocateAssets(const std::optional<std::filesystem::path>& cliDir, const char* envValue,
                           const std::filesystem::path& executableDir, const std::string& program,
                           const std::filesystem::path& buildDefault) {
    if (cliDir) {
        return Checked(*cliDir, "--assets");
    }
    if (envValue && *envValue) {
        return Checked(envValue, "ELLOR_ASSETS");
    }
    if (!executableDir.empty()) {
        // From /opt/x/bin and program p this makes /opt/x/share/p/assets. The ".." is folded as
        // text, without looking at the disk or following links.
        auto installed = (executableDir / ".." / "share" / program / "assets").lexically_normal();
        if (IsAssetFolder(installed)) {
            return {installed, {}};
        }
    }
    return Checked(buildDefault, "the build's asset folder");
}

} // namespace platform
