#pragma once
#include "platform/maps/AssetPaths.hpp"
#include "platform/maps/TiledMap.hpp"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform::mapload {

// One object of an object layer. Tile objects are left as written: the loader resolves their tile
// (its class taken when the object has none) once every tileset is known.
MapObject ReadObject(const nlohmann::json& json, const std::string& layerWhere, const AssetPaths& paths,
                     const std::filesystem::path& baseDir);

} // namespace platform::mapload
