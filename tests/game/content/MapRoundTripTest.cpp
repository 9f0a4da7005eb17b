// Every map in assets/maps survives a round trip through Tiled itself: Tiled opens it, writes it back
// in its own format, and the game reads the same layers, tiles and objects from Tiled's copy. So a
// designer can open a level, save it and play it. Skipped where Tiled is not installed.
#include "platform/maps/TiledLoader.hpp"
#include "support/CaseName.hpp"
#include "support/TempFiles.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace platform;

namespace {
// Each map is exported by the tiled command into a temporary folder, then the original and the
// export are loaded with the game's loader and compared field by field. MapNames supplies one test
// per map, and ExpectSameProperties serves the map, its layers, objects and tiles alike. Layers,
// objects, tilesets and tiles are matched by index, so their order counts, and their sizes are
// asserted first so that no loop runs past the shorter list. Properties are matched by name
// instead.
const std::filesystem::path kMaps = std::filesystem::path(ELLOR_ASSET_DIR) / "maps";

// The shell's "command -v" exits with 0 only when it finds the program; its output is thrown away.
bool TiledInstalled() {
    return std::system("command -v tiled >/dev/null 2>&1") == 0;
}

std::vector<std::string> MapNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kMaps)) {
        if (entry.path().extension() == ".tmj") {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory iteration has no fixed order, so sorting keeps the test order the same on each
    // machine.
    std::sort(names.begin(), names.end());
    return names;
}

// Order does not matter: equal sizes plus every name of a found in b is enough while names are
// unique. A failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectSameProperties(const std::vector<Property>& a, const std::vector<Property>& b,
                          const std::string& where) {
    ASSERT_EQ(a.size(), b.size()) << where;
    for (const Property& p : a) {
        const Property* q = FindProperty(b, p.name);
        ASSERT_NE(q, nullptr) << where << ": " << p.name;
        EXPECT_TRUE(p.value == q->value) << where << ": " << p.name;
    }
}

class MapRoundTrip : public ::testing::TestWithParam<std::string> {};
} // namespace

TEST_P(MapRoundTrip, TiledWritesBackWhatTheGameReads) {
    if (!TiledInstalled()) {
        GTEST_SKIP() << "Tiled is not installed";
    }
    // Tiled writes tileset paths relative to the copy, so the copy sits beside copies of its tilesets.
    platform::testing::TempDir dir;
    const TiledMap original = LoadTiledMap(kMaps / (GetParam() + ".tmj"));
    // A set, because two tilesets may share a file, and copy_file reports an error when the
    // destination already exists.
    std::set<std::filesystem::path> files = {original.file};
    for (const Tileset& tileset : original.tilesets) {
        // An empty source means there is no separate tileset file to copy.
        if (!tileset.source.empty()) {
            files.insert(tileset.source);
        }
        if (tileset.image) {
            files.insert(tileset.image->resolved);
        }
    }
    for (const auto& file : files) {
        // Folders are dropped, so different files must not share a file name.
        std::filesystem::copy_file(file, dir / file.filename().string());
    }
    // A name of its own keeps the export from overwriting the map Tiled is reading.
    const auto copy = dir / (GetParam() + ".tiled.tmj");
    // The offscreen platform lets Qt run without a display, and the single quotes hold paths with
    // spaces together.
    const std::string command = "QT_QPA_PLATFORM=offscreen tiled --export-map json '" +
                                (dir / (GetParam() + ".tmj")).string() + "' '" + copy.string() +
                                "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // Assets are resolved against the temporary folder, where the copies are, not against the
    // game's own assets.
    const TiledMap saved = LoadTiledMap(copy, {.assetsRoot = dir.Path()});

    EXPECT_EQ(saved.width, original.width);
    EXPECT_EQ(saved.height, original.height);
    ExpectSameProperties(original.properties, saved.properties, "map");
    ASSERT_EQ(saved.tileLayers.size(), original.tileLayers.size());
    for (std::size_t i = 0; i < original.tileLayers.size(); ++i) {
        const TileLayer& a = original.tileLayers[i];
        const TileLayer& b = saved.tileLayers[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_TRUE(a.cells == b.cells) << a.name;
        ExpectSameProperties(a.properties, b.properties, a.name);
    }
    ASSERT_EQ(saved.objectLayers.size(), original.objectLayers.size());
    for (std::size_t i = 0; i < original.objectLayers.size(); ++i) {
        const ObjectLayer& a = original.objectLayers[i];
        const ObjectLayer& b = saved.objectLayers[i];
        EXPECT_EQ(a.name, b.name);
        ASSERT_EQ(a.objects.size(), b.objects.size()) << a.name;
        for (std::size_t k = 0; k < a.objects.size(); ++k) {
            const MapObject& p = a.objects[k];
            const MapObject& q = b.objects[k];
            // The id tells apart objects that share a name or have none.
            const std::string where = a.name + "/" + p.name + " #" + std::to_string(p.id);
            EXPECT_EQ(p.name, q.name) << where;
            EXPECT_EQ(p.type, q.type) << where;
            EXPECT_EQ(p.shape, q.shape) << where;
            EXPECT_EQ(p.position, q.position) << where;
            EXPECT_EQ(p.points, q.points) << where;
            ExpectSameProperties(p.properties, q.properties, where);
        }
    }
    ASSERT_EQ(saved.tilesets.size(), original.tilesets.size());
    for (std::size_t i = 0; i < original.tilesets.size(); ++i) {
        const Tileset& a = original.tilesets[i];
        const Tileset& b = saved.tilesets[i];
        // Cells store global tile ids counted from this number, so equal cells mean the same tiles
        // only if it matches too.
        EXPECT_EQ(a.firstGid, b.firstGid);
        EXPECT_EQ(a.tileCount, b.tileCount);
        ASSERT_EQ(a.tiles.size(), b.tiles.size()) << a.name;
        for (std::size_t k = 0; k < a.tiles.size(); ++k) {
            EXPECT_EQ(a.tiles[k].type, b.tiles[k].type) << a.name << " tile " << a.tiles[k].id;
            ExpectSameProperties(a.tiles[k].properties, b.tiles[k].properties, a.name);
        }
    }
}

// Map names pass through CaseName because GoogleTest accepts only letters, digits and underscores
// in a test name.
INSTANTIATE_TEST_SUITE_P(EveryMap, MapRoundTrip, ::testing::ValuesIn(MapNames()),
                         [](const auto& info) { return platform::testing::CaseName(info.param); });
