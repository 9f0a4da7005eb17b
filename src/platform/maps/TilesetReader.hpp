#pragma once
#include "platform/maps/AssetPaths.hpp"
#include "platform/maps/TiledLoader.hpp"
#include "platform/maps/TiledMap.hpp"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform::mapload {

// Reads the whole of a file through the options' reader, or from disk.
std::string ReadWholeFile(const MapLoadOptions& options, const std::filesystem::path& file,
                          std::string_view where);
// Parses JSON text; refuses what does not parse, naming the file.
nlohmann::json ParseJson(const std::string& text, const std::filesystem::path& file);

// One entry of a map's "tilesets": embedded, or {"firstgid", "source"} naming a .tsj beside the map.
Tileset ReadTileset(const nlohmann::json& entry, std::size_t index, const std::filesystem::path& mapFile,
                    const AssetPaths& paths, const MapLoadOptions& options);

} // namespace platform::mapload
