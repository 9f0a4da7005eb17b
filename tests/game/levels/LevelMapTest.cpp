// What the level maps must hold together, whoever edits them in Tiled: ledge art and ledge colliders
// cover the same cells (the down key switches off the colliders only, so art without a collider is a
// false floor and a collider without art an invisible one); every death pit sends the hero to a
// checkpoint that exists; one finish; the scrolls carry the names the pickup code compares.
#include "platform/maps/MapPlacement.hpp"
#include "platform/maps/TiledLoader.hpp"
#include "support/CaseName.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace platform;

namespace {
const std::filesystem::path kMaps = std::filesystem::path(ELLOR_ASSET_DIR) / "maps";

// Lists the maps by file name, so a new level map is tested without a change here. Only a stem
// that begins with "level" counts: rfind with position 0 can match nowhere else. A missing folder
// makes directory_iterator throw.
std::vector<std::string> LevelMaps() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kMaps)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".tmj" && stem.rfind("level", 0) == 0) {
            names.push_back(stem);
        }
    }
    // A directory is read in no fixed order; sorting keeps the test order stable. It is text
    // order, so level10 comes before level2.
    std::sort(names.begin(), names.end());
    return names;
}

// The first layer of that name wins. Null means there is none, so callers assert on the pointer
// before using it. It points into map, which must outlive it.
const TileLayer* FindTileLayer(const TiledMap& map, std::string_view name) {
    for (const TileLayer& layer : map.tileLayers) {
        if (layer.name == name) {
            return &layer;
        }
    }
    return nullptr;
}

const ObjectLayer* FindObjectLayer(const TiledMap& map, std::string_view name) {
    for (const ObjectLayer& layer : map.objectLayers) {
        if (layer.name == name) {
            return &layer;
        }
    }
    return nullptr;
}

// Searches every object layer, so an object counts wherever an editor has put it. The pointers
// lead into map and are good only while its layers stay unchanged.
std::vector<const MapObject*> ObjectsOfType(const TiledMap& map, std::string_view type) {
    std::vector<const MapObject*> out;
    for (const ObjectLayer& layer : map.objectLayers) {
        for (const MapObject& object : layer.objects) {
            if (object.type == type) {
                out.push_back(&object);
            }
        }
    }
    return out;
}

class LevelMap : public ::testing::TestWithParam<std::string> {
protected:
    // GoogleTest builds a new fixture for each test, so each one loads the map afresh from the
    // file its parameter names.
    TiledMap map = LoadTiledMap(kMaps / (GetParam() + ".tmj"), {.assetsRoot = ELLOR_ASSET_DIR});
};
} // namespace

TEST_P(LevelMap, LedgeArtAndLedgeCollidersCoverTheSameCells) {
    const TileLayer* art = FindTileLayer(map, "Ledges");
    const ObjectLayer* colliders = FindObjectLayer(map, "PassPlatforms");
    ASSERT_NE(art, nullptr);
    ASSERT_NE(colliders, nullptr);
    std::set<std::pair<int, int>> drawn, solid; // cells, top row 0
    for (int y = 0; y < art->height; ++y) {
        for (int x = 0; x < art->width; ++x) {
            if (!art->At(x, y).Empty()) {
                drawn.insert({x, y});
            }
        }
    }
    for (const MapObject& ledge : colliders->objects) {
        // These are ASSERTs because the arithmetic below reads points 0 and 1 and must not run on
        // another shape.
        ASSERT_EQ(ledge.type, "world/PassLedge") << "#" << ledge.id;
        ASSERT_EQ(ledge.shape, ObjectShape::Polyline) << "#" << ledge.id;
        ASSERT_EQ(ledge.points.size(), 2u) << "#" << ledge.id;
        EXPECT_EQ(ledge.points[0].y, ledge.points[1].y) << "#" << ledge.id << " is not level";
        // Points are offsets from the object's position, and the line may be drawn either way,
        // hence min and max. With tiles 16 wide, position.x 32 and points at 0 and 48 give x0 = 2
        // and x1 = 5.
        const float x0 = (ledge.position.x + std::min(ledge.points[0].x, ledge.points[1].x)) / map.tileWidth;
        const float x1 = (ledge.position.x + std::max(ledge.points[0].x, ledge.points[1].x)) / map.tileWidth;
        const float top = (ledge.position.y + ledge.points[0].y) / map.tileHeight;
        EXPECT_EQ(top, std::round(top)) << "#" << ledge.id << " is not on a cell edge";
        // The right end is excluded: x0 = 2 and x1 = 5 mark cells 2, 3 and 4. The row is the one
        // whose upper edge the line follows, so top = 4 marks row 4.
        for (int x = static_cast<int>(std::round(x0)); x < static_cast<int>(std::round(x1)); ++x) {
            solid.insert({x, static_cast<int>(std::round(top))});
        }
    }
    std::vector<std::pair<int, int>> artOnly, colliderOnly;
    // set_difference needs both ranges sorted, which std::set provides: by column, then by row.
    // The first entry reported is therefore in the leftmost column.
    std::set_difference(drawn.begin(), drawn.end(), solid.begin(), solid.end(), std::back_inserter(artOnly));
    std::set_difference(solid.begin(), solid.end(), drawn.begin(), drawn.end(),
                        std::back_inserter(colliderOnly));
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty vector.
    EXPECT_TRUE(artOnly.empty()) << "ledge art without a collider at cell " << artOnly.front().first << ", "
                                 << artOnly.front().second;
    EXPECT_TRUE(colliderOnly.empty()) << "ledge collider without art at cell " << colliderOnly.front().first
                                      << ", " << colliderOnly.front().second;
}

TEST_P(LevelMap, EveryDeathPitReturnsTheHeroToACheckpointThatExists) {
    const ObjectLayer* markers = FindObjectLayer(map, "Markers");
    ASSERT_NE(markers, nullptr);
    const auto pits = ObjectsOfType(map, "world/DeathPit");
    EXPECT_FALSE(pits.empty());
    for (const MapObject* pit : pits) {
        const Property* checkpoint = FindProperty(pit->properties, "Die.checkPoint");
        ASSERT_NE(checkpoint, nullptr) << "pit #" << pit->id;
        const auto* path = std::get_if<std::string>(&checkpoint->value);
        ASSERT_NE(path, nullptr) << "pit #" << pit->id;
        const std::string prefix = "/Markers/";
        ASSERT_EQ(path->rfind(prefix, 0), 0u) << *path;
        // What follows the prefix is the marker's name: "/Markers/Start" looks for an object named
        // Start in the Markers layer.
        const std::string name = path->substr(prefix.size());
        const auto found = std::find_if(markers->objects.begin(), markers->objects.end(),
                                        [&](const MapObject& m) { return m.name == name; });
        ASSERT_NE(found, markers->objects.end()) << *path;
        EXPECT_LT(found->position.x, pit->position.x)
            << "the checkpoint of pit #" << pit->id << " should come before it";
    }
}

TEST_P(LevelMap, HasOneFinishAndNamedScrolls) {
    // A boss level's finish is the way out of its arena, which carries it (hidden until the boss falls).
    const auto finishes = ObjectsOfType(map, "level/Finish");
    const auto arenas = ObjectsOfType(map, "bosses/KelanielArena");
    // Counted together: one finish or one arena passes, one of each or none fails. The ASSERT also
    // guards arenas[0] in the next check, which is read when finishes is empty.
    ASSERT_EQ(finishes.size() + arenas.size(), 1u);
    EXPECT_EQ(finishes.empty() ? arenas[0]->name : finishes[0]->name, finishes.empty() ? "KelanielArena" : "Finish");
    const auto lscrolls = ObjectsOfType(map, "pickups/LScroll");
    const auto jscrolls = ObjectsOfType(map, "pickups/JScroll");
    // Either kind is enough; the check fails only when both lists are empty.
    EXPECT_FALSE(lscrolls.empty() && jscrolls.empty()) << "skills unlock per level: each needs a scroll";
    for (const MapObject* scroll : lscrolls) {
        EXPECT_EQ(scroll->name, "LScroll");
    }
    for (const MapObject* scroll : jscrolls) {
        EXPECT_EQ(scroll->name, "JScroll");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelMap, ::testing::ValuesIn(LevelMaps()),
                         [](const auto& info) { return platform::testing::CaseName(info.param); });
