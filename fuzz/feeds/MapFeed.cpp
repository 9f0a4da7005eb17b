// Tiled maps and tilesets: the file is placed in a private copy of the assets and a scene's map
// section loads it, so the map reader, the tile colliders and the object layers' templates all
// run as they do for a level.
#include "FeedSupport.hpp"

#include <nlohmann/json.hpp>

namespace fuzzfeed {

namespace {
void PlayMap(const std::string& file) {
    HeadlessGame game(PrivateAssets());
    const nlohmann::json scene = {{"format", 1}, {"map", file}};
    if (game.LoadScene(scene, "FuzzedMap")) {
        game.Play();
    }
}
} // namespace

void FeedMap(Bytes input) {
    const PrivateAsset mapFile("maps/fuzzed.tmj", AsText(input));
    PlayMap("maps/fuzzed.tmj");
}

void FeedTileset(Bytes input) {
    // A small map whose only tileset is the fuzzed one; its tiles use the first gids.
    static const std::string map =
        nlohmann::json{
            {"type", "map"},
            {"orientation", "orthogonal"},
            {"infinite", false},
            {"width", 4},
            {"height", 3},
            {"tilewidth", 32},
            {"tileheight", 32},
            {"tilesets", {{{"firstgid", 1}, {"source", "fuzzed.tsj"}}}},
            {"layers",
             {{{"type", "tilelayer"},
               {"name", "Ground"},
               {"width", 4},
               {"height", 3},
               {"data", {0, 0, 0, 0, 1, 2, 3, 0, 4, 4, 4, 4}}},
              {{"type", "objectgroup"},
               {"name", "Things"},
               {"objects", {{{"id", 1}, {"gid", 2}, {"x", 32}, {"y", 64}, {"width", 32}, {"height", 32}}}}}}},
        }
            .dump();
    const PrivateAsset mapFile("maps/fuzzed_tileset_map.tmj", map);
    const PrivateAsset tilesetFile("maps/fuzzed.tsj", AsText(input));
    PlayMap("maps/fuzzed_tileset_map.tmj");
}

} // namespace fuzzfeed
