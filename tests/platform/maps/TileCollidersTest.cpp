#include "platform/maps/TileColliders.hpp"

#include "MapFixtures.hpp"

#include <gtest/gtest.h>

using namespace platform;
using maptest::Fixture;
using maptest::LoadPatched;
using maptest::RefusalOf;

namespace {

struct Expected {
    std::string kind;
    bool trigger;
    Vec2 centre;
    Vec2 size;
    GridRect cells;
};

void ExpectShapes(const std::vector<TileShape>& shapes, const std::vector<Expected>& expected) {
    ASSERT_EQ(shapes.size(), expected.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const std::string at = "shape " + std::to_string(i) + " (" + shapes[i].kind + ")";
        EXPECT_EQ(shapes[i].kind, expected[i].kind) << at;
        EXPECT_EQ(shapes[i].trigger, expected[i].trigger) << at;
        EXPECT_NEAR(shapes[i].centre.x, expected[i].centre.x, 1e-5f) << at;
        EXPECT_NEAR(shapes[i].centre.y, expected[i].centre.y, 1e-5f) << at;
        EXPECT_NEAR(shapes[i].size.x, expected[i].size.x, 1e-5f) << at;
        EXPECT_NEAR(shapes[i].size.y, expected[i].size.y, 1e-5f) << at;
        EXPECT_EQ(shapes[i].cells, expected[i].cells) << at;
    }
}

const TileShape* Find(const std::vector<TileShape>& shapes, std::string_view kind, GridRect cells) {
    for (const TileShape& shape : shapes) {
        if (shape.kind == kind && shape.cells == cells) {
            return &shape;
        }
    }
    return nullptr;
}

TEST(TileColliders, MergesSolidRunsAndKeepsTriggerVolumesApart) {
    // Ground (rows top down): ".....S" / "ww...S" / "SSS.nS" / "SSSSSS"; S solid (one flipped), w swamp,
    // n a tile marked "none". Marks is left out by its layer property; the hidden Back layer, shifted
    // by (20, 8) px inside its group, holds two "Bottom" tiles.
    const TiledMap map = LoadTiledMap(Fixture("basic.tmj"));
    ExpectShapes(BuildTileColliders(map),
                 {
                     {"solid", false, {5.5f, 2.5f}, {1, 3}, {5, 0, 1, 3, 0}},
                     {"solid", false, {1.5f, 1.5f}, {3, 1}, {0, 2, 3, 1, 0}},
                     {"solid", false, {3, 0.5f}, {6, 1}, {0, 3, 6, 1, 0}},
                     {"Bottom", true, {52.0f / 32, 104.0f / 32}, {2, 1}, {0, 0, 2, 1, 0}},
                     {"Swamp", true, {1, 2.5f}, {2, 1}, {0, 1, 2, 1, 0}},
                 });
}

TEST(TileColliders, LayersAtOneOffsetShareAGridButEachKindMergesOnItsOwn) {
    // With Marks contributing, its solid row 1 joins Ground's solid tile there into one box, while the
    // swamp tiles under it stay a volume of their own.
    const TiledMap map = LoadPatched("basic.tmj", [](auto& j) { j["layers"][1].erase("properties"); });
    const auto shapes = BuildTileColliders(map);
    EXPECT_NE(Find(shapes, "solid", {0, 1, 6, 1, 0}), nullptr);
    EXPECT_NE(Find(shapes, "Swamp", {0, 1, 2, 1, 0}), nullptr);
    // Flipped tiles of two different solid tiles in one run make one box.
    EXPECT_NE(Find(shapes, "solid", {1, 0, 3, 1, 0}), nullptr);
    EXPECT_NE(Find(shapes, "Bottom", {0, 0, 2, 1, 0}), nullptr) << "Back keeps its own grid";
}

TEST(TileColliders, ScalesByPixelsPerUnitAcrossTilesets) {
    // external.tmj, 3 x 2 tiles of 32 px: "SS." / "BS." where the second S is a flipped tile of the
    // external tileset and B comes from the embedded one.
    const TiledMap map = LoadTiledMap(Fixture("external.tmj"));
    ExpectShapes(BuildTileColliders(map, 16), {
                                                  {"solid", false, {2, 3}, {4, 2}, {0, 0, 2, 1, 0}},
                                                  {"solid", false, {3, 1}, {2, 2}, {1, 1, 1, 1, 0}},
                                                  {"Bottom", true, {1, 1}, {2, 2}, {0, 1, 1, 1, 0}},
                                              });
}

TEST(TileColliders, TileKindsFollowTheColliderProperty) {
    const TiledMap map = LoadTiledMap(Fixture("basic.tmj"));
    EXPECT_EQ(TileColliderKind(map, 1), "solid");
    EXPECT_EQ(TileColliderKind(map, 2), "Swamp");
    EXPECT_EQ(TileColliderKind(map, 3), "") << "\"none\"";
    EXPECT_EQ(TileColliderKind(map, 6), "") << "no property";
    EXPECT_EQ(TileColliderKind(map, 0), "") << "empty cell";
}

TEST(TileColliders, ALayerWithoutTilesOrWithOnlyNoneTilesGivesNothing) {
    const TiledMap map = LoadPatched("basic.tmj", [](auto& j) {
        auto& layers = j["layers"];
        layers = nlohmann::json::array({layers[0]});
        for (auto& gid : layers[0]["data"]) {
            gid = gid == 0 ? 0 : 3; // every tile becomes the "none" tile
        }
    });
    EXPECT_TRUE(BuildTileColliders(map).empty());
}

TEST(TileColliders, RefusesColliderPropertiesOfTheWrongType) {
    const std::string tile = RefusalOf([] {
        const TiledMap map = LoadPatched("basic.tmj", [](auto& j) {
            j["tilesets"][0]["tiles"][0]["properties"][0] = {
                {"name", "collider"}, {"type", "bool"}, {"value", true}};
        });
        BuildTileColliders(map);
    });
    EXPECT_NE(tile.find("basic.tmj: tileset 'terrain': tile 0: field 'collider'"), std::string::npos) << tile;

    const std::string layer = RefusalOf([] {
        const TiledMap map = LoadPatched("basic.tmj", [](auto& j) {
            j["layers"][1]["properties"][0] = {{"name", "collider"}, {"type", "string"}, {"value", "no"}};
        });
        BuildTileColliders(map);
    });
    EXPECT_NE(layer.find("basic.tmj: layer 'Marks': field 'collider'"), std::string::npos) << layer;
}

} // namespace
