#pragma once
#include "platform/maps/TiledMap.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct MapLoadOptions {
    // When set, the map and every path it names (external tilesets, images, file properties) must lie
    // inside this folder; a path that climbs out of it is refused. Checked on the path's text, so a
    // symbolic link inside the root is not followed.
    std::optional<std::filesystem::path> assetsRoot = {};
    // Reads a whole file; the default reads from disk. The asset layer passes its own on platforms
    // where assets are not plain files. Throwing std::exception means "cannot read".
    std::function<std::string(const std::filesystem::path&)> readFile = {};
};

// The largest map read: tiles in all (a 4096 x 4096 map) and pixels along either side.
inline constexpr std::int64_t kMaxMapTiles = std::int64_t{1} << 24;
inline constexpr std::int64_t kMaxMapPixels = std::int64_t{1} << 24;

// Reads a Tiled JSON map (.tmj) and its external tilesets (.tsj). Supported: orthogonal finite maps,
// tile data as a JSON array or uncompressed base64, embedded and external tilesets, tile, object and
// group layers, custom properties. Anything else throws MapError naming the file and the field.
TiledMap LoadTiledMap(const std::filesystem::path& file, const MapLoadOptions& options = {});

} // namespace platform
