/*
 * Answers lookups on a loaded map: splits a raw gid into an id and flips, and finds tilesets,
 * tiles, properties and layers. Tileset::Tile and TiledMap::Resolve use binary searches, so they
 * need tiles sorted by id and tilesets sorted by first gid. Results point into the vectors
 * searched and stay valid only while those vectors are left unchanged.
 */
#include "platform/maps/TiledMap.hpp"

#include <algorithm>

namespace platform {

// A raw 0x80000005 becomes gid 5 with flipHorizontal set. Resolve expects the masked gid, so cells
// are decoded first.
TileCell DecodeGid(std::uint32_t raw) {
    TileCell cell;
    cell.gid = raw & ~kTileFlagMask;
    cell.flipHorizontal = (raw & kTileFlipHorizontal) != 0;
    cell.flipVertical = (raw & kTileFlipVertical) != 0;
    cell.flipDiagonal = (raw & kTileFlipDiagonal) != 0;
    cell.rotateHex120 = (raw & kTileRotateHex120) != 0;
    return cell;
}

const Property* FindProperty(const std::vector<Property>& properties, std::string_view name) {
    const auto it = std::find_if(properties.begin(), properties.end(),
                                 [name](const Property& p) { return p.name == name; });
    return it == properties.end() ? nullptr : &*it;
}

const TileInfo* Tileset::Tile(int localId) const {
    const auto it = std::lower_bound(tiles.begin(), tiles.end(), localId,
                                     [](const TileInfo& tile, int id) { return tile.id < id; });
    // The search stops at the first id not below localId, which is a later tile when localId is
    // not listed, so the id is compared again.
    return it != tiles.end() && it->id == localId ? &*it : nullptr;
}

std::optional<TileRef> TiledMap::Resolve(std::uint32_t gid) const {
    if (gid == 0) {
        return std::nullopt;
    }
    // The tileset with the largest first gid not above this one.
    const auto it =
        std::upper_bound(tilesets.begin(), tilesets.end(), gid, [](std::uint32_t g, const Tileset& t) {
            return g < static_cast<std::uint32_t>(t.firstGid);
        });
    if (it == tilesets.begin()) {
        return std::nullopt;
    }
    // With first gids 1 and 101, gid 100 falls to the first tileset as local id 99; if that is a
    // sheet of 64 tiles, the result is empty.
    const Tileset& tileset = *std::prev(it);
    const auto localId = static_cast<std::int64_t>(gid) - tileset.firstGid;
    const bool inSheet = localId < tileset.tileCount;
    // Image collections number their tiles freely: any id they list counts.
    if (!inSheet && (tileset.image || tileset.Tile(static_cast<int>(localId)) == nullptr)) {
        return std::nullopt;
    }
    return TileRef{&tileset, static_cast<int>(localId)};
}

const ObjectLayer* TiledMap::FindObjectLayer(std::string_view name) const {
    const auto it = std::find_if(objectLayers.begin(), objectLayers.end(),
                                 [name](const ObjectLayer& layer) { return layer.name == name; });
    return it == objectLayers.end() ? nullptr : &*it;
}

const TileLayer* TiledMap::FindTileLayer(std::string_view name) const {
    const auto it = std::find_if(tileLayers.begin(), tileLayers.end(),
                                 [name](const TileLayer& layer) { return layer.name == name; });
    return it == tileLayers.end() ? nullptr : &*it;
}

} // namespace platform
