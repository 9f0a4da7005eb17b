#pragma once
// Resolves the paths a map names and keeps them inside the assets root.
#include "platform/maps/TiledProperties.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::mapload {

class AssetPaths {
public:
    explicit AssetPaths(const std::optional<std::filesystem::path>& assetsRoot);

    // The path as it should be opened: baseDir / written, normalised. Refuses a path that leaves the
    // assets root; where and field name the place that wrote it.
    std::filesystem::path Open(const std::filesystem::path& baseDir, std::string_view written,
                               std::string_view where, std::string_view field) const;
    // The same check for a path to keep: resolved relative to the assets root when there is one.
    FileRef Keep(const std::filesystem::path& baseDir, std::string_view written, std::string_view where,
                 std::string_view field) const;
    // Refuses a file that is itself outside the root.
    void CheckInside(const std::filesystem::path& file, std::string_view where) const;

private:
    std::optional<std::filesystem::path> Inside(const std::filesystem::path& path) const;

    std::optional<std::filesystem::path> root; // absolute, normalised
};

} // namespace platform::mapload
