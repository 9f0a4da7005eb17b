/*
 * Checks how objects in Tiled's pixel space, where y points down, land in world units with y
 * pointing up. MapUnits takes its scale and height from a map; PlaceObject applies it to an object
 * together with the layer that holds it. The last test builds its map in memory, the others load
 * basic.tmj.
 */
#include "platform/maps/MapPlacement.hpp"

#include "MapFixtures.hpp"

#include <gtest/gtest.h>

using namespace platform;
using maptest::Fixture;

namespace {

constexpr float kTolerance = 1e-5f;

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

// The result refers into the layer, so the map must outlive it. An unknown name throws and thereby
// fails the test; among equal names the first wins.
const MapObject& Named(const ObjectLayer& layer, std::string_view name) {
    for (const MapObject& object : layer.objects) {
        if (object.name == name) {
            return object;
        }
    }
    throw std::runtime_error("no object " + std::string(name));
}

TEST(MapPlacement, PixelsBecomeWorldUnitsWithYUp) {
    const TiledMap map = LoadTiledMap(Fixture("basic.tmj")); // 6 x 4 tiles of 32 px: 128 px tall
    const MapUnits units(map);
    ExpectNear(units.ToWorld({0, 0}), {0, 4}, "top-left of the map");
    ExpectNear(units.ToWorld({192, 128}), {6, 0}, "bottom-right of the map");
    // x is 48 / 32 = 1.5; y counts up from the bottom edge, (128 - 80) / 32 = 1.5.
    ExpectNear(units.ToWorld({48, 80}), {1.5f, 1.5f}, "inside");
    ExpectNear(MapUnits(map, 16).ToWorld({48, 80}), {3, 3}, "at 16 px per unit");
    ExpectNear(units.OffsetToWorld({64, 32}), {2, -1}, "an offset only flips y");
    EXPECT_THROW(MapUnits(map, 0), std::invalid_argument);
}

TEST(MapPlacement, PlacesEachShapeByItsAnchor) {
    const TiledMap map = LoadTiledMap(Fixture("basic.tmj"));
    const ObjectLayer& layer = *map.FindObjectLayer("Objects");
    const MapUnits units(map);
    struct Case {
        const char* name;
        Vec2 position;
        Vec2 centre;
        Vec2 size;
        float rotation;
    };
    const Case cases[] = {
        // Rectangle at (64, 32) px, 64 x 32: top-left anchor, centre below-right of it.
        {"Door", {2, 3}, {3, 2.5f}, {2, 1}, 0},
        // Tile object at (96, 128) px: bottom-left anchor, centre above-right of it.
        {"Crate1", {3, 0}, {3.5f, 0.5f}, {1, 1}, 0},
        // Rectangle turned 90 degrees clockwise about its top-left: it now hangs below and left of it.
        {"Spinner", {1, 2}, {0.5f, 1}, {2, 1}, -90},
        {"Spawn", {1.5f, 1.5f}, {1.5f, 1.5f}, {0, 0}, 0},
        {"Zone", {0, 4}, {0.5f, 3}, {1, 2}, 0},
        // Polyline and polygon: centre of their points' box.
        {"Route", {1, 3}, {2, 2.5f}, {0, 0}, 0},
        {"Area", {0, 1}, {0.5f, 1.5f}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        // Spinner traced: its anchor is (1, 2) and its unturned centre lies (1, -0.5) from there.
        // A clockwise quarter turn maps (x, y) to (y, -x), giving (-0.5, -1) and the centre (0.5,
        // 1). The size stays unturned.
        const PlacedObject placed = PlaceObject(Named(layer, c.name), layer, units);
        ExpectNear(placed.position, c.position, std::string(c.name) + " position");
        ExpectNear(placed.centre, c.centre, std::string(c.name) + " centre");
        ExpectNear(placed.size, c.size, std::string(c.name) + " size");
        EXPECT_FLOAT_EQ(placed.rotation, c.rotation) << c.name;
    }
}

TEST(MapPlacement, PointsAreRelativeToTheObjectWithYFlipped) {
    const TiledMap map = LoadTiledMap(Fixture("basic.tmj"));
    const ObjectLayer& layer = *map.FindObjectLayer("Objects");
    const PlacedObject route = PlaceObject(Named(layer, "Route"), layer, MapUnits(map));
    EXPECT_EQ(route.points, (std::vector<Vec2>{{0, 0}, {2, 0}, {2, -1}}));
    // Halving the pixels per unit doubles positions and points alike: the anchor (0, 1) of the
    // table above becomes (0, 2).
    const PlacedObject area = PlaceObject(Named(layer, "Area"), layer, MapUnits(map, 16));
    EXPECT_EQ(area.points, (std::vector<Vec2>{{0, 0}, {2, 0}, {0, 2}}));
    ExpectNear(area.position, {0, 2}, "area at 16 px per unit");
}

TEST(MapPlacement, IncludesTheOffsetsOfTheLayerAndItsGroups) {
    const TiledMap map = LoadTiledMap(Fixture("basic.tmj"));
    const ObjectLayer& pickups = *map.FindObjectLayer("Pickups"); // inside group "Decor", offset (16, 8)
    const PlacedObject coin = PlaceObject(Named(pickups, "Coin"), pickups, MapUnits(map));
    // The layer offset is added in pixels before the flip: x is 16 + 10 = 26, y is 8 + 20 = 28,
    // and 128 - 28 = 100.
    ExpectNear(coin.position, {26.0f / 32, 100.0f / 32}, "coin");
}

TEST(MapPlacement, RotatedTileObjectsTurnAboutTheirBottomLeft) {
    TiledMap map;
    map.width = 4;
    map.height = 4;
    map.tileWidth = 32;
    map.tileHeight = 32;
    const ObjectLayer layer;
    MapObject tile;
    tile.shape = ObjectShape::Tile;
    tile.position = {64, 64};
    tile.size = {64, 32};
    struct Case {
        float clockwise;
        Vec2 centre;
    };
    // Anchor at world (2, 2); unturned the tile spans (2..4, 2..3).
    const Case cases[] = {
        {0, {3, 2.5f}},
        {90, {2.5f, 1}}, // turned clockwise: it hangs down to the right
        {180, {1, 1.5f}},
        {-90, {1.5f, 3}}, // counter-clockwise in Tiled: it stands up to the left
    };
    for (const Case& c : cases) {
        tile.rotation = c.clockwise;
        // The unturned centre lies (1, 0.5) from the anchor. At 90 clockwise that becomes (0.5,
        // -1), so the centre is (2.5, 1); at -90 it becomes (-0.5, 1), so it is (1.5, 3).
        const PlacedObject placed = PlaceObject(tile, layer, MapUnits(map));
        ExpectNear(placed.position, {2, 2}, "anchor");
        ExpectNear(placed.centre, c.centre, "centre at " + std::to_string(c.clockwise));
        // Flipping y reverses the sense of a turn, hence the changed sign.
        EXPECT_FLOAT_EQ(placed.rotation, -c.clockwise);
    }
}

} // namespace
