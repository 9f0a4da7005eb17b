#pragma once
#include "platform/maps/JsonFields.hpp"
#include "platform/maps/TiledMap.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::mapload {

// Standard base64 (with or without padding, whitespace ignored); nothing on a bad character or length.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

// A tile layer's "data": a JSON array of gids, or base64 of little-endian 32-bit gids. Compressed data
// is refused. Exactly width * height cells.
std::vector<TileCell> ReadTileData(const Fields& layer, int width, int height);

} // namespace platform::mapload
