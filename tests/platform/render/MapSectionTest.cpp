// The scene section "map": tile layers become drawn objects with their colliders, object layers become
// template instances named after their Tiled objects, all before the scene's references resolve.
#include "RenderFixture.hpp"
#include "platform/core/Register.hpp"
#include "platform/maps/TileColliders.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/PhysicsBridge.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TileLayerDrawing.hpp"
#include "platform/render/TileMapRenderer.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "support/CaseName.hpp"
#include "support/TempFiles.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace platform::testing {

// A component with a "points" field, as a patrol or route would have.
class RouteProbe : public Component {
public:
    std::vector<Vec2> points;
    float speed = 0;
};
PLATFORM_REGISTER(RouteProbe, type) {
    type.Field("points", &RouteProbe::points).Field("speed", &RouteProbe::speed);
}

namespace {

struct ColliderCall {
    std::string parent;
    std::vector<TileShape> shapes;
    TileColliderStyle solid;
    TileColliderStyle swamp;
};

// A harness whose tile colliders are recorded instead of simulated.
std::unique_ptr<Harness> MapHarness(std::vector<ColliderCall>& calls) {
    auto game = MakeRenderHarness();
    PhysicsBridgeOf(game->Context()).buildTileColliders = [&calls](SceneObject& parent,
                                                                   const std::vector<TileShape>& shapes,
                                                                   const TileColliderStyleFor& style) {
        calls.push_back({parent.Path(), shapes, style("solid", false), style("Swamp", true)});
    };
    return game;
}

const std::string kMapScene = SceneWith(
    R"({"name": "Main Camera", "tag": "MainCamera", "position": [3, 1.5, -10],
        "components": [{"type": "Camera", "size": 4}]},
       {"name": "Watcher", "components": [{"type": "VirtualCamera", "follow": "/Props/CrateA", "enabled": false}]})");

std::string WithMap(const std::string& map) {
    std::string scene = kMapScene;
    scene.insert(scene.size() - 1, R"(, "map": )" + map);
    return scene;
}

const DrawVertex* QuadAt(const DrawGeometry& g, Vec2 topLeft) {
    for (std::size_t i = 0; i + 3 < g.vertices.size(); i += 4) {
        if (std::abs(g.vertices[i].position.x - topLeft.x) < 1e-3f &&
            std::abs(g.vertices[i].position.y - topLeft.y) < 1e-3f) {
            return &g.vertices[i];
        }
    }
    return nullptr;
}

TEST(MapSection, TileLayersBecomeRendererObjectsInDrawOrder) {
    std::vector<ColliderCall> calls;
    auto game = MapHarness(calls);
    game->LoadSceneJson(WithMap(R"("maps/mini.tmj")"));
    auto& ground = game->Find<TileMapRenderer>("/Ground");
    EXPECT_EQ(ground.layer, "Ground");
    EXPECT_EQ(ground.sortingLayer, kLevelLayer);
    EXPECT_EQ(ground.orderInLayer, 0);
    auto& back = game->Find<TileMapRenderer>("/Back");
    EXPECT_EQ(back.sortingLayer.Name(), "Far");
    EXPECT_EQ(back.orderInLayer, 2);

    game->Frame();
    const auto geometry = Geometries(Device(*game).LastFrame());
    ASSERT_GE(geometry.size(), 2u);                  // then the instanced crate's sprites
    EXPECT_EQ(geometry[0]->vertices.size(), 2u * 4); // Back, on the farther layer, first
    EXPECT_EQ(geometry[1]->vertices.size(), 8u * 4); // Ground's eight tiles in one batch
    EXPECT_EQ(geometry[1]->indices.size(), 8u * 6);

    // The PNG sheet is asked for at its own pixel size.
    const auto& requests = Device(*game).ArtRequests();
    const auto sheet = std::find_if(requests.begin(), requests.end(),
                                    [](const ArtRequest& r) { return r.path == "maps/mini_tiles.png"; });
    ASSERT_NE(sheet, requests.end());
    EXPECT_EQ(sheet->width, 64);
    EXPECT_EQ(sheet->height, 64);
    EXPECT_EQ(geometry[0]->texture, sheet->texture);
    EXPECT_EQ(geometry[1]->texture, sheet->texture);
}

TEST(MapSection, TileQuadsSitOnTheirCellsWithTheirPartOfTheSheet) {
    std::vector<ColliderCall> calls;
    auto game = MapHarness(calls);
    game->LoadSceneJson(WithMap(R"("maps/mini.tmj")"));
    game->Frame();
    const auto geometry = Geometries(Device(*game).LastFrame());
    ASSERT_GE(geometry.size(), 2u);
    const float t = 0.5f / 64, u = 31.5f / 64; // half a texel inside tile 0's edges

    // Bottom-left tile: world 0..1 x 0..1 through a camera at (3, 1.5).
    const DrawVertex* corner = QuadAt(*geometry[1], {200, 450});
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner[2].position, Vec2(300, 550));
    EXPECT_EQ(corner[0].uv, Vec2(t, t));
    EXPECT_EQ(corner[2].uv, Vec2(u, u));

    // The same tile flipped horizontally at cell (5, 1).
    const DrawVertex* flipped = QuadAt(*geometry[1], {700, 350});
    ASSERT_NE(flipped, nullptr);
    EXPECT_EQ(flipped[0].uv, Vec2(u, t));
    EXPECT_EQ(flipped[1].uv, Vec2(t, t));
}

TEST(MapSection, SharperCopiesOfASheetAreUsedWhenTheScreenIsSharper) {
    struct Case {
        float cameraSize; // 800-pixel-high output
        const char* file;
        int size;
        float inset; // of a tile edge, in texture coordinates
    };
    // The sheet exists at 1x and 2x. At 100 screen pixels per unit (3.1 per sheet pixel) the 2x copy is
    // the sharpest there is; at 32 per unit the sheet's own pixels are enough.
    const Case cases[] = {{4, "maps/mini_hd@2x.png", 128, 0.25f / 64},
                          {12.5f, "maps/mini_hd.png", 64, 0.5f / 64}};
    for (const Case& c : cases) {
        std::vector<ColliderCall> calls;
        auto game = MapHarness(calls);
        game->LoadSceneJson(R"({"format": 1, "map": "maps/mini_hd.tmj", "objects": [{"name": "Main Camera",
            "position": [3, 1.5, -10], "components": [{"type": "Camera"}]}]})");
        game->Find<Camera>("Main Camera").size = c.cameraSize;
        game->Frame();
        const auto& requests = Device(*game).ArtRequests();
        ASSERT_EQ(requests.size(), 1u) << c.cameraSize;
        EXPECT_EQ(requests[0].path, c.file);
        EXPECT_EQ(requests[0].width, c.size);
        EXPECT_EQ(requests[0].height, c.size);
        const auto geometry = Geometries(Device(*game).LastFrame());
        ASSERT_FALSE(geometry.empty());
        EXPECT_EQ(geometry[0]->texture, requests[0].texture);
        // Tile 0 is first in the sheet: its top-left texture coordinate is the inset itself.
        bool sawTileZero = false;
        for (std::size_t i = 0; i < geometry[0]->vertices.size(); i += 4) {
            sawTileZero = sawTileZero || geometry[0]->vertices[i].uv == Vec2(c.inset, c.inset);
        }
        EXPECT_TRUE(sawTileZero) << c.cameraSize;
    }
}

TEST(MapSection, SheetScaleIsTheSmallestSharpEnoughCopy) {
    struct Case {
        std::vector<int> available;
        float wanted;
        int picked;
    };
    const Case cases[] = {{{}, 3, 1},          {{2, 4}, 0.5f, 1}, {{2, 4}, 1, 1}, {{2, 4}, 1.5f, 2},
                          {{2, 4}, 2.005f, 2}, {{2, 4}, 3.1f, 4}, {{2, 4}, 9, 4}, {{4}, 1.5f, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(PickSheetScale(c.available, c.wanted), c.picked) << c.wanted;
    }
    EXPECT_EQ(SheetVariantPath("maps/cave.v2/tiles.png", 4), "maps/cave.v2/tiles@4x.png");
}

TEST(MapSection, AnimatedTilesFollowGameTime) {
    std::vector<ColliderCall> calls;
    auto game = MapHarness(calls);
    game->LoadSceneJson(WithMap(R"("maps/mini.tmj")"));
    // Back's cell (1, 0) shows tile 3, which animates tiles 2 and 3 for 100 ms each.
    auto firstUv = [&] {
        const auto geometry = Geometries(Device(*game).LastFrame());
        const DrawVertex* quad = QuadAt(*geometry[0], {300, 250});
        return quad ? quad[0].uv : Vec2(-1);
    };
    game->Frame(); // 17 ms
    EXPECT_EQ(firstUv(), Vec2(0.5f / 64, 32.5f / 64));
    game->Frames(8); // 150 ms
    EXPECT_EQ(firstUv(), Vec2(32.5f / 64, 32.5f / 64));
}

TEST(MapSection, TileEdgesSnapToWholePixels) {
    std::vector<ColliderCall> calls;
    auto game = MapHarness(calls);
    game->LoadSceneJson(WithMap(R"("maps/mini.tmj")"));
    game->Object("Main Camera").transform.SetPosition({3.0037f, 1.4981f, -10});
    game->Frame();
    const auto geometry = Geometries(Device(*game).LastFrame());
    ASSERT_GE(geometry.size(), 2u);
    for (const DrawVertex& v : geometry[1]->vertices) {
        EXPECT_EQ(v.position.x, std::round(v.position.x));
        EXPECT_EQ(v.position.y, std::round(v.position.y));
    }
    // Neighbours share their edge exactly.
    const DrawVertex* first = QuadAt(*geometry[1], {200, 450});
    ASSERT_NE(first, nullptr);
    EXPECT_NE(QuadAt(*geometry[1], {first[1].position.x, 450}), nullptr);
}

TEST(MapSection, EachTileLayerBuildsItsOwnColliders) {
    std::vector<ColliderCall> calls;
    auto game = MapHarness(calls);
    game->LoadSceneJson(WithMap(R"("maps/mini.tmj")"));
    // Back says collider=false.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].parent, "/Ground");
    struct Expected {
        std::string kind;
        Vec2 centre;
        Vec2 size;
    };
    const Expected expected[] = {
        {"solid", {5.5f, 1}, {1, 2}}, {"solid", {1.5f, 0.5f}, {3, 1}}, {"Swamp", {4, 0.5f}, {2, 1}}};
    ASSERT_EQ(calls[0].shapes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[0].shapes[i].kind, expected[i].kind);
        EXPECT_EQ(calls[0].shapes[i].centre, expected[i].centre);
        EXPECT_EQ(calls[0].shapes[i].size, expected[i].size);
    }
    // The map's own properties name the tag and the layers.
    EXPECT_EQ(calls[0].solid.objectName, "Colliders");
    EXPECT_EQ(calls[0].solid.tag, "Wall");
    EXPECT_EQ(calls[0].solid.layer, 1);
    EXPECT_EQ(calls[0].swamp.objectName, "Swamp");
    EXPECT_EQ(calls[0].swamp.tag, "Swamp");
    EXPECT_EQ(calls[0].swamp.layer, 2);
}

TEST(MapSection, SectionOptionsOverrideTheMapsColliderProperties) {
    std::vector<ColliderCall> calls;
    auto game = MapHarness(calls);
    game->LoadSceneJson(WithMap(
        R"({"file": "maps/mini.tmj", "tag": "Ledge", "layer": "Default", "triggerLayer": "Ground"})"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].solid.tag, "Ledge");
    EXPECT_EQ(calls[0].solid.layer, 0);
    EXPECT_EQ(calls[0].swamp.layer, 1);
}

TEST(MapSection, PixelsPerUnitScalesTheMap) {
    std::vector<ColliderCall> calls;
    auto game = MapHarness(calls);
    game->LoadSceneJson(WithMap(R"({"file": "maps/mini.tmj", "pixelsPerUnit": 64})"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].shapes[1].centre, Vec2(0.75f, 0.25f));
    EXPECT_EQ(game->Object("/Props/CrateA").transform.Position(), Vec3(0.5f, 0.5f, 0));
}

TEST(MapSection, ObjectsInstanceTheirTemplatesWithTheirNamesAndProperties) {
    std::vector<ColliderCall> calls;
    auto game = MapHarness(calls);
    game->LoadSceneJson(WithMap(R"("maps/mini.tmj")"));
    SceneObject& props = game->Object("/Props");
    ASSERT_EQ(props.ChildCount(), 4u);
    EXPECT_EQ(props.Child(0).name, "CrateA");
    EXPECT_EQ(props.Child(1).name, "PatrolA");
    EXPECT_EQ(props.Child(2).name, "ZoneA");
    EXPECT_EQ(props.Child(3).name, "Spawn");

    // A tile object anchors at its bottom-left: Tiled (32, 64) on a 96-pixel-high map.
    SceneObject& crate = game->Object("/Props/CrateA");
    EXPECT_EQ(crate.transform.Position(), Vec3(1, 1, 0));
    EXPECT_EQ(crate.GetComponent<SpriteRenderer>()->orderInLayer, 7);
    EXPECT_TRUE(game->Find<SpriteRenderer>("/Props/CrateA/Lid").flipX);
    EXPECT_EQ(game->Find<SpriteRenderer>("/Props/CrateA/Lid").sprite.size, Vec2(2, 1));

    // A polyline hands its points to the template's "points" field; the template's other values stay.
    auto& route = game->Find<RouteProbe>("/Props/PatrolA");
    EXPECT_EQ(game->Object("/Props/PatrolA").transform.Position(), Vec3(2, 2, 0));
    EXPECT_EQ(route.points, (std::vector<Vec2>{{0, 0}, {2, 0}, {2, -1}}));
    EXPECT_FLOAT_EQ(route.speed, 1.5f);

    // A rectangle anchors at its top-left and Tiled's 90 degrees clockwise turns it -90 about z; the
    // template's depth is kept.
    SceneObject& zone = game->Object("/Props/ZoneA");
    EXPECT_EQ(zone.transform.Position(), Vec3(3, 3, 2));
    const Vec3 right = zone.transform.Right();
    EXPECT_NEAR(right.x, 0, 1e-6);
    EXPECT_NEAR(right.y, -1, 1e-6);

    // An object without a type is a marker.
    SceneObject& spawn = game->Object("/Props/Spawn");
    EXPECT_EQ(spawn.transform.Position(), Vec3(0.5f, 0.5f, 0));
    EXPECT_TRUE(spawn.Components().empty());

    // Scene data points at map-built objects.
    EXPECT_EQ(game->Find<VirtualCamera>("Watcher").follow.Get(), &crate);
}

TEST(MapSection, InstancedObjectsAreLiveAndDrawn) {
    std::vector<ColliderCall> calls;
    auto game = MapHarness(calls);
    game->LoadSceneJson(WithMap(R"("maps/mini.tmj")"));
    game->Frame();
    // The crate and its lid draw on the Props layer, after both tile layers.
    const auto geometry = Geometries(Device(*game).LastFrame());
    ASSERT_EQ(geometry.size(), 4u);
    EXPECT_EQ(geometry[2]->vertices.size(), 4u);
    EXPECT_EQ(geometry[3]->vertices.size(), 4u);
}

// An object layer hidden in the map starts switched off, all its objects with it (a part of the level
// that code switches on later); switched on, its objects are live and drawn like any other.
TEST(MapSection, AHiddenObjectLayerStartsSwitchedOff) {
    std::vector<ColliderCall> calls;
    auto game = MapHarness(calls);
    game->LoadSceneJson(WithMap(R"("maps/mini_hidden.tmj")"));
    game->Frame();
    SceneObject& props = game->Object("/Props");
    EXPECT_FALSE(props.ActiveSelf());
    ASSERT_EQ(props.ChildCount(), 4u);
    EXPECT_FALSE(game->Object("/Props/CrateA").ActiveInHierarchy());
    EXPECT_TRUE(game->Object("/Ground").ActiveSelf()) << "tile layers stay as they were";
    EXPECT_EQ(Geometries(Device(*game).LastFrame()).size(), 2u);
    props.SetActive(true);
    game->Frame();
    EXPECT_TRUE(game->Object("/Props/CrateA").ActiveInHierarchy());
    EXPECT_EQ(Geometries(Device(*game).LastFrame()).size(), 4u);
}

struct Refusal {
    const char* name;
    const char* map;
    std::vector<std::string> mentions;
};

// A failure shows the map section, not the bytes of the parameter.
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.map;
}

class MapSectionRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(MapSectionRefusal, NamesTheFileAndThePlace) {
    std::vector<ColliderCall> calls;
    auto game = MapHarness(calls);
    try {
        game->LoadSceneJson(WithMap(GetParam().map));
        FAIL() << "the scene loaded";
    } catch (const LoadError& e) {
        for (const std::string& m : GetParam().mentions) {
            EXPECT_NE(std::string(e.what()).find(m), std::string::npos)
                << "missing \"" << m << "\" in " << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Render, MapSectionRefusal,
    ::testing::Values(
        Refusal{"MissingMap", R"("maps/nowhere.tmj")", {"map", "maps/nowhere.tmj"}},
        Refusal{"MissingTemplate",
                R"("maps/missing_template.tmj")",
                {"missing_template.tmj", "Ghost", "props/Missing"}},
        Refusal{"BadProperty", R"("maps/bad_property.tmj")", {"bad_property.tmj", "Odd", "orderInLayer"}},
        Refusal{"BadFieldType", R"("maps/bad_field.tmj")", {"Wrong", "SpriteRenderer.orderInLayer", "int"}},
        Refusal{"UnknownLayer", R"({"file": "maps/mini.tmj", "layer": "Lava"})", {"Lava"}},
        Refusal{"UnknownMember", R"({"file": "maps/mini.tmj", "scale": 2})", {"scale"}},
        Refusal{"NoFile", R"({"pixelsPerUnit": 32})", {"file"}}),
    NameOfCase{});

TEST(MapSection, RealPhysicsBuildsTaggedColliderChildren) {
    auto game = MakeRenderHarness();
    if (!PhysicsBridgeOf(game->Context()).buildTileColliders) {
        GTEST_SKIP() << "the engine has no physics bridge wired";
    }
    game->LoadSceneJson(WithMap(R"("maps/mini.tmj")"));
    SceneObject& solid = game->Object("/Ground/Colliders");
    EXPECT_EQ(solid.tag, "Wall");
    EXPECT_EQ(solid.layer, 1);
    EXPECT_FALSE(solid.Components().empty());
    SceneObject& swamp = game->Object("/Ground/Swamp");
    EXPECT_EQ(swamp.tag, "Swamp");
    EXPECT_EQ(swamp.layer, 2);
    EXPECT_FALSE(swamp.Components().empty());
}

// Each tile layer's colliders come from that layer alone, and a map of many layers loads in time
// linear in its layers (each layer used to copy the whole map to build its colliders).
TEST(MapSection, EachOfManyTileLayersBuildsItsOwnColliders) {
    TempDir dir;
    const auto data = std::filesystem::path(ELLOR_TEST_DATA_DIR) / "render";
    std::filesystem::copy_file(data / "project.json", dir / "project.json");
    std::filesystem::create_directories(dir / "maps");
    std::filesystem::copy_file(data / "maps/mini_tiles.tsj", dir / "maps/mini_tiles.tsj");
    std::filesystem::copy_file(data / "maps/mini_tiles.png", dir / "maps/mini_tiles.png");
    constexpr int kLayers = 1500;
    nlohmann::json layers = nlohmann::json::array();
    for (int i = 0; i < kLayers; ++i) {
        // Tile 1 is solid: layer i holds it in cell i % 2 of the 2 x 1 map.
        layers.push_back({{"type", "tilelayer"},
                          {"name", "L" + std::to_string(i)},
                          {"id", i + 1},
                          {"width", 2},
                          {"height", 1},
                          {"data", i % 2 == 0 ? nlohmann::json{1, 0} : nlohmann::json{0, 1}}});
    }
    const nlohmann::json map = {
        {"type", "map"},     {"orientation", "orthogonal"},
        {"infinite", false}, {"width", 2},
        {"height", 1},       {"tilewidth", 32},
        {"tileheight", 32},  {"tilesets", {{{"firstgid", 1}, {"source", "mini_tiles.tsj"}}}},
        {"layers", layers}};
    WriteText(dir / "maps/many.tmj", map.dump());

    HarnessOptions options;
    options.assets = dir.Path();
    Harness game(options);
    std::vector<ColliderCall> calls;
    PhysicsBridgeOf(game.Context()).buildTileColliders = [&calls](SceneObject& parent,
                                                                  const std::vector<TileShape>& shapes,
                                                                  const TileColliderStyleFor& style) {
        calls.push_back({parent.Path(), shapes, style("solid", false), style("Swamp", true)});
    };
    game.LoadSceneJson(R"({"format": 1, "objects": [], "map": "maps/many.tmj"})");
    ASSERT_EQ(calls.size(), static_cast<std::size_t>(kLayers));
    for (int i = 0; i < kLayers; ++i) {
        const ColliderCall& call = calls[static_cast<std::size_t>(i)];
        EXPECT_EQ(call.parent, "/L" + std::to_string(i));
        ASSERT_EQ(call.shapes.size(), 1u) << call.parent;
        EXPECT_EQ(call.shapes[0].cells.x, i % 2) << call.parent;
    }
}

} // namespace
} // namespace platform::testing
