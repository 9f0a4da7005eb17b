// Parallax layers shift what they hold by a fraction of the camera's travel when drawn, and can
// repeat their sprite across the view; transforms are left alone.
#include "RenderFixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace platform::testing {
namespace {

std::string CameraAt(Vec2 at) {
    return R"({"name": "Main Camera", "tag": "MainCamera", "position": [)" + std::to_string(at.x) + ", " +
           std::to_string(at.y) + R"(, -10], "components": [{"type": "Camera", "size": 4}]})";
}

// Centre of each drawn quad, in world units relative to the camera centre.
std::vector<Vec2> DrawnCentres(Harness& game) {
    std::vector<Vec2> centres;
    for (const DrawGeometry* g : Geometries(Device(game).LastFrame())) {
        Vec2 sum(0);
        for (const DrawVertex& v : g->vertices) {
            sum += v.position;
        }
        const Vec2 screen = sum / static_cast<float>(g->vertices.size());
        centres.emplace_back((screen.x - 500) / 100, (400 - screen.y) / 100);
    }
    return centres;
}

TEST(Parallax, ShiftsByTheFactorOfTheCameraTravelFromTheAnchor) {
    struct Case {
        Vec2 factor;
        Vec2 anchor;
        Vec2 camera;
        Vec2 drawnWorld; // where the layer's origin is drawn
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}, {4, 2}, {0, 0}},       // moves with the world
        {{1, 1}, {0, 0}, {4, 2}, {4, 2}},       // fixed on the screen
        {{0.5f, 0}, {0, 0}, {4, 2}, {2, 0}},    // half the horizontal travel
        {{0.5f, 0.5f}, {2, 2}, {4, 2}, {1, 0}}, // measured from the anchor
    };
    for (const Case& c : cases) {
        auto game = MakeRenderHarness(
            SceneWith(CameraAt(c.camera) + R"(, {"name": "Far", "components": [
            {"type": "ParallaxLayer", "factor": [)" +
                      std::to_string(c.factor.x) + ", " + std::to_string(c.factor.y) + R"(], "anchor": [)" +
                      std::to_string(c.anchor.x) + ", " + std::to_string(c.anchor.y) +
                      R"(]}, {"type": "SpriteRenderer", "sprite": "art/box.svg"}]})"));
        game->Frame();
        const auto centres = DrawnCentres(*game);
        ASSERT_EQ(centres.size(), 1u);
        EXPECT_NEAR(centres[0].x + c.camera.x, c.drawnWorld.x, 1e-4) << c.factor.x << " " << c.anchor.x;
        EXPECT_NEAR(centres[0].y + c.camera.y, c.drawnWorld.y, 1e-4) << c.factor.y << " " << c.anchor.y;
        EXPECT_EQ(game->Object("Far").transform.Position(), Vec3(0));
    }
}

TEST(Parallax, ChildrenMoveWithTheirLayer) {
    auto game = MakeRenderHarness(SceneWith(CameraAt({2, 0}) + R"(, {"name": "Far", "components": [
        {"type": "ParallaxLayer", "factor": [0.5, 0]}], "children": [{"name": "Hill", "position": [1, 1],
        "components": [{"type": "SpriteRenderer", "sprite": "art/box.svg"}]}]})"));
    game->Frame();
    const auto centres = DrawnCentres(*game);
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_NEAR(centres[0].x + 2, 2, 1e-4); // 1 + half of 2
    EXPECT_NEAR(centres[0].y, 1, 1e-4);
}

TEST(Parallax, RepeatFillsTheViewWidth) {
    // The box is 2 units wide; the view is 10 units wide about the camera.
    for (const float cameraX : {0.0f, 7.3f, -31.0f}) {
        auto game = MakeRenderHarness(SceneWith(CameraAt({cameraX, 0}) + R"(, {"name": "Far", "components": [
            {"type": "ParallaxLayer", "factor": [0.25, 0], "repeatX": true},
            {"type": "SpriteRenderer", "sprite": "art/box.svg"}]})"));
        game->Frame();
        auto centres = DrawnCentres(*game);
        std::sort(centres.begin(), centres.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
        ASSERT_GE(centres.size(), 5u) << cameraX;
        // Side by side, every 2 units, covering -5..5 about the camera.
        for (std::size_t i = 1; i < centres.size(); ++i) {
            EXPECT_NEAR(centres[i].x - centres[i - 1].x, 2, 1e-3) << cameraX;
        }
        EXPECT_LE(centres.front().x - 1, -5) << cameraX;
        EXPECT_GE(centres.back().x + 1, 5) << cameraX;
        EXPECT_LE(centres.size(), 6u) << cameraX;
    }
}

TEST(Parallax, RepeatWidthSpacesTheCopies) {
    auto game = MakeRenderHarness(SceneWith(CameraAt({0, 0}) + R"(, {"name": "Far", "components": [
        {"type": "ParallaxLayer", "factor": [0, 0], "repeatX": true, "repeatWidth": 4},
        {"type": "SpriteRenderer", "sprite": "art/box.svg"}]})"));
    game->Frame();
    auto centres = DrawnCentres(*game);
    std::sort(centres.begin(), centres.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    std::vector<float> xs;
    for (const Vec2 c : centres) {
        xs.push_back(c.x);
    }
    EXPECT_EQ(xs, (std::vector<float>{-4, 0, 4}));
}

} // namespace
} // namespace platform::testing
