#pragma once
// The static geometry of a map's tile layers, as few filled, axis-aligned boxes.
//
// Each tile's kind comes from its tileset's per-tile string property "collider": "solid" (ground), "none"
// or absent (no collider), or any other name for a trigger volume of that name. Every tile layer
// contributes, hidden ones too (a hidden layer is a common way to paint collision only), except a layer
// whose bool property "collider" is false. Layers with the same offset share one grid, so a solid run
// painted across two layers still becomes one box; each kind is merged on its own, so a trigger volume
// never swallows or splits the ground. Boxes cover the map's grid cells, whatever the tiles' image size.
#include "platform/base/Math.hpp"
#include "platform/maps/GridMerge.hpp"
#include "platform/maps/MapPlacement.hpp"
#include "platform/maps/TiledMap.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::string_view kSolidCollider = "solid";
inline constexpr std::string_view kNoCollider = "none";

struct TileShape {
    std::string kind; // "solid" or a trigger volume's name
    bool trigger = false;
    Vec2 centre{0, 0}; // world units
    Vec2 size{0, 0};
    GridRect cells; // in map cells, rows counted from the top; kind unused
};

// A tile's collider kind: "solid", a trigger name, or empty for none. Throws MapError when the tile's
// "collider" property is not a string.
std::string TileColliderKind(const TiledMap& map, std::uint32_t gid);
// False when the layer's "collider" property is false; throws MapError when that property is not a bool.
bool LayerMakesColliders(const TiledMap& map, const TileLayer& layer);

// Solid boxes first, then trigger volumes by name; within a kind, top row first.
std::vector<TileShape> BuildTileColliders(const TiledMap& map, float pixelsPerUnit = kDefaultPixelsPerUnit);
// The same for one tile layer of the map on its own (its "collider" property is not consulted).
std::vector<TileShape> BuildLayerColliders(const TiledMap& map, const TileLayer& layer,
                                           float pixelsPerUnit = kDefaultPixelsPerUnit);

} // namespace platform
