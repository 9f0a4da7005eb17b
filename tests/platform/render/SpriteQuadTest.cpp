// Sprites are drawn through their object's full world matrix: position, rotation, negative scale and a
// half turn about y all move the quad's corners, and flipX mirrors it about the pivot.
#include "RenderFixture.hpp"
#include "support/CaseName.hpp"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

struct QuadCase {
    const char* name;
    std::string objects; // the drawn object is the only sprite
    Vec2 corners[4];     // screen corners of the texture's top-left, top-right, bottom-right, bottom-left
};

// Test names show the case, not the bytes of the parameter.
void PrintTo(const QuadCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr const char* kBox = R"("sprite": {"art": "art/box.svg", "size": [2, 1]})";

std::string SpriteObject(const std::string& transform, const std::string& rendererExtra = {}) {
    return std::string(R"({"name": "Box", )") + transform + R"("components": [{"type": "SpriteRenderer", )" +
           kBox + rendererExtra + "}]}";
}

class SpriteQuadCorners : public ::testing::TestWithParam<QuadCase> {};

TEST_P(SpriteQuadCorners, FollowTheWorldMatrix) {
    const QuadCase& c = GetParam();
    auto game = MakeRenderHarness(SceneWith(CameraObject() + "," + c.objects));
    game->Frame();
    const auto geometry = Geometries(Device(*game).LastFrame());
    ASSERT_EQ(geometry.size(), 1u);
    ASSERT_EQ(geometry[0]->vertices.size(), 4u);
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        const DrawVertex& v = geometry[0]->vertices[static_cast<std::size_t>(i)];
        EXPECT_NEAR(v.position.x, c.corners[i].x, 1e-3) << c.name << " corner " << i;
        EXPECT_NEAR(v.position.y, c.corners[i].y, 1e-3) << c.name << " corner " << i;
        EXPECT_EQ(v.uv, uvs[i]) << c.name << " corner " << i;
    }
    EXPECT_EQ(geometry[0]->indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

// Camera at the origin, 100 pixels per unit, output 1000 x 800: screen = (500 + 100 x, 400 - 100 y).
// The box is 2 x 1 units with its pivot in the middle.
INSTANTIATE_TEST_SUITE_P(
    Render, SpriteQuadCorners,
    ::testing::Values(QuadCase{"moved",
                               SpriteObject(R"("position": [1, 2],)"),
                               {{500, 150}, {700, 150}, {700, 250}, {500, 250}}},
                      QuadCase{"turned a quarter counter-clockwise",
                               SpriteObject(R"("rotation": 90,)"),
                               {{450, 500}, {450, 300}, {550, 300}, {550, 500}}},
                      QuadCase{"negative x scale mirrors",
                               SpriteObject(R"("scale": [-1, 1, 1],)"),
                               {{600, 350}, {400, 350}, {400, 450}, {600, 450}}},
                      QuadCase{"half turn about y mirrors",
                               SpriteObject(R"("rotation": [0, 180, 0],)"),
                               {{600, 350}, {400, 350}, {400, 450}, {600, 450}}},
                      QuadCase{"flipX mirrors about the pivot",
                               SpriteObject(R"("position": [1, 0],)", R"(, "flipX": true)"),
                               {{700, 350}, {500, 350}, {500, 450}, {700, 450}}},
                      QuadCase{"flipY mirrors about the pivot",
                               SpriteObject("", R"(, "flipY": true)"),
                               {{400, 450}, {600, 450}, {600, 350}, {400, 350}}},
                      QuadCase{"a mirrored parent mirrors its child's position and art",
                               R"({"name": "Parent", "scale": [-1, 1, 1], "children": [)" +
                                   SpriteObject(R"("position": [1, 0],)") + "]}",
                               {{500, 350}, {300, 350}, {300, 450}, {500, 450}}},
                      QuadCase{"pivot at the bottom-left",
                               R"({"name": "Box", "components": [{"type": "SpriteRenderer",
                     "sprite": {"art": "art/box.svg", "size": [2, 1], "pivot": [0, 0]}}]})",
                               {{500, 300}, {700, 300}, {700, 400}, {500, 400}}}),
    platform::testing::NameOfCase{});

TEST(SpriteQuad, SheetCellDrawsItsPartOfTheSheetFromItsPivot) {
    auto game = MakeRenderHarness(SceneWith(CameraObject() + R"(, {"name": "Runner", "components": [
        {"type": "SpriteRenderer", "sprite": "art/sheet.svg#run"}]})"));
    game->Frame();
    const auto geometry = Geometries(Device(*game).LastFrame());
    ASSERT_EQ(geometry.size(), 1u);
    const auto& v = geometry[0]->vertices;
    // Cell 1 of a 4-column grid of 32-pixel cells on a 128 x 64 sheet; the sheet's pivot is bottom-centre.
    EXPECT_EQ(v[0].uv, Vec2(0.25f, 0.0f));
    EXPECT_EQ(v[2].uv, Vec2(0.5f, 0.5f));
    EXPECT_NEAR(v[0].position.x, 450, 1e-3);
    EXPECT_NEAR(v[0].position.y, 300, 1e-3);
    EXPECT_NEAR(v[2].position.x, 550, 1e-3);
    EXPECT_NEAR(v[2].position.y, 400, 1e-3);
}

TEST(SpriteQuad, TintAndAlphaReachTheVertices) {
    auto game = MakeRenderHarness(SceneWith(CameraObject() + R"(, {"name": "Box", "components": [
        {"type": "SpriteRenderer", "sprite": "art/box.svg", "color": "#FF800040"}]})"));
    game->Frame();
    const auto geometry = Geometries(Device(*game).LastFrame());
    ASSERT_EQ(geometry.size(), 1u);
    for (const DrawVertex& v : geometry[0]->vertices) {
        EXPECT_EQ(v.color.R8(), 255);
        EXPECT_EQ(v.color.G8(), 128);
        EXPECT_EQ(v.color.A8(), 64);
    }
}

TEST(SpriteQuad, SpritesOutOfViewAreNotDrawn) {
    auto game = MakeRenderHarness(SceneWith(CameraObject() + "," + SpriteObject(R"("position": [7, 0],)") +
                                            "," + SpriteObject(R"("position": [5.5, 0],)")));
    game->Frame();
    // The view spans x -5..5: the box at 7 (6..8) is culled, the one at 5.5 (4.5..6.5) is half in.
    const auto geometry = Geometries(Device(*game).LastFrame());
    ASSERT_EQ(geometry.size(), 1u);
    EXPECT_NEAR(geometry[0]->vertices[0].position.x, 950, 1e-3);
}

} // namespace
} // namespace platform::testing
