/*
 * Resolves paths written in map data and refuses those that leave the assets root. The constructor
 * normalises the root once, and Inside compares each path with it by text. Without a root nothing
 * is refused.
 */
#include "platform/maps/AssetPaths.hpp"

#include "platform/maps/JsonFields.hpp"

namespace platform::mapload {

namespace {
std::filesystem::path Normal(const std::filesystem::path& path) {
    return std::filesystem::absolute(path).lexically_normal();
}
} // namespace

AssetPaths::AssetPaths(const std::optional<std::filesystem::path>& assetsRoot) {
    if (assetsRoot) {
        root = Normal(*assetsRoot);
        // "assets/" and "assets" are the same root; a trailing separator would upset the comparison.
        if (!root->has_filename()) {
            root = root->parent_path();
        }
    }
}

std::optional<std::filesystem::path> AssetPaths::Inside(const std::filesystem::path& path) const {
    const auto relative = Normal(path).lexically_relative(*root);
    // Empty means no relative path exists, as between two drives on Windows.
    if (relative.empty()) {
        return std::nullopt;
    }
    const auto first = *relative.begin();
    if (first == "..") {
        return std::nullopt;
    }
    return relative;
}

std::filesystem::path AssetPaths::Open(const std::filesystem::path& baseDir, std::string_view written,
                                       std::string_view where, std::string_view field) const {
    // An absolute written path replaces baseDir here, so it meets the same check.
    const auto path = (baseDir / std::filesystem::path(written)).lexically_normal();
    if (root && !Inside(path)) {
        Fail(where, field, "path \"" + std::string(written) + "\" leaves the assets folder");
    }
    return path;
}

FileRef AssetPaths::Keep(const std::filesystem::path& baseDir, std::string_view written,
                         std::string_view where, std::string_view field) const {
    FileRef ref{std::string(written), {}};
    // An empty path stays empty; joining it would yield baseDir itself.
    if (written.empty()) {
        return ref;
    }
    ref.resolved = Open(baseDir, written, where, field);
    if (root) {
        // Open has already thrown for a path outside, so this result holds a value.
        ref.resolved = *Inside(ref.resolved);
    }
    return ref;
}

void AssetPaths::CheckInside(const std::filesystem::path& file, std::string_view where) const {
    if (root && !Inside(file)) {
        Fail(where, "", "the file lies outside the assets folder");
    }
}

} // namespace platform::mapload
