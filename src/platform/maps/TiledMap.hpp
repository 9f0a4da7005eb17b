#pragma once
// A Tiled map as the game uses it: finite, orthogonal, uncompressed. Pixel coordinates, y down, exactly
// as Tiled writes them; MapPlacement.hpp turns them into world units.
#include "platform/base/Math.hpp"
#include "platform/maps/TiledProperties.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Tiled keeps a tile's flips in the top four bits of its gid.
inline constexpr std::uint32_t kTileFlipHorizontal = 0x80000000u;
inline constexpr std::uint32_t kTileFlipVertical = 0x40000000u;
inline constexpr std::uint32_t kTileFlipDiagonal = 0x20000000u;
inline constexpr std::uint32_t kTileRotateHex120 = 0x10000000u;
inline constexpr std::uint32_t kTileFlagMask = 0xF0000000u;

// One placed tile: the gid with the flag bits masked off (0 = empty) and the flips kept apart.
struct TileCell {
    std::uint32_t gid = 0;
    bool flipHorizontal = false;
    bool flipVertical = false;
    bool flipDiagonal = false;
    bool rotateHex120 = false;

    bool Empty() const { return gid == 0; }
    bool operator==(const TileCell&) const = default;
};

TileCell DecodeGid(std::uint32_t raw);

struct TileFrame {
    int tileId = 0;
    int durationMs = 0;
};

// What a tileset says about one of its tiles.
struct TileInfo {
    int id = 0;       // local to the tileset
    std::string type; // "type" (Tiled 1.8) or "class" (later Tiled)
    std::vector<Property> properties;
    std::optional<FileRef> image; // tiles of an image-collection tileset carry their own image
    int imageWidth = 0;
    int imageHeight = 0;
    std::vector<TileFrame> animation;
};

struct Tileset {
    int firstGid = 1;
    std::string name;
    std::string className;
    std::filesystem::path source; // the external .tsj, empty when embedded in the map
    int tileWidth = 0;
    int tileHeight = 0;
    int columns = 0;
    int tileCount = 0;
    std::optional<FileRef> image; // empty for an image-collection tileset
    int imageWidth = 0;
    int imageHeight = 0;
    int margin = 0;
    int spacing = 0;
    Vec2 tileOffset{0, 0};
    std::vector<Property> properties;
    std::vector<TileInfo> tiles; // only the tiles Tiled stored something for, sorted by id

    const TileInfo* Tile(int localId) const;
};

// Shared by tile and object layers. Layers inside groups are flattened: offsets add up, opacities and
// parallax factors multiply, and a layer is visible only when all its groups are.
struct LayerInfo {
    int id = 0;
    std::string name;
    std::string groupPath; // names of the enclosing groups, "Outer/Inner"; empty at the top
    std::string className;
    int drawOrder = 0; // index among all flattened layers, bottom first
    bool visible = true;
    float opacity = 1;
    Vec2 offset{0, 0}; // pixels
    Vec2 parallax{1, 1};
    std::optional<Color> tint;
    std::vector<Property> properties;
};

struct TileLayer : LayerInfo {
    int width = 0;
    int height = 0;
    std::vector<TileCell> cells; // row by row, top row first

    const TileCell& At(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
};

enum class ObjectShape { Rectangle, Ellipse, Point, Polygon, Polyline, Tile, Text };

struct MapObject {
    int id = 0;
    std::string name;
    // "type" (Tiled 1.8) or "class" (later Tiled); a tile object without one takes its tile's.
    std::string type;
    ObjectShape shape = ObjectShape::Rectangle;
    // The anchor: top-left for rectangles and ellipses, bottom-left for tile objects, the point itself.
    Vec2 position{0, 0};
    Vec2 size{0, 0};
    float rotation = 0; // degrees clockwise about the anchor, as Tiled shows it
    bool visible = true;
    TileCell tile;            // tile objects: gid and flips
    std::vector<Vec2> points; // polygons and polylines: relative to the anchor, unrotated
    std::string text;         // text objects
    // The object's own properties (a tile's properties stay with the tile: map.Resolve(tile.gid)).
    std::vector<Property> properties;
};

struct ObjectLayer : LayerInfo {
    std::vector<MapObject> objects;
};

// A gid resolved to its tileset.
struct TileRef {
    const Tileset* tileset = nullptr;
    int localId = 0;

    const TileInfo* Info() const { return tileset->Tile(localId); }
};

struct TiledMap {
    std::filesystem::path file;
    std::string version;
    std::string tiledVersion;
    std::string className;
    int width = 0; // in tiles
    int height = 0;
    int tileWidth = 0; // pixels
    int tileHeight = 0;
    std::optional<Color> backgroundColor;
    std::vector<Property> properties;
    std::vector<Tileset> tilesets; // sorted by firstGid
    std::vector<TileLayer> tileLayers;
    std::vector<ObjectLayer> objectLayers;

    float PixelWidth() const { return static_cast<float>(width * tileWidth); }
    float PixelHeight() const { return static_cast<float>(height * tileHeight); }

    // The tileset holding a (flag-free) gid, or nothing for 0 or a gid past every tileset.
    std::optional<TileRef> Resolve(std::uint32_t gid) const;
    const ObjectLayer* FindObjectLayer(std::string_view name) const;
    const TileLayer* FindTileLayer(std::string_view name) const;
};

} // namespace platform
