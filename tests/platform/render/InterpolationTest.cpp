// Objects on interpolating bodies are drawn between their last two physics positions at the clock's
// step fraction; transforms stay exact, and a teleport is drawn where it lands.
#include "RenderFixture.hpp"
#include "platform/core/Register.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/PhysicsBridge.hpp"

#include <gtest/gtest.h>

namespace platform::testing {

// Moves its object one unit right per physics step, as a body would.
class StepMover : public Component {
public:
    void OnPhysicsTick() override { Object().transform.Translate({1, 0, 0}); }
};
PLATFORM_REGISTER(StepMover, type) {
    (void)type;
}

namespace {

// Frames of 1/60 s against steps of 0.02 s; "Body" interpolates (the bridge says so).
std::unique_ptr<Harness> Moving(const std::string& extraObjects = {}) {
    auto game = MakeRenderHarness();
    PhysicsBridgeOf(game->Context()).interpolates = [](const SceneObject& o) { return o.name == "Body"; };
    game->LoadSceneJson(SceneWith(CameraObject() + R"(, {"name": "Body", "components": [{"type": "StepMover"},
        {"type": "SpriteRenderer", "sprite": {"art": "art/box.svg", "size": [1, 1]}}],
        "children": [{"name": "Hat", "position": [0, 2], "components": [
            {"type": "SpriteRenderer", "sprite": {"art": "art/box.svg", "size": [1, 1]}}]}]})" +
                                  extraObjects));
    return game;
}

// Drawn centre x (world units) of the n-th quad.
float DrawnX(Harness& game, std::size_t n) {
    const auto geometry = Geometries(Device(game).LastFrame());
    const auto& v = geometry.at(n)->vertices;
    return ((v[0].position.x + v[2].position.x) / 2 - 500) / 100;
}

TEST(Interpolation, DrawsBetweenTheLastTwoStepsAndLeavesTheTransform) {
    auto game = Moving();
    game->Frame(); // t = 1/60: no step yet; tracking starts at x = 0
    EXPECT_NEAR(DrawnX(*game, 0), 0, 1e-4);
    game->Frame(); // t = 1/30: one step (x = 1), two thirds of a step past it: a third short of 1
    EXPECT_EQ(game->Object("Body").transform.Position().x, 1);
    EXPECT_NEAR(DrawnX(*game, 0), 2.0f / 3, 1e-3);

    game->Frame(); // t = 0.05: two steps (x = 2), 0.01 past the last: half way from 1 to 2
    EXPECT_EQ(game->Object("Body").transform.Position().x, 2);
    EXPECT_NEAR(game->Context().clock.StepFraction(), 0.5f, 1e-3);
    EXPECT_NEAR(DrawnX(*game, 0), 1.5f, 1e-3);
    EXPECT_NEAR(DrawnX(*game, 1), 1.5f, 1e-3); // the child rides along

    game->Frame(); // t = 0.0667: three steps (x = 3), 0.0067 past: a third of the way from 2 to 3
    EXPECT_EQ(game->Object("Body").transform.Position().x, 3);
    const float fraction = game->Context().clock.StepFraction();
    EXPECT_NEAR(DrawnX(*game, 0), 2 + fraction, 1e-3);
}

// Moves "Body" far away in its frame tick: code, not physics.
class Teleporter : public Component {
public:
    bool armed = false;
    void OnFrameTick() override {
        if (armed) {
            GetScene().FindPath("/Body")->transform.SetPosition({-3, 0, 0});
            armed = false;
        }
    }
};
PLATFORM_REGISTER(Teleporter, type) {
    (void)type;
}

TEST(Interpolation, TeleportsAreDrawnWhereTheyLand) {
    auto game = Moving(R"(, {"name": "Porter", "components": [{"type": "Teleporter"}]})");
    game->Frames(3);
    game->Find<Teleporter>("Porter").armed = true;
    game->Frame();
    EXPECT_NEAR(DrawnX(*game, 0), -3, 1e-4);
    // The next steps start from there, not from before the jump.
    game->Frames(3);
    const float x = game->Object("Body").transform.Position().x;
    EXPECT_GT(x, -3);
    EXPECT_LT(DrawnX(*game, 0), x + 1e-4f);
    EXPECT_GT(DrawnX(*game, 0), x - 1 - 1e-4f);
}

TEST(Interpolation, CameraFollowsTheDrawnPosition) {
    auto game = Moving(R"(, {"name": "Shot", "components": [{"type": "VirtualCamera", "follow": "/Body"}]})");
    game->Frames(3);
    const float cameraX = game->Object("Main Camera").transform.Position().x;
    EXPECT_NEAR(cameraX, 1.5f, 1e-3);
    EXPECT_NEAR(DrawnX(*game, 0) + cameraX, 1.5f, 1e-3);
}

TEST(Interpolation, FallingBodyIsDrawnBetweenItsLastTwoSteps) {
    auto game = MakeRenderHarness(SceneWith(CameraObject() + R"(, {"name": "Rock", "position": [0, 3],
        "components": [{"type": "RigidBody", "interpolate": true},
        {"type": "SpriteRenderer", "sprite": {"art": "art/box.svg", "size": [1, 1]}}]})"));
    float lastY = 3;
    for (int frame = 0; frame < 10; ++frame) {
        const float before = game->Object("Rock").transform.Position().y;
        game->Frame();
        const float y = game->Object("Rock").transform.Position().y;
        const auto& v = Geometries(Device(*game).LastFrame()).at(0)->vertices;
        const float drawn = (400 - (v[0].position.y + v[2].position.y) / 2) / 100;
        if (y != before) {
            lastY = before;
        }
        // Falling: drawn no lower than the body is, and no higher than where it was a step ago.
        EXPECT_GE(drawn, y - 1e-4f) << frame;
        EXPECT_LE(drawn, lastY + 1e-4f) << frame;
    }
    EXPECT_LT(game->Object("Rock").transform.Position().y, 3);
}

TEST(Interpolation, ObjectsWithoutInterpolatingBodiesDrawAtTheirTransform) {
    auto game = Moving();
    PhysicsBridgeOf(game->Context()).interpolates = [](const SceneObject&) { return false; };
    game->Frames(3);
    EXPECT_NEAR(DrawnX(*game, 0), 2, 1e-4);
}

} // namespace
} // namespace platform::testing
