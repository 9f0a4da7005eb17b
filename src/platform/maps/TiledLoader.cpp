/*
 * Loads a Tiled JSON map into a TiledMap, or throws when something in it is not supported.
 * LoadTiledMap checks the header and size limits, then drives a MapReader through tilesets, layers
 * and a final pass that checks gids. Nested groups are flattened: their layers land in two lists,
 * tile and object, and carry the combined settings of the groups around them. The final pass must
 * come last, because it needs both the sorted tilesets and all the layers.
 */
#include "platform/maps/TiledLoader.hpp"

#include "platform/maps/AssetPaths.hpp"
#include "platform/maps/JsonFields.hpp"
#include "platform/maps/ObjectReader.hpp"
#include "platform/maps/PropertyReader.hpp"
#include "platform/maps/TileData.hpp"
#include "platform/maps/TilesetReader.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace platform {

namespace {
using mapload::Fields;

// What a group passes on to the layers inside it.
struct Inherited {
    // Names of the enclosing groups joined by slashes, outermost first; empty at the top level.
    std::string groupPath;
    // The defaults are neutral: offsets add up from zero, while parallax and opacity multiply from
    // one.
    Vec2 offset{0, 0};
    Vec2 parallax{1, 1};
    float opacity = 1;
    bool visible = true;
};

// Fills a map it does not own, so the map and the paths must outlive the reader. Call ReadTilesets
// and ReadLayers before ResolveTiles. If a call throws, the map is left partly filled.
class MapReader {
public:
    MapReader(TiledMap& map, const mapload::AssetPaths& paths) : map(map), paths(paths) {}

    // Goes through the layers in file order and calls itself for each group, so children take
    // their place in the draw order where their group stands. A group adds no entry of its own.
    void ReadLayers(const nlohmann::json& list, const Inherited& parent) {
        for (const auto& json : list) {
            // The first wrapper serves only to read the name, so that later errors can give the
            // layer's full path.
            const Fields first(json, File() + ": layer");
            const std::string name = first.String("name", "");
            const std::string fullName = parent.groupPath.empty() ? name : parent.groupPath + "/" + name;
            const Fields fields(json, File() + ": layer '" + fullName + "'");
            const std::string kind = fields.String("type");

            LayerInfo info;
            info.id = fields.Int("id", 0);
            info.name = name;
            info.groupPath = parent.groupPath;
            info.className = fields.String("class", "");
            // A layer inside a hidden group is hidden whatever its own flag says.
            info.visible = parent.visible && fields.Bool("visible", true);
            const float opacity = fields.Float("opacity", 1);
            // The negated test also refuses NaN. With each factor from 0 to 1, the product with
            // the parent's opacity stays in that range too.
            if (!(opacity >= 0 && opacity <= 1)) {
                fields.Fail("opacity", "expected an opacity from 0 to 1");
            }
            info.opacity = parent.opacity * opacity;
            // Offsets of 10 on a group and 3 on a layer in it place the layer at 13; parallax
            // factors of 0.5 on both give 0.25.
            info.offset = parent.offset + Vec2(fields.Float("offsetx", 0), fields.Float("offsety", 0));
            info.parallax =
                parent.parallax * Vec2(fields.Float("parallaxx", 1), fields.Float("parallaxy", 1));
            // Values that are finite on their own can still overflow once combined with those of
            // the groups, and an infinite offset would spoil every position computed from it.
            if (!std::isfinite(info.offset.x) || !std::isfinite(info.offset.y) ||
                !std::isfinite(info.parallax.x) || !std::isfinite(info.parallax.y)) {
                fields.Fail("offsetx",
                            "the layer's offset or parallax, added to its groups', is beyond float range");
            }
            info.tint = fields.Colour("tintcolor");
            info.properties = ReadProperties(fields, paths, MapDir());

            if (kind == "tilelayer") {
                ReadTileLayer(fields, std::move(info));
            } else if (kind == "objectgroup") {
                ReadObjectLayer(fields, std::move(info));
            } else if (kind == "group") {
                const auto* children = fields.Array("layers");
                // A group without a layer list is simply empty, unlike the map itself, where a
                // missing list is an error.
                if (children != nullptr) {
                    // Passes on the combined values, not the group's own, so each level needs to
                    // look only at its direct parent.
                    ReadLayers(*children, {fullName, info.offset, info.parallax, info.opacity, info.visible});
                }
            } else if (kind == "imagelayer") {
                fields.Fail("type", "image layers are not supported; draw backdrops in the scene");
            } else {
                fields.Fail("type", "unknown layer type \"" + kind + "\"");
            }
        }
    }

    void ReadTilesets(const nlohmann::json* list, const MapLoadOptions& options) {
        if (list == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            map.tilesets.push_back(mapload::ReadTileset((*list)[i], i, map.file, paths, options));
        }
        // With the tilesets in gid order, comparing each one with its predecessor is enough to
        // find an overlap.
        std::stable_sort(map.tilesets.begin(), map.tilesets.end(),
                         [](const Tileset& a, const Tileset& b) { return a.firstGid < b.firstGid; });
        for (std::size_t i = 1; i < map.tilesets.size(); ++i) {
            const Tileset& previous = map.tilesets[i - 1];
            // A tileset starting at 1 with 100 tiles takes gids 1 to 100, so the next may start at
            // 101. An empty tileset counts as one gid, which keeps two tilesets from sharing a
            // first gid. The sum is made in 64 bits so that a large first gid cannot overflow.
            if (map.tilesets[i].firstGid <
                static_cast<std::int64_t>(previous.firstGid) + std::max(previous.tileCount, 1)) {
                mapload::Fail(File() + ": tileset '" + map.tilesets[i].name + "'", "firstgid",
                              "overlaps the gids of tileset '" + previous.name + "'");
            }
        }
    }

    // Runs once every tileset is known: every gid must name a tile, and tile objects take their tile's class.
    void ResolveTiles() const {
        // Goes by column and row instead of a flat index so that the message can say where the bad
        // tile is.
        for (const TileLayer& layer : map.tileLayers) {
            for (int y = 0; y < layer.height; ++y) {
                for (int x = 0; x < layer.width; ++x) {
                    const TileCell& cell = layer.At(x, y);
                    if (!cell.Empty() && !map.Resolve(cell.gid)) {
                        mapload::Fail(LayerWhere(layer), "data",
                                      "tile (" + std::to_string(x) + ", " + std::to_string(y) + ") has gid " +
                                          std::to_string(cell.gid) + ", which no tileset holds");
                    }
                }
            }
        }
        // The objects can be changed from this const method because the map is held by reference.
        for (ObjectLayer& layer : map.objectLayers) {
            for (MapObject& object : layer.objects) {
                if (object.shape == ObjectShape::Tile) {
                    InheritFromTile(layer, object);
                }
            }
        }
    }

private:
    std::string File() const { return map.file.generic_string(); }
    // File properties in the map are resolved against this directory.
    std::filesystem::path MapDir() const { return map.file.parent_path(); }
    std::string LayerWhere(const LayerInfo& layer) const {
        return File() + ": layer '" + (layer.groupPath.empty() ? "" : layer.groupPath + "/") + layer.name +
               "'";
    }

    void ReadTileLayer(const Fields& fields, LayerInfo info) {
        TileLayer layer;
        // Assigns only the LayerInfo base of the layer; the tile fields are filled in below.
        static_cast<LayerInfo&>(layer) = std::move(info);
        if (fields.Has("chunks")) {
            fields.Fail("chunks", "infinite maps are not supported");
        }
        layer.width = fields.Int("width");
        layer.height = fields.Int("height");
        // One size for all tile layers lets the collider code use a single cell index across
        // layers and masks.
        if (layer.width != map.width || layer.height != map.height) {
            fields.Fail("width", "the layer is " + std::to_string(layer.width) + " x " +
                                     std::to_string(layer.height) + ", the map " + std::to_string(map.width) +
                                     " x " + std::to_string(map.height));
        }
        layer.cells = mapload::ReadTileData(fields, layer.width, layer.height);
        // Must be taken before the push_back, which would raise the count by one.
        layer.drawOrder = NextOrder();
        map.tileLayers.push_back(std::move(layer));
    }

    void ReadObjectLayer(const Fields& fields, LayerInfo info) {
        ObjectLayer layer;
        static_cast<LayerInfo&>(layer) = std::move(info);
        // A layer without an "objects" array is kept as an empty layer and still takes a place in
        // the draw order.
        if (const auto* objects = fields.Array("objects")) {
            for (const auto& json : *objects) {
                layer.objects.push_back(mapload::ReadObject(json, fields.Where(), paths, MapDir()));
            }
        }
        layer.drawOrder = NextOrder();
        map.objectLayers.push_back(std::move(layer));
    }

    void InheritFromTile(const ObjectLayer& layer, MapObject& object) const {
        // The gid must name a tile even when the object has a class of its own and takes nothing
        // from the tile.
        const auto tile = map.Resolve(object.tile.gid);
        if (!tile) {
            mapload::Fail(LayerWhere(layer) + ": object " + std::to_string(object.id), "gid",
                          "gid " + std::to_string(object.tile.gid) + " names no tile of any tileset");
        }
        const TileInfo* info = tile->Info();
        if (info == nullptr) {
            return;
        }
        // Only the class: the tile's own properties ("collider") describe the tile, not the instance.
        if (object.type.empty()) {
            object.type = info->type;
        }
    }

    // Tile and object layers share one sequence: a tile layer, an object layer and another tile
    // layer get 0, 1 and 2. It is the number of layers stored so far, so it holds only while
    // layers are appended and none removed.
    int NextOrder() { return static_cast<int>(map.tileLayers.size() + map.objectLayers.size()); }

    TiledMap& map;
    const mapload::AssetPaths& paths;
};

std::string VersionText(const Fields& fields) {
    if (!fields.Has("version")) {
        return "";
    }
    // A numeric version such as 1.1 is turned into the text "1.1"; a map without one gives an
    // empty string.
    const auto& version = fields.Get("version");
    // Tiled wrote the version as a number before 1.2.
    return version.is_string() ? version.get<std::string>() : version.dump();
}
} // namespace

TiledMap LoadTiledMap(const std::filesystem::path& file, const MapLoadOptions& options) {
    const mapload::AssetPaths paths(options.assetsRoot);
    TiledMap map;
    // Folds "." and ".." by text alone, without touching the disk. Messages and relative paths all
    // start from this form.
    map.file = file.lexically_normal();
    const std::string where = map.file.generic_string();
    // Comes before the read, so a path that fails the check is never opened.
    paths.CheckInside(map.file, where);
    const auto json = mapload::ParseJson(mapload::ReadWholeFile(options, map.file, where), map.file);
    const Fields fields(json, where);

    // A missing "type" is accepted; only a different one is refused, such as a tileset file given
    // as a map.
    if (fields.Has("type") && fields.String("type") != "map") {
        fields.Fail("type", "expected \"map\"");
    }
    const std::string orientation = fields.String("orientation");
    if (orientation != "orthogonal") {
        fields.Fail("orientation", "only orthogonal maps are supported, this one is " + orientation);
    }
    if (fields.Bool("infinite", false)) {
        fields.Fail("infinite", "infinite maps are not supported; untick \"Infinite\" in the map properties");
    }
    map.version = VersionText(fields);
    map.tiledVersion = fields.String("tiledversion", "");
    map.className = fields.String("class", "");
    map.width = fields.Int("width");
    map.height = fields.Int("height");
    map.tileWidth = fields.Int("tilewidth");
    map.tileHeight = fields.Int("tileheight");
    // Signs are checked before the products below: a width and height of -10 would multiply to a
    // harmless-looking 100.
    if (map.width <= 0 || map.height <= 0) {
        fields.Fail("width", "the map must have at least one tile");
    }
    if (map.tileWidth <= 0 || map.tileHeight <= 0) {
        fields.Fail("tilewidth", "tile size must be positive");
    }
    // Every tile layer holds width x height cells, and pixel sizes are exact in a float: a map past
    // these bounds is refused before anything is made for it.
    if (static_cast<std::int64_t>(map.width) * map.height > kMaxMapTiles) {
        fields.Fail("width", "the map is " + std::to_string(map.width) + " x " + std::to_string(map.height) +
                                 " tiles; at most " + std::to_string(kMaxMapTiles) + " tiles are supported");
    }
    // Multiplied in 64 bits, since 100000 tiles of 100000 pixels would overflow a 32-bit int
    // before the comparison.
    if (static_cast<std::int64_t>(map.width) * map.tileWidth > kMaxMapPixels ||
        static_cast<std::int64_t>(map.height) * map.tileHeight > kMaxMapPixels) {
        fields.Fail("tilewidth",
                    "the map is wider or taller than " + std::to_string(kMaxMapPixels) + " pixels");
    }
    map.backgroundColor = fields.Colour("backgroundcolor");
    map.properties = mapload::ReadProperties(fields, paths, map.file.parent_path());

    MapReader reader(map, paths);
    // A map without tilesets is accepted here, but ResolveTiles will then refuse any cell that is
    // not empty.
    reader.ReadTilesets(fields.Array("tilesets"), options);
    const auto* layers = fields.Array("layers");
    if (layers == nullptr) {
        fields.Fail("layers", "missing");
    }
    // The empty braces give the top-level layers the neutral defaults of Inherited.
    reader.ReadLayers(*layers, {});
    reader.ResolveTiles();
    return map;
}

} // namespace platform
