/*
 * Checks how LoadTiledMap turns Tiled JSON maps into a TiledMap, and how it refuses what it does
 * not support. The first half loads the fixtures and compares tilesets, cells, layers, properties
 * and objects. The second half breaks a valid map, often by editing its JSON in memory through the
 * readFile hook, and requires a MapError whose text names the file and the field at fault.
 * Refusals are matched by fragments of the message, so wording changes in the loader can fail
 * tests here.
 */
#include "platform/maps/TiledLoader.hpp"

#include "MapFixtures.hpp"
#include "platform/maps/MapError.hpp"
#include "support/CaseName.hpp"

#include <gtest/gtest.h>

using namespace platform;
using maptest::Fixture;
using maptest::LoadPatched;
using maptest::RefusalOf;

namespace {

// Throws rather than returning null, so callers can dereference at once and a missing property
// fails the test by name. The reference points into the given vector and lives only as long as it
// does.
const Property& Prop(const std::vector<Property>& properties, std::string_view name) {
    const Property* p = FindProperty(properties, name);
    if (p == nullptr) {
        throw std::runtime_error("no property " + std::string(name));
    }
    return *p;
}

// The reference points into the layer, so keep the loaded map in a variable while using it.
const MapObject& ObjectNamed(const ObjectLayer& layer, std::string_view name) {
    for (const MapObject& object : layer.objects) {
        if (object.name == name) {
            return object;
        }
    }
    throw std::runtime_error("no object " + std::string(name));
}

TEST(TiledLoader, ReadsMapHeaderAndTileset) {
    const TiledMap map = LoadTiledMap(Fixture("basic.tmj"));
    EXPECT_EQ(map.version, "1.8");
    EXPECT_EQ(map.tiledVersion, "1.8.2");
    EXPECT_EQ(map.width, 6);
    EXPECT_EQ(map.height, 4);
    EXPECT_EQ(map.tileWidth, 32);
    EXPECT_EQ(map.tileHeight, 32);
    // ASSERT rather than EXPECT: the next line indexes the vector, which would be undefined
    // behaviour if it were empty.
    ASSERT_EQ(map.tilesets.size(), 1u);
    const Tileset& terrain = map.tilesets[0];
    EXPECT_EQ(terrain.name, "terrain");
    EXPECT_EQ(terrain.firstGid, 1);
    EXPECT_EQ(terrain.columns, 4);
    EXPECT_EQ(terrain.tileCount, 8);
    ASSERT_TRUE(terrain.image);
    EXPECT_EQ(terrain.image->written, "terrain.png");
    // No assets root is given here, so the resolved path keeps the fixture folder in front; with a
    // root it would be relative to that root.
    EXPECT_EQ(terrain.image->resolved, Fixture("terrain.png").lexically_normal());
    EXPECT_EQ(terrain.imageWidth, 128);
    EXPECT_EQ(terrain.imageHeight, 64);
    EXPECT_EQ(std::get<std::string>(Prop(terrain.properties, "palette").value), "forest");
    // Tile takes an id local to the tileset, not a gid. With firstGid 1, local id 3 is gid 4, the
    // one Crate1 uses.
    ASSERT_NE(terrain.Tile(3), nullptr);
    EXPECT_EQ(terrain.Tile(3)->type, "Crate");
    EXPECT_EQ(std::get<std::string>(Prop(terrain.Tile(1)->properties, "collider").value), "Swamp");
    EXPECT_EQ(terrain.Tile(5), nullptr); // stored nothing for it
}

// Tiled stores flip flags in the top four bits of each 32-bit gid: horizontal, vertical, diagonal
// and hexagonal rotation, from the highest down. TileCell lists them in that order after the gid,
// so 0xE0000004 is gid 4 with the first three set.
TEST(TiledLoader, MasksTheFourFlagBitsAndKeepsTheFlips) {
    const TiledMap map = LoadTiledMap(Fixture("basic.tmj"));
    const TileLayer* marks = map.FindTileLayer("Marks");
    ASSERT_NE(marks, nullptr);
    struct Case {
        int x;
        TileCell expected;
    };
    const Case cases[] = {
        {0, {2, false, true, false, false}},  // 0x40000002
        {1, {1, false, false, true, false}},  // 0x20000001
        {2, {1, false, false, false, true}},  // 0x10000001
        {3, {4, true, true, true, false}},    // 0xE0000004
        {4, {0, false, false, false, false}}, // empty
    };
    for (const Case& c : cases) {
        EXPECT_EQ(marks->At(c.x, 0), c.expected) << "column " << c.x;
    }
    const TileLayer* ground = map.FindTileLayer("Ground");
    EXPECT_EQ(ground->At(5, 0), (TileCell{1, true, false, false, false}));
    EXPECT_EQ(ground->At(4, 2), (TileCell{3, false, false, false, false}));
    // A masked gid resolves to its tileset like an unflipped one.
    const auto ref = map.Resolve(marks->At(3, 0).gid);
    ASSERT_TRUE(ref);
    // Gid 4 minus the tileset's firstGid of 1 gives local id 3. With the flag bits left in, the
    // gid would lie far past every tileset.
    EXPECT_EQ(ref->localId, 3);
}

TEST(TiledLoader, FlattensGroupsCombiningOffsetsOpacityParallaxAndVisibility) {
    const TiledMap map = LoadTiledMap(Fixture("basic.tmj"));
    // Groups do not become layers themselves. What they contain moves into these two flat lists,
    // and groupPath keeps the name of the group.
    ASSERT_EQ(map.tileLayers.size(), 3u);
    ASSERT_EQ(map.objectLayers.size(), 2u);
    const TileLayer* back = map.FindTileLayer("Back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->groupPath, "Decor");
    EXPECT_EQ(back->offset, Vec2(20, 8));
    EXPECT_FLOAT_EQ(back->opacity, 0.25f);
    EXPECT_EQ(back->parallax, Vec2(0.25f, 1));
    EXPECT_FALSE(back->visible);
    const ObjectLayer* pickups = map.FindObjectLayer("Pickups");
    ASSERT_NE(pickups, nullptr);
    EXPECT_EQ(pickups->offset, Vec2(16, 8));
    // Pickups sits in the same group as Back and stays visible, so Back's hidden state does not
    // spread to its siblings.
    EXPECT_TRUE(pickups->visible);
    // Draw order runs through groups, bottom first.
    EXPECT_EQ(map.FindTileLayer("Ground")->drawOrder, 0);
    EXPECT_EQ(map.FindTileLayer("Marks")->drawOrder, 1);
    // Tile and object layers share one running number although they live in separate lists, so
    // both lists can be merged back into one order. The group takes no number: Marks is 1 and
    // Back, the first layer inside it, is 2.
    EXPECT_EQ(back->drawOrder, 2);
    EXPECT_EQ(pickups->drawOrder, 3);
    EXPECT_EQ(map.FindObjectLayer("Objects")->drawOrder, 4);
}

TEST(TiledLoader, ReadsEveryPropertyType) {
    // The root is the folder above maps. It has to reach that high because the intro property
    // points into a sibling folder, scenes.
    const TiledMap map = LoadTiledMap(Fixture("basic.tmj"), {.assetsRoot = Fixture("..")});
    // std::get throws when the variant holds another type, so each of these lines checks the
    // stored type as well as the value.
    EXPECT_EQ(std::get<ObjectRef>(Prop(map.properties, "boss").value), ObjectRef{2});
    EXPECT_EQ(std::get<Color>(Prop(map.properties, "fog").value), Color::FromBytes(0x10, 0x20, 0x30, 0xff));
    EXPECT_EQ(std::get<double>(Prop(map.properties, "gravityScale").value), 1.0); // written as "1"
    EXPECT_EQ(std::get<int>(Prop(map.properties, "levelNumber").value), 3);
    EXPECT_EQ(std::get<std::string>(Prop(map.properties, "music").value), "forest");
    EXPECT_EQ(std::get<bool>(Prop(map.properties, "night").value), false);
    // A file property resolves against the map's folder, then relative to the assets root.
    const auto& intro = std::get<FileRef>(Prop(map.properties, "intro").value);
    EXPECT_EQ(intro.written, "../scenes/intro.json");
    EXPECT_EQ(intro.resolved, std::filesystem::path("scenes/intro.json"));

    const MapObject& door = ObjectNamed(*map.FindObjectLayer("Objects"), "Door");
    // Tiled writes alpha first, as #AARRGGBB, while Color::FromBytes takes it last. Mixing up the
    // two orders would make this half-transparent red something else.
    EXPECT_EQ(std::get<Color>(Prop(door.properties, "Door.tint").value), Color::FromBytes(0xff, 0, 0, 0x80));
    EXPECT_EQ(std::get<double>(Prop(door.properties, "Door.speed").value), 1.5);
}

TEST(TiledLoader, ReadsObjectsOfEveryShape) {
    const TiledMap map = LoadTiledMap(Fixture("basic.tmj"));
    const ObjectLayer& objects = *map.FindObjectLayer("Objects");
    ASSERT_EQ(objects.objects.size(), 7u);

    const MapObject& door = ObjectNamed(objects, "Door");
    EXPECT_EQ(door.id, 1);
    EXPECT_EQ(door.type, "Door");
    EXPECT_EQ(door.shape, ObjectShape::Rectangle);
    // The loader keeps positions and sizes in pixels with y down, exactly as in the file.
    // Conversion to world units is left to PlaceObject.
    EXPECT_EQ(door.position, Vec2(64, 32));
    EXPECT_EQ(door.size, Vec2(64, 32));
    EXPECT_EQ(door.properties.size(), 7u);

    const MapObject& crate = ObjectNamed(objects, "Crate1");
    EXPECT_EQ(crate.shape, ObjectShape::Tile);
    // The flip flag is masked out of an object's gid as it is for layer cells. Gid 4 is local tile
    // 3, whose type "Crate" the object takes over below.
    EXPECT_EQ(crate.tile, (TileCell{4, true, false, false, false}));
    EXPECT_EQ(crate.type, "Crate") << "a tile object without a class takes its tile's";
    EXPECT_TRUE(crate.properties.empty()) << "the tile's collider stays with the tile";

    // Still clockwise degrees here; the sign changes only when the object is placed.
    EXPECT_FLOAT_EQ(ObjectNamed(objects, "Spinner").rotation, 90);
    EXPECT_EQ(ObjectNamed(objects, "Spawn").shape, ObjectShape::Point);
    EXPECT_EQ(ObjectNamed(objects, "Zone").shape, ObjectShape::Ellipse);
    EXPECT_FALSE(ObjectNamed(objects, "Zone").visible);
    const MapObject& route = ObjectNamed(objects, "Route");
    EXPECT_EQ(route.shape, ObjectShape::Polyline);
    // Points stay relative to the object's position, so the first one is (0, 0) and moving the
    // object leaves them untouched.
    EXPECT_EQ(route.points, (std::vector<Vec2>{{0, 0}, {64, 0}, {64, 32}}));
    EXPECT_EQ(ObjectNamed(objects, "Area").shape, ObjectShape::Polygon);
}

TEST(TiledLoader, ReadsLaterTiledsClassInsteadOfType) {
    // Tiled 1.9 wrote "class" where earlier releases wrote "type", for objects as well as tiles.
    // Both keys are swapped here, so nothing can fall back on the old name.
    const TiledMap map = LoadPatched("basic.tmj", [](nlohmann::json& j) {
        j["version"] = "1.9";
        auto& door = j["layers"][3]["objects"][0];
        door.erase("type");
        door["class"] = "Door";
        auto& tile = j["tilesets"][0]["tiles"][3];
        tile.erase("type");
        tile["class"] = "Crate";
    });
    const ObjectLayer& objects = *map.FindObjectLayer("Objects");
    EXPECT_EQ(ObjectNamed(objects, "Door").type, "Door");
    // Crate1 has no class of its own, so this passes only if the tile's "class" was read and then
    // inherited.
    EXPECT_EQ(ObjectNamed(objects, "Crate1").type, "Crate");
}

TEST(TiledLoader, ReadsExternalTilesetsAndBase64Data) {
    const TiledMap map = LoadTiledMap(Fixture("external.tmj"), {.assetsRoot = Fixture("")});
    ASSERT_EQ(map.tilesets.size(), 2u);
    const Tileset& cave = map.tilesets[0];
    EXPECT_EQ(cave.name, "cave");
    EXPECT_EQ(cave.source, Fixture("tilesets/cave.tsj").lexically_normal());
    // The tileset's image is relative to the tileset file, not the map.
    ASSERT_TRUE(cave.image);
    // With a root, resolved paths are relative to it. The root is the maps folder here, so neither
    // it nor the tileset's own folder appears in the result.
    EXPECT_EQ(cave.image->resolved, std::filesystem::path("images/cave.png"));
    EXPECT_EQ(cave.Tile(2)->type, "Spikes");
    EXPECT_EQ(map.tilesets[1].name, "props");
    EXPECT_EQ(map.tilesets[1].firstGid, 5);

    const TileLayer& ground = map.tileLayers.at(0);
    // The map is 3 x 2 tiles, listed row by row from the top. An empty cell is gid 0 without
    // flags, which equals a default TileCell.
    const std::vector<TileCell> expected = {
        {1, false, false, false, false}, {3, true, false, false, false},  {},
        {6, false, false, false, false}, {1, false, false, false, false}, {},
    };
    EXPECT_EQ(ground.cells, expected);
    const auto six = map.Resolve(6);
    ASSERT_TRUE(six);
    EXPECT_EQ(six->tileset->name, "props");
    // The tileset is the one with the highest firstGid not above the gid: "props" starts at 5, so
    // gid 6 is its local tile 1.
    EXPECT_EQ(six->localId, 1);
    EXPECT_FALSE(map.Resolve(7)) << "past the last tileset";
}

TEST(TiledLoader, ReadsThroughTheGivenFileReader) {
    // The asset layer hands files over itself on platforms without plain files.
    std::vector<std::filesystem::path> asked;
    MapLoadOptions options;
    // Records each path before reading it, so the list shows both which files were requested and
    // in what order.
    options.readFile = [&](const std::filesystem::path& path) {
        asked.push_back(path);
        return maptest::ReadText(path);
    };
    const TiledMap map = LoadTiledMap(Fixture("external.tmj"), options);
    EXPECT_EQ(map.tilesets[0].name, "cave");
    // The map comes first because it names the tileset. Paths arrive normalised, each file is read
    // once, and images are not requested at all.
    EXPECT_EQ(asked, (std::vector<std::filesystem::path>{Fixture("external.tmj").lexically_normal(),
                                                         Fixture("tilesets/cave.tsj").lexically_normal()}));
}

// One row of the refusal table: patch breaks an otherwise valid basic.tmj, and every string in
// mentions must occur somewhere in the resulting message.
struct Refusal {
    const char* label;
    std::function<void(nlohmann::json&)> patch;
    std::vector<std::string> mentions; // besides the file name
};

// Returns a reference, so assignments through it change the document being patched.
nlohmann::json& Ground(nlohmann::json& j) {
    return j["layers"][0];
}

// The same data serves every method, because the refusal has to name the field 'compression' and
// not a failure to decode the data.
void Compressed(nlohmann::json& j, const char* method) {
    Ground(j)["encoding"] = "base64";
    Ground(j)["compression"] = method;
    Ground(j)["data"] = "eJxjYGBgAAAABAAB";
}

class TiledLoaderRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(TiledLoaderRefuses, NamingTheFileAndTheField) {
    const Refusal& refusal = GetParam();
    const std::string message = RefusalOf([&] { LoadPatched("basic.tmj", refusal.patch); });
    // The expected path uses forward slashes on every platform, and the colon after it separates
    // the file from the place inside it.
    EXPECT_NE(message.find(Fixture("basic.tmj").lexically_normal().generic_string() + ":"), std::string::npos)
        << message;
    // Each part is searched for on its own, so their order in the message is not checked.
    for (const std::string& part : refusal.mentions) {
        EXPECT_NE(message.find(part), std::string::npos) << "missing \"" << part << "\" in: " << message;
    }
}

// Rows address the fixture by index: layers 0 to 3 are Ground, Marks, the group Decor and Objects,
// so reordering basic.tmj breaks them. Two expected texts are derived: 6 x 4 = 24 tiles less one
// leaves "23 tiles", and index 7 in rows of 6 is column 1, row 1, hence "tile (1, 1)".
const Refusal kRefusals[] = {
    {"infinite", [](auto& j) { j["infinite"] = true; }, {"field 'infinite'", "infinite maps"}},
    {"isometric", [](auto& j) { j["orientation"] = "isometric"; }, {"field 'orientation'", "isometric"}},
    {"zlib", [](auto& j) { Compressed(j, "zlib"); }, {"layer 'Ground'", "field 'compression'", "zlib"}},
    {"gzip", [](auto& j) { Compressed(j, "gzip"); }, {"layer 'Ground'", "field 'compression'", "gzip"}},
    {"zstd", [](auto& j) { Compressed(j, "zstd"); }, {"layer 'Ground'", "field 'compression'", "zstd"}},
    {"short data",
     [](auto& j) { Ground(j)["data"].erase(0); },
     {"layer 'Ground'", "field 'data'", "23 tiles"}},
    {"bad base64",
     [](auto& j) {
         Ground(j)["encoding"] = "base64";
         // The asterisk is not in the base64 alphabet, so decoding must fail instead of skipping
         // it.
         Ground(j)["data"] = "AQAA*AAA";
     },
     {"layer 'Ground'", "field 'data'", "base64"}},
    {"gid past the tilesets",
     [](auto& j) { Ground(j)["data"][7] = 99; },
     {"layer 'Ground'", "field 'data'", "tile (1, 1)", "gid 99"}},
    {"negative gid", [](auto& j) { Ground(j)["data"][0] = -1; }, {"layer 'Ground'", "field 'data'"}},
    {"layer size", [](auto& j) { Ground(j)["width"] = 5; }, {"layer 'Ground'", "field 'width'"}},
    {"layer in a group",
     [](auto& j) { j["layers"][2]["layers"][0]["compression"] = "zlib"; },
     {"layer 'Decor/Back'", "field 'compression'"}},
    {"image layer",
     [](auto& j) {
         j["layers"].push_back({{"type", "imagelayer"}, {"name", "Sky"}, {"id", 9}, {"image", "sky.png"}});
     },
     {"layer 'Sky'", "field 'type'", "image layers"}},
    {"missing width", [](auto& j) { j.erase("width"); }, {"field 'width'", "missing"}},
    {"unknown property type",
     [](auto& j) { j["properties"][5]["type"] = "vector"; },
     {"property 'music'", "field 'type'"}},
    {"class property",
     [](auto& j) {
         // Replaces the whole property, since a class value is a JSON object and not a string. The
         // name stays, so the message can still be matched by it.
         j["properties"][5] = {{"name", "music"}, {"type", "class"}, {"value", nlohmann::json::object()}};
     },
     {"property 'music'", "field 'type'", "class"}},
    {"bad colour", [](auto& j) { j["properties"][1]["value"] = "red"; }, {"property 'fog'", "field 'value'"}},
    {"unset colour", [](auto& j) { j["properties"][1]["value"] = ""; }, {"property 'fog'", "field 'value'"}},
    {"int written as text",
     [](auto& j) { j["properties"][4]["value"] = "3"; },
     {"property 'levelNumber'", "field 'value'", "integer"}},
    {"object template",
     [](auto& j) { j["layers"][3]["objects"][0]["template"] = "door.tj"; },
     {"layer 'Objects'", "object 1", "field 'template'"}},
    {"polyline of one point",
     [](auto& j) {
         // Keeps one point of the polyline, too few for a line. Index 5 in the array is the object
         // with id 6, and the message uses the id.
         auto& line = j["layers"][3]["objects"][5]["polyline"];
         line = nlohmann::json::array({line[0]});
     },
     {"object 6", "field 'polyline'"}},
    {"xml tileset",
     [](auto& j) {
         j["tilesets"][0] = {{"firstgid", 1}, {"source", "terrain.tsx"}};
     },
     {"tileset #0", "field 'source'", "JSON (.tsj)"}},
    {"overlapping tilesets",
     [](auto& j) {
         auto second = j["tilesets"][0];
         // The first tileset has 8 tiles from gid 1 and so covers 1 to 8. Starting the second at 5
         // would let gids 5 to 8 mean two different tiles.
         second["firstgid"] = 5;
         second["name"] = "second";
         j["tilesets"].push_back(second);
     },
     {"tileset 'second'", "field 'firstgid'", "'terrain'"}},
    {"a map of ten billion tiles",
     [](auto& j) {
         // The product is 10,000,000,000, which does not fit in 32 bits, so a check on a wrapped
         // product could miss it. The limit in the message, 16777216, is 4096 x 4096.
         j["width"] = 100000;
         j["height"] = 100000;
     },
     {"field 'width'", "100000 x 100000 tiles", "at most 16777216"}},
    {"a map wider than a float counts pixels",
     [](auto& j) { j["tilewidth"] = 10000000; },
     {"field 'tilewidth'", "pixels"}},
    {"an object beyond float range",
     [](auto& j) { j["layers"][3]["objects"][0]["x"] = 3.5e38; },
     {"object 1", "field 'x'", "range of a float"}},
    {"a polyline point beyond float range",
     [](auto& j) { j["layers"][3]["objects"][5]["polyline"][1]["y"] = -1e39; },
     {"polyline point", "field 'y'", "range of a float"}},
    {"offsets adding up past float range",
     [](auto& j) {
         // Each offset fits below the largest float, about 3.4e38, but their sum of 6e38 does not.
         // Checking the fields one by one would miss it, so the combined offset of the inner layer
         // is what gets refused.
         j["layers"][2]["offsetx"] = 3e38;
         j["layers"][2]["layers"][0]["offsetx"] = 3e38;
     },
     {"layer 'Decor/Back'", "float range"}},
    {"an opacity past one", [](auto& j) { Ground(j)["opacity"] = 2; }, {"layer 'Ground'", "field 'opacity'"}},
    {"tile id twice",
     [](auto& j) { j["tilesets"][0]["tiles"][1]["id"] = 0; },
     {"tileset 'terrain'", "field 'tiles'"}},
};

// GoogleTest allows only letters, digits and underscores in parameter names and needs them unique
// within the suite. The labels contain spaces, so they pass through CaseName first.
INSTANTIATE_TEST_SUITE_P(Table, TiledLoaderRefuses, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return platform::testing::CaseName(info.param.label); });

TEST(TiledLoader, RefusesTextThatIsNotJson) {
    MapLoadOptions options;
    // The reader ignores the path and returns text that breaks off after a key, so nothing on disk
    // is involved.
    options.readFile = [](const std::filesystem::path&) { return std::string("{ \"width\": "); };
    // RefusalOf catches only MapError; an exception of the JSON library that escaped unconverted
    // would fail the test.
    const std::string message = RefusalOf([&] { LoadTiledMap(Fixture("basic.tmj"), options); });
    EXPECT_NE(message.find("basic.tmj: not valid JSON"), std::string::npos) << message;
}

TEST(TiledLoader, RefusesAMissingExternalTilesetNamingIt) {
    const std::string message = RefusalOf([] {
        // Only the map is served from memory. The missing tileset goes to ReadText, which throws a
        // plain runtime_error, so the loader must report it as a MapError.
        LoadPatched("external.tmj", [](auto& j) { j["tilesets"][0]["source"] = "tilesets/gone.tsj"; });
    });
    // The message leads with the tileset file and gives the map that refers to it in brackets, so
    // both ends of the broken reference can be found.
    EXPECT_NE(message.find("gone.tsj (tileset of "), std::string::npos) << message;
    EXPECT_NE(message.find("external.tmj)"), std::string::npos) << message;
    EXPECT_NE(message.find("cannot "), std::string::npos) << message;
}

TEST(TiledLoader, RefusesAFaultInsideAnExternalTilesetNamingTheTilesetFile) {
    // The map's edit reaches the tileset through the reader: serve an edited tileset too.
    MapLoadOptions options;
    // LoadPatched edits only the file it loads, so a reader of its own is needed to change a
    // tileset.
    options.readFile = [](const std::filesystem::path& path) {
        if (path.filename() == "cave.tsj") {
            auto json = nlohmann::json::parse(maptest::ReadText(path));
            json["tiles"][0]["properties"][0]["type"] = "vector";
            return json.dump();
        }
        return maptest::ReadText(path);
    };
    const std::string message = RefusalOf([&] { LoadTiledMap(Fixture("external.tmj"), options); });
    EXPECT_NE(message.find("cave.tsj (tileset of "), std::string::npos) << message;
    EXPECT_NE(message.find("tile 0: property 'collider': field 'type'"), std::string::npos) << message;
}

TEST(TiledLoader, RefusesPathsThatLeaveTheAssetsRoot) {
    struct Case {
        const char* map;
        std::filesystem::path root;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        // The tileset climbs two folders up, out of tests/data/maps.
        {"escape.tmj", Fixture(""), {"escape.tmj: tileset #0: field 'source'", "../../outside/cave.tsj"}},
        // A map outside the root is refused itself.
        {"external.tmj", Fixture("tilesets"), {"external.tmj", "outside the assets folder"}},
        // A file property climbs out of the maps folder.
        {"basic.tmj", Fixture(""), {"property 'intro': field 'value'", "../scenes/intro.json"}},
    };
    for (const Case& c : cases) {
        // The last row fails only because the root is the maps folder: with the root one folder
        // higher, ReadsEveryPropertyType loads the same map and property.
        const std::string message = RefusalOf([&] { LoadTiledMap(Fixture(c.map), {.assetsRoot = c.root}); });
        for (const std::string& part : c.mentions) {
            EXPECT_NE(message.find(part), std::string::npos) << c.map << ": " << message;
        }
    }
    // Without a root the same paths are only resolved.
    EXPECT_NO_THROW(LoadTiledMap(Fixture("basic.tmj")));
}

TEST(TiledLoader, RefusesAnImageThatLeavesTheRootFromInsideAnExternalTileset) {
    const std::string message = RefusalOf([] {
        LoadTiledMap(Fixture("external.tmj"), {.assetsRoot = Fixture(""), .readFile = [](const auto& path) {
                                                   auto text = maptest::ReadText(path);
                                                   if (path.filename() == "cave.tsj") {
                                                       auto json = nlohmann::json::parse(text);
                                                       // From maps/tilesets the first step up reaches maps,
                                                       // which is still the root; the other two leave it. A
                                                       // path beginning with ".." is therefore not wrong in
                                                       // itself, only where it ends up counts.
                                                       json["image"] = "../../../cave.png";
                                                       text = json.dump();
                                                   }
                                                   return text;
                                               }});
    });
    // The image path is written in the tileset, so the message must name that file and not just
    // the map.
    EXPECT_NE(message.find("cave.tsj (tileset of "), std::string::npos) << message;
    EXPECT_NE(message.find("field 'image'"), std::string::npos) << message;
}

} // namespace
