// Objects on interpolating bodies are drawn between the body's poses before and after the last
// physics step (position and turn) at the clock's step fraction; transforms stay exact, and a teleport
// is drawn where it lands.
#include "platform/render/Interpolation.hpp"

#include "RenderFixture.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/PhysicsBridge.hpp"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

namespace platform::testing {

// Moves the object at `path` by code: to `target` in its frame tick or in its physics tick, once armed.
class Teleporter : public Component {
public:
    std::string path = "/Body";
    bool armedForFrame = false;
    bool armedForStep = false;
    Vec3 target{-3, 0, 0};
    void OnFrameTick() override {
        if (armedForFrame) {
            GetScene().FindPath(path)->transform.SetPosition(target);
            armedForFrame = false;
        }
    }
    void OnPhysicsTick() override {
        if (armedForStep) {
            GetScene().FindPath(path)->transform.SetPosition(target);
            armedForStep = false;
        }
    }
};
PLATFORM_REGISTER(Teleporter, type) {
    (void)type;
}

// Sends its body one unit right per step with MovePosition.
class StepMover : public Component {
public:
    void OnPhysicsTick() override {
        auto body = Object().GetComponent<RigidBody>();
        body->MovePosition(body->Position() + Vec2(1, 0));
    }
};
PLATFORM_REGISTER(StepMover, type) {
    (void)type;
}

namespace {

constexpr const char* kBox =
    R"({"type": "SpriteRenderer", "sprite": {"art": "art/box.svg", "size": [1, 1]}})";

// Frames of 1/60 s against steps of 0.02 s; "Body" is kinematic, one unit right per step, with a child.
std::unique_ptr<Harness> Moving(const std::string& extraObjects = {}) {
    auto game = MakeRenderHarness();
    game->LoadSceneJson(SceneWith(CameraObject() + R"(, {"name": "Body", "components": [
        {"type": "RigidBody", "bodyType": "Kinematic", "velocity": [50, 0], "interpolate": true}, )" +
                                  std::string(kBox) + R"(],
        "children": [{"name": "Hat", "position": [0, 2], "components": [)" +
                                  kBox + "]}]}" + extraObjects));
    return game;
}

// The n-th quad as drawn, in world units: centre, the angle of its first edge, and its handedness.
struct DrawnQuad {
    Vec2 centre;
    float edgeAngle; // radians
    bool mirrored;   // against the sprite's own corner order
};

DrawnQuad Drawn(Harness& game, std::size_t n) {
    const auto geometry = Geometries(Device(game).LastFrame());
    const auto& v = geometry.at(n)->vertices;
    auto world = [&](int i) { return Vec2((v[i].position.x - 500) / 100, (400 - v[i].position.y) / 100); };
    const Vec2 a = world(1) - world(0);
    const Vec2 b = world(2) - world(0);
    return DrawnQuad{(world(0) + world(2)) / 2.0f, std::atan2(a.y, a.x), a.x * b.y - a.y * b.x > 0};
}

float DrawnX(Harness& game, std::size_t n) {
    return Drawn(game, n).centre.x;
}

TEST(Interpolation, DrawsBetweenTheLastTwoStepsAndLeavesTheTransform) {
    auto game = Moving();
    game->Frame(); // t = 1/60: no step yet
    EXPECT_NEAR(DrawnX(*game, 0), 0, 1e-4);
    game->Frame(); // t = 1/30: one step (x = 1), two thirds of a step past it: a third short of 1
    EXPECT_NEAR(game->Object("Body").transform.Position().x, 1, 1e-5);
    EXPECT_NEAR(DrawnX(*game, 0), 2.0f / 3, 1e-3);

    game->Frame(); // t = 0.05: two steps (x = 2), 0.01 past the last: half way from 1 to 2
    EXPECT_NEAR(game->Object("Body").transform.Position().x, 2, 1e-5);
    EXPECT_NEAR(game->Context().clock.StepFraction(), 0.5f, 1e-3);
    EXPECT_NEAR(DrawnX(*game, 0), 1.5f, 1e-3);
    EXPECT_NEAR(DrawnX(*game, 1), 1.5f, 1e-3); // the child rides along

    game->Frame(); // t = 0.0667: three steps (x = 3), 0.0067 past: a third of the way from 2 to 3
    EXPECT_NEAR(game->Object("Body").transform.Position().x, 3, 1e-5);
    const float fraction = game->Context().clock.StepFraction();
    EXPECT_NEAR(DrawnX(*game, 0), 2 + fraction, 1e-3);
}

// A teleport smaller than a step's travel, by code between steps or inside a physics tick: drawn where
// it lands at once, and the next steps are drawn from there.
TEST(Interpolation, TeleportsAreDrawnWhereTheyLand) {
    struct Case {
        const char* when;
        bool inStep;
    };
    for (const Case c : {Case{"frame tick", false}, Case{"physics tick", true}}) {
        auto game = Moving(R"(, {"name": "Porter", "components": [{"type": "Teleporter"}]})");
        game->Frames(3);
        auto& porter = game->Find<Teleporter>("Porter");
        const float here = game->Object("Body").transform.Position().x;
        porter.target = Vec3(here - 0.5f, 0, 0);
        (c.inStep ? porter.armedForStep : porter.armedForFrame) = true;
        game->Frame();
        const float landed = game->Object("Body").transform.Position().x;
        EXPECT_NEAR(DrawnX(*game, 0), landed, 1e-4) << c.when;
        EXPECT_NEAR(DrawnX(*game, 1), landed, 1e-4) << c.when << ": the child too";
        EXPECT_NEAR(game->Object("Body").transform.Position().y, 0, 1e-6) << c.when;
        for (int frame = 0; frame < 4; ++frame) {
            game->Frame();
            const float x = game->Object("Body").transform.Position().x;
            EXPECT_GE(DrawnX(*game, 0), here - 0.5f - 1e-4f) << c.when << ": never back before the jump";
            EXPECT_LE(DrawnX(*game, 0), x + 1e-4f) << c.when;
            EXPECT_GE(DrawnX(*game, 0), x - 1 - 1e-4f) << c.when;
        }
    }
}

// Moved with a parent that code moves, a body is carried, not teleported: drawn between its last two
// steps as seen from the parent, where the parent took it.
TEST(Interpolation, ABodyCarriedByAParentMovedByCodeIsDrawnBetweenItsStepsWhereTheParentTookIt) {
    auto game = MakeRenderHarness(SceneWith(CameraObject() + R"(, {"name": "Carrier", "children": [
        {"name": "Body", "components": [{"type": "RigidBody", "bodyType": "Kinematic", "velocity": [50, 0],
         "interpolate": true}, )" + std::string(kBox) +
                                            R"(]}]},
        {"name": "Porter", "components": [{"type": "Teleporter"}]})"));
    game->Frames(3);
    auto& porter = game->Find<Teleporter>("Porter");
    porter.path = "/Carrier";
    porter.target = Vec3(0.5f, 0, 0);
    porter.armedForFrame = true;
    game->Frame();
    const float landed = game->Object("Body").transform.Position().x;
    EXPECT_NEAR(landed, 3.5f, 1e-4); // three steps, plus the carrier's half unit
    const float fraction = game->Context().clock.StepFraction();
    EXPECT_NEAR(DrawnX(*game, 0), landed - (1 - fraction), 1e-3) << "a step back from where it stands";
}

// Moves its object by `step` in every frame tick (a platform moved by code).
class FrameMover : public Component {
public:
    Vec3 step{0.05f, 0, 0};
    void OnFrameTick() override { Object().transform.Translate(step); }
};
PLATFORM_REGISTER(FrameMover, type) {
    (void)type;
}

// A body moving on a parent that code moves every frame (60 frames a second, 50 steps): drawn just as
// evenly as the two motions together, not only as far as the parent went in frames without a step.
TEST(Interpolation, ABodyMovingOnACarrierIsDrawnEvenly) {
    auto game = MakeRenderHarness(SceneWith(CameraObject() + R"(, {"name": "Carrier", "components": [
        {"type": "FrameMover"}], "children": [{"name": "Body", "components": [{"type": "RigidBody",
        "bodyType": "Kinematic", "velocity": [3, 0], "interpolate": true}, )" +
                                            std::string(kBox) + "]}]}"));
    game->Frames(3);
    float before = DrawnX(*game, 0);
    for (int frame = 0; frame < 12; ++frame) {
        game->Frame();
        const float now = DrawnX(*game, 0);
        EXPECT_NEAR(now - before, 0.05f + 3 / 60.0f, 1e-3f) << frame;
        before = now;
    }
}

// A carrier that turns about (negates its scale, as a boat does) mirrors what it carries: the body is
// drawn at the mirror image of where it was drawn between its steps.
TEST(Interpolation, ACarrierThatTurnsAboutMirrorsTheBodysDrawnMotion) {
    auto game = MakeRenderHarness(SceneWith(CameraObject() + R"(, {"name": "Carrier", "children": [
        {"name": "Body", "position": [1, 0], "components": [{"type": "RigidBody", "bodyType": "Kinematic",
         "velocity": [5, 0], "interpolate": true}, )" +
                                            std::string(kBox) + "]}]}"));
    game->Frames(3); // two steps: x = 1.2, drawn half way into the last one
    const float stepped = game->Object("Body").transform.Position().x;
    const float fraction = game->Context().clock.StepFraction();
    EXPECT_NEAR(DrawnX(*game, 0), stepped - 0.1f * (1 - fraction), 1e-3);
    // Turned about before the next frame is drawn: the same fraction, mirrored about the carrier.
    game->Object("Carrier").transform.SetLocalScale(Vec3(-1, 1, 1));
    EXPECT_NEAR(game->Object("Body").transform.Position().x, -stepped, 1e-4);
    Interpolator interpolator(PhysicsBridgeOf(game->Context()), BodyTracker::Of(game->GetScene()), fraction);
    EXPECT_NEAR(interpolator.DrawnPosition(game->Object("Body")).x, -(stepped - 0.1f * (1 - fraction)), 1e-3);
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
        "components": [{"type": "RigidBody", "interpolate": true}, )" +
                                            kBox + "]}"));
    auto& rock = game->Find<RigidBody>("Rock");
    int between = 0;
    for (int frame = 0; frame < 10; ++frame) {
        game->Frame();
        const float y = game->Object("Rock").transform.Position().y;
        const float drawn = Drawn(*game, 0).centre.y;
        const float before = rock.PoseBeforeStep().position.y;
        const float fraction = game->Context().clock.StepFraction();
        // Exactly where the step fraction puts it between the two poses, never below the body.
        EXPECT_NEAR(drawn, before + (y - before) * fraction, 1e-4f) << frame;
        EXPECT_GE(drawn, y - 1e-4f) << frame;
        EXPECT_LE(drawn, before + 1e-4f) << frame;
        between += drawn > y + 1e-4f ? 1 : 0;
    }
    EXPECT_LT(game->Object("Rock").transform.Position().y, 3);
    EXPECT_GT(between, 5) << "most frames fall between two steps";
}

// A turning body (18 degrees a step), plain and turned about y: drawn at the angle between its last
// two steps, the turned one still mirrored; the transform keeps the stepped angle.
TEST(Interpolation, TurningBodiesAreDrawnAtTheInterpolatedAngle) {
    struct Case {
        const char* what;
        const char* rotation;
    };
    for (const Case c : {Case{"plain", "[0, 0, 0]"}, Case{"turned about y", "[0, 180, 0]"}}) {
        auto game = MakeRenderHarness(SceneWith(CameraObject() + R"(, {"name": "Wheel", "rotation": )" +
                                                c.rotation + R"(, "components": [{"type": "RigidBody",
            "bodyType": "Kinematic", "angularVelocity": 900, "interpolate": true}, )" +
                                                kBox + R"(],
            "children": [{"name": "Spoke", "position": [2, 0], "components": [)" +
                                                kBox + "]}]}"));
        const bool turnedAboutY = std::string(c.rotation) != "[0, 0, 0]";
        game->Frame(); // no step yet: the reference
        const DrawnQuad start = Drawn(*game, 0);
        const float startAngle = game->Find<RigidBody>("Wheel").Rotation();
        EXPECT_EQ(start.mirrored, turnedAboutY) << c.what;

        game->Frames(2); // t = 0.05: two steps, half way into the third
        auto& wheel = game->Find<RigidBody>("Wheel");
        const float before = wheel.PoseBeforeStep().angle;
        const float after = wheel.PoseAfterStep().angle;
        EXPECT_NEAR(after - before, 18, 1e-2) << c.what;
        const float expected = before + (after - before) * game->Context().clock.StepFraction();
        EXPECT_NEAR(expected - startAngle, 27, 1e-2) << c.what;

        const DrawnQuad now = Drawn(*game, 0);
        EXPECT_NEAR(glm::degrees(std::remainder(now.edgeAngle - start.edgeAngle, 2 * glm::pi<float>())),
                    expected - startAngle, 1e-2)
            << c.what;
        EXPECT_EQ(now.mirrored, turnedAboutY) << c.what << ": the y-turn is kept";
        EXPECT_NEAR(now.centre.x, 0, 1e-4) << c.what << ": turns in place";
        EXPECT_NEAR(wheel.Rotation(), after, 1e-3) << c.what << ": the transform is not interpolated";
        EXPECT_NEAR(game->Object("Wheel").transform.Right().x,
                    turnedAboutY ? -std::cos(glm::radians(after - startAngle))
                                 : std::cos(glm::radians(after - startAngle)),
                    1e-4)
            << c.what;

        // The child swings about the body's centre, to the interpolated angle too.
        const Vec2 spoke = Drawn(*game, 1).centre;
        const float spokeStart = turnedAboutY ? 180.0f : 0.0f;
        const float spokeAngle = glm::degrees(std::atan2(spoke.y, spoke.x));
        EXPECT_NEAR(glm::length(spoke), 2, 1e-3) << c.what;
        EXPECT_NEAR(std::remainder(spokeAngle - spokeStart - (expected - startAngle), 360.0f), 0, 1e-2)
            << c.what;
    }
}

TEST(Interpolation, MovePositionIsInterpolated) {
    auto game = MakeRenderHarness(SceneWith(CameraObject() + R"(, {"name": "Lift", "components": [
        {"type": "RigidBody", "bodyType": "Kinematic", "interpolate": true}, {"type": "StepMover"}, )" +
                                            kBox + "]}"));
    game->Frames(3); // t = 0.05: two moves (x = 2), half way into the next step
    EXPECT_NEAR(game->Object("Lift").transform.Position().x, 2, 1e-4);
    EXPECT_NEAR(DrawnX(*game, 0), 1.5f, 1e-3);
    EXPECT_EQ(game->Find<RigidBody>("Lift").TeleportCount(), 0u);
}

TEST(Interpolation, ObjectsWithoutInterpolatingBodiesDrawAtTheirTransform) {
    auto game = Moving();
    game->Find<RigidBody>("Body").SetInterpolate(false);
    game->Frames(3);
    EXPECT_NEAR(DrawnX(*game, 0), 2, 1e-4);
    EXPECT_NEAR(DrawnX(*game, 1), 2, 1e-4);
}

TEST(Interpolation, DrawingWithoutPhysicsDrawsAtTheTransform) {
    auto game = Moving();
    PhysicsBridgeOf(game->Context()).motionOf = nullptr;
    game->Frames(3);
    EXPECT_NEAR(DrawnX(*game, 0), 2, 1e-4);
}

} // namespace
} // namespace platform::testing
