/*
 * Builds a Tileset from one entry of a map's tileset list, whether the data sits in the map or in
 * a separate JSON file. ReadTileset settles the first gid and where the body lives, loads and
 * parses an external file if there is one, then hands the JSON to ReadTilesetBody, which reads
 * each tile through ReadTile. The folder of the file holding the JSON travels along, because
 * relative paths are resolved against it. Bad input ends in an error that names the file and the
 * field.
 */
#include "platform/maps/TilesetReader.hpp"

#include "platform/base/JsonText.hpp"
#include "platform/maps/JsonFields.hpp"
#include "platform/maps/MapError.hpp"
#include "platform/maps/PropertyReader.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform::mapload {

namespace {
TileInfo ReadTile(const nlohmann::json& json, const std::string& tilesetWhere, std::size_t index,
                  const AssetPaths& paths, const std::filesystem::path& baseDir) {
    // Until the id is read, errors can only name the tile by its position in the array; after that
    // a second Fields names it by id.
    const Fields first(json, tilesetWhere + ": tile #" + std::to_string(index));
    TileInfo tile;
    tile.id = first.Int("id");
    const Fields fields(json, tilesetWhere + ": tile " + std::to_string(tile.id));
    tile.type = fields.TypeOrClass();
    tile.properties = ReadProperties(fields, paths, baseDir);
    if (fields.Has("image")) {
        tile.image = paths.Keep(baseDir, fields.String("image"), fields.Where(), "image");
        tile.imageWidth = fields.Int("imagewidth", 0);
        tile.imageHeight = fields.Int("imageheight", 0);
    }
    if (const auto* frames = fields.Array("animation")) {
        for (const auto& frame : *frames) {
            const Fields f(frame, fields.Where() + ": animation frame");
            tile.animation.push_back({f.Int("tileid"), f.Int("duration")});
        }
    }
    return tile;
}

// Fills everything except firstGid and source, which the caller sets. baseDir is the map's folder
// for an embedded tileset and the tileset file's own folder for an external one.
void ReadTilesetBody(Tileset& tileset, const Fields& fields, const AssetPaths& paths,
                     const std::filesystem::path& baseDir) {
    tileset.name = fields.String("name", "");
    tileset.className = fields.String("class", "");
    tileset.tileWidth = fields.Int("tilewidth");
    tileset.tileHeight = fields.Int("tileheight");
    tileset.columns = fields.Int("columns", 0);
    tileset.tileCount = fields.Int("tilecount");
    tileset.margin = fields.Int("margin", 0);
    tileset.spacing = fields.Int("spacing", 0);
    if (tileset.tileWidth <= 0 || tileset.tileHeight <= 0) {
        fields.Fail("tilewidth", "tile size must be positive");
    }
    if (tileset.tileCount < 0) {
        fields.Fail("tilecount", "cannot be negative");
    }
    // The image must be read before the tiles: the id check below uses its presence to tell a
    // sheet from an image collection.
    if (fields.Has("image")) {
        tileset.image = paths.Keep(baseDir, fields.String("image"), fields.Where(), "image");
        tileset.imageWidth = fields.Int("imagewidth", 0);
        tileset.imageHeight = fields.Int("imageheight", 0);
    }
    if (fields.Has("tileoffset")) {
        const Fields offset(fields.Get("tileoffset"), fields.Where() + ": tileoffset");
        tileset.tileOffset = {offset.Float("x", 0), offset.Float("y", 0)};
    }
    tileset.properties = ReadProperties(fields, paths, baseDir);
    if (const auto* tiles = fields.Array("tiles")) {
        for (std::size_t i = 0; i < tiles->size(); ++i) {
            tileset.tiles.push_back(ReadTile((*tiles)[i], fields.Where(), i, paths, baseDir));
            // A sheet with a tile count of 64 accepts ids 0 to 63; a collection with the same
            // count may also list id 200.
            const int id = tileset.tiles.back().id;
            // Image collections may number tiles sparsely; a sheet's ids stay below its tile count.
            if (id < 0 || (tileset.image && id >= tileset.tileCount)) {
                fields.Fail("tiles", "tile id " + std::to_string(id) + " is outside the tileset");
            }
        }
    }
    // Tileset::Tile searches by halves and relies on this order. Sorting also puts equal ids side
    // by side, so comparing neighbours finds every duplicate: ids 5, 2, 5 become 2, 5, 5 and fail
    // at the last pair.
    std::sort(tileset.tiles.begin(), tileset.tiles.end(),
              [](const TileInfo& a, const TileInfo& b) { return a.id < b.id; });
    for (std::size_t i = 1; i < tileset.tiles.size(); ++i) {
        if (tileset.tiles[i].id == tileset.tiles[i - 1].id) {
            fields.Fail("tiles", "tile id " + std::to_string(tileset.tiles[i].id) + " appears twice");
        }
    }
}
} // namespace

// Only exceptions derived from std::exception are turned into an error carrying the given
// location; others thrown by the custom reader pass through unchanged.
std::string ReadWholeFile(const MapLoadOptions& options, const std::filesystem::path& file,
                          std::string_view where) {
    if (options.readFile) {
        try {
            return options.readFile(file);
        } catch (const std::exception& e) {
            Fail(where, "", std::string("cannot read the file: ") + e.what());
        }
    }
    // Binary mode keeps the bytes as they are, without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail(where, "", "cannot open the file");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json ParseJson(const std::string& text, const std::filesystem::path& file) {
    nlohmann::json parsed;
    // The qualified name is needed: inside this namespace the two-argument ParseJson hides the one
    // that does the parsing.
    if (std::string error; !platform::ParseJson(text, parsed, error)) {
        throw MapError(file.generic_string() + ": " + error);
    }
    return parsed;
}

Tileset ReadTileset(const nlohmann::json& entry, std::size_t index, const std::filesystem::path& mapFile,
                    const AssetPaths& paths, const MapLoadOptions& options) {
    const std::string mapWhere = mapFile.generic_string() + ": tileset #" + std::to_string(index);
    const Fields reference(entry, mapWhere);
    Tileset tileset;
    // The first gid comes from the map's entry for external tilesets too, since the same tileset
    // file can start at a different gid in each map.
    tileset.firstGid = reference.Int("firstgid");
    // Gid 0 marks an empty cell, so no tileset may claim it.
    if (tileset.firstGid < 1) {
        reference.Fail("firstgid", "must be at least 1");
    }
    if (!reference.Has("source")) {
        const Fields fields(entry,
                            mapFile.generic_string() + ": tileset '" + reference.String("name", "") + "'");
        ReadTilesetBody(tileset, fields, paths, mapFile.parent_path());
        return tileset;
    }

    const std::string written = reference.String("source");
    tileset.source = paths.Open(mapFile.parent_path(), written, mapWhere, "source");
    // Checked before the file is read, so an XML tileset gets the export hint rather than a JSON
    // syntax error.
    const auto extension = tileset.source.extension();
    if (extension == ".tsx" || extension == ".xml") {
        reference.Fail("source",
                       "\"" + written + "\" is an XML tileset; export it from Tiled as JSON (.tsj)");
    }
    // Names both files, so an error inside a shared tileset also tells which map was being loaded.
    const std::string where =
        tileset.source.generic_string() + " (tileset of " + mapFile.generic_string() + ")";
    const auto json = ParseJson(ReadWholeFile(options, tileset.source, where), tileset.source);
    const Fields fields(json, where);
    // A missing type is accepted; only a different one, such as that of a map, is refused.
    if (fields.Has("type") && fields.String("type") != "tileset") {
        fields.Fail("type", "expected \"tileset\"");
    }
    ReadTilesetBody(tileset, fields, paths, tileset.source.parent_path());
    return tileset;
}

} // namespace platform::mapload
