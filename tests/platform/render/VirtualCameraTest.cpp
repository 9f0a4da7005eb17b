// The live virtual camera with the highest priority drives the main camera in the late phase; ties go
// to the most recently activated; a shot follows its target with damping, a dead zone, a lead and bounds.
#include "platform/render/VirtualCamera.hpp"

#include "RenderFixture.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/CameraDirector.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace platform::testing {
namespace {

// Extra fields are pasted after the type value, so they must be empty or start with a comma. The
// shot sits at y 0 and z 0, which leaves x to tell the shots apart.
std::string Shot(const std::string& name, float x, const std::string& fields) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0, 0], "components": [{"type": "VirtualCamera")" + fields + "}]}";
}

float CameraX(Harness& game) {
    return game.Object("Main Camera").transform.Position().x;
}

// Two stronger shots are ruled out in different ways: Off (99) has its component disabled, and
// Gone (50) has its whole object inactive because the flag is inserted just after the opening
// brace. That leaves B (20) over A (10), so x is 5.
TEST(VirtualCameraPriority, HighestLiveShotDrives) {
    auto game = MakeRenderHarness(SceneWith(
        CameraObject() + "," + Shot("A", 1, R"(, "priority": 10)") + "," +
        Shot("B", 5, R"(, "priority": 20)") + "," + Shot("Off", 9, R"(, "priority": 99, "enabled": false)") +
        "," + Shot("Gone", 7, R"(, "priority": 50)").insert(1, R"("active": false, )")));
    game->Frame();
    EXPECT_FLOAT_EQ(CameraX(*game), 5);
    EXPECT_EQ(game->Object("Main Camera").transform.Position().z, -10); // depth is the camera's own
    EXPECT_EQ(CameraDirectorState::Of(game->GetScene()).Live().Get(), &game->Find<VirtualCamera>("B"));
}

// A goes from 10 to 30, passing B's 20, and then down to 0. Each change is followed by a frame
// because the camera is moved during the frame, not by SetPriority. Neither shot names a blend
// time, so the camera arrives within that one frame.
TEST(VirtualCameraPriority, PriorityChangedAtRunTimeHandsOver) {
    auto game = MakeRenderHarness(SceneWith(CameraObject() + "," + Shot("A", 1, R"(, "priority": 10)") + "," +
                                            Shot("B", 5, R"(, "priority": 20)")));
    game->Frame();
    game->Find<VirtualCamera>("A").SetPriority(30);
    game->Frame();
    EXPECT_FLOAT_EQ(CameraX(*game), 1);
    game->Find<VirtualCamera>("A").SetPriority(0);
    game->Frame();
    EXPECT_FLOAT_EQ(CameraX(*game), 5);
    EXPECT_EQ(game->Find<VirtualCamera>("A").Priority(), 0);
}

TEST(VirtualCameraPriority, TiesGoToTheMostRecentlyActivated) {
    auto game =
        MakeRenderHarness(SceneWith(CameraObject() + "," + Shot("A", 1, "") + "," + Shot("B", 5, "")));
    game->Frame();
    EXPECT_FLOAT_EQ(CameraX(*game), 5); // B woke after A
    // Switching off and on with no frame between still counts as a new activation, and so does the
    // component toggle on B further down. Both routes have to renew the shot's place in the tie.
    game->Object("A").SetActive(false);
    game->Object("A").SetActive(true);
    game->Frame();
    EXPECT_FLOAT_EQ(CameraX(*game), 1);
    auto& b = game->Find<VirtualCamera>("B");
    b.SetEnabled(false);
    b.SetEnabled(true);
    game->Frame();
    EXPECT_FLOAT_EQ(CameraX(*game), 5);
}

TEST(VirtualCameraPriority, DisabledShotIsSkippedAndLeavingTheLastOneKeepsTheView) {
    auto game = MakeRenderHarness(SceneWith(CameraObject() + "," + Shot("A", 1, R"(, "priority": 10)") + "," +
                                            Shot("B", 5, R"(, "priority": 20)")));
    // B is disabled before the first frame, so A drives from the start although its priority is
    // lower.
    game->Find<VirtualCamera>("B").SetEnabled(false);
    game->Frame();
    EXPECT_FLOAT_EQ(CameraX(*game), 1);
    game->Find<VirtualCamera>("A").SetEnabled(false);
    game->Frame();
    // With no live shot left the camera stays at x 1 rather than returning to where the scene put
    // it.
    EXPECT_FLOAT_EQ(CameraX(*game), 1);
    EXPECT_FALSE(CameraDirectorState::Of(game->GetScene()).Live());
}

TEST(VirtualCameraPriority, ShotSizeSetsTheMainCameraSize) {
    auto game = MakeRenderHarness(SceneWith(CameraObject() + "," + Shot("A", 0, R"(, "size": 2.5)")));
    game->Frame();
    EXPECT_FLOAT_EQ(game->Find<Camera>("Main Camera").size, 2.5f);
}

// The hero and a shot following it; the camera shows 10 x 8 units (half sizes 5 and 4).
std::unique_ptr<Harness> Follow(const std::string& fields) {
    return MakeRenderHarness(SceneWith(CameraObject() + R"(, {"name": "Hero"},
        {"name": "Shot", "components": [{"type": "VirtualCamera", "follow": "/Hero", "size": 4)" +
                                       fields + "}]}"));
}

// Takes effect on the camera only at the next frame, so the tests run a frame after each move.
void MoveHero(Harness& game, Vec2 to) {
    game.Object("Hero").transform.SetPosition(Vec3(to, 0));
}

// The view's half sizes, 5 and 4, are taken off each side of the bounds, which leaves the centre x
// from -5 to 5 and y from -1 to 1. A hero at (-20, 3) therefore gives (-5, 1). The cases share one
// scene, and without damping each is reached in a single frame.
TEST(VirtualCameraFollow, BoundsKeepTheWholeViewInside) {
    auto game = Follow(R"(, "bounds": {"min": [-10, -5], "max": [10, 5]})");
    struct Case {
        Vec2 hero;
        Vec2 camera;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}}, {{3, 0.5f}, {3, 0.5f}}, {{8, 0}, {5, 0}}, {{-20, 3}, {-5, 1}}, {{2, -9}, {2, -1}},
    };
    for (const Case& c : cases) {
        MoveHero(*game, c.hero);
        game->Frame();
        const Vec3 at = game->Object("Main Camera").transform.Position();
        EXPECT_NEAR(at.x, c.camera.x, 1e-5) << "hero at " << c.hero.x << ", " << c.hero.y;
        EXPECT_NEAR(at.y, c.camera.y, 1e-5) << "hero at " << c.hero.x << ", " << c.hero.y;
    }
}

// The bounds are 6 wide and the view 10, so no x keeps the view inside. The camera takes the
// middle, (0 + 6) / 2 = 3, however far away the hero is.
TEST(VirtualCameraFollow, BoundsNarrowerThanTheViewCentreIt) {
    auto game = Follow(R"(, "bounds": {"min": [0, 0], "max": [6, 20]})");
    MoveHero(*game, {40, 10});
    game->Frame();
    EXPECT_NEAR(CameraX(*game), 3, 1e-5);
}

TEST(VirtualCameraFollow, DampingClosesTheGapExponentially) {
    auto game = Follow(R"(, "damping": 0.5)");
    game->Frame(); // snaps to the hero at the origin on its first update
    MoveHero(*game, {1, 0});
    game->Frame();
    // One frame of 1/60 s with damping 0.5 closes 1 - exp(-1/30), about 0.033 of the gap. Five
    // more seconds are ten damping times and leave about 0.00005, within the tolerance used below.
    const float expected = 1 - std::exp(-(1.0f / 60.0f) / 0.5f);
    EXPECT_NEAR(CameraX(*game), expected, 1e-5);
    game->RunFor(5);
    EXPECT_NEAR(CameraX(*game), 1, 1e-4);
}

// The zone is given as full sizes, so the hero may stray 1 sideways and 0.5 up or down. At (1.5,
// -2) it is outside by 0.5 and 1.5, and the camera moves just that far, which puts the hero on the
// zone's edge.
TEST(VirtualCameraFollow, DeadZoneLetsTheTargetMoveFreely) {
    auto game = Follow(R"(, "deadZone": [2, 1])");
    game->Frame();
    MoveHero(*game, {0.8f, 0.4f});
    game->Frame();
    EXPECT_NEAR(CameraX(*game), 0, 1e-6);
    MoveHero(*game, {1.5f, -2});
    game->Frame();
    const Vec3 at = game->Object("Main Camera").transform.Position();
    EXPECT_NEAR(at.x, 0.5f, 1e-5);
    EXPECT_NEAR(at.y, -1.5f, 1e-5);
}

// The lead depends on the direction of travel, not the speed: steps of only 0.1 give the full 2,
// so the hero at 0.3 puts the camera at 2.3. One step back to 0.2 turns the lead around at once,
// giving 0.2 - 2 = -1.8.
TEST(VirtualCameraFollow, LooksAheadInTheDirectionOfTravel) {
    auto game = Follow(R"(, "lookAhead": 2, "offset": [0, 1])");
    game->Frame();
    for (int i = 1; i <= 3; ++i) {
        MoveHero(*game, {0.1f * static_cast<float>(i), 0});
        game->Frame();
    }
    EXPECT_NEAR(CameraX(*game), 2.3f, 1e-5);
    EXPECT_NEAR(game->Object("Main Camera").transform.Position().y, 1, 1e-6);
    game->Frames(3); // standing still keeps the lead
    EXPECT_NEAR(CameraX(*game), 2.3f, 1e-5);
    MoveHero(*game, {0.2f, 0});
    game->Frame();
    EXPECT_NEAR(CameraX(*game), -1.8f, 1e-5);
}

// The blend time comes from the shot being entered, as only B names one. After 15 frames of 1/60 s
// half of the 0.5 s has passed, so position and size are both midway, at 2 and 3. Twenty more
// frames pass the end, and the values rest on B's own.
TEST(VirtualCameraFollow, BlendMovesOverFromThePreviousShot) {
    auto game =
        MakeRenderHarness(SceneWith(CameraObject() + "," + Shot("A", 0, R"(, "priority": 10, "size": 4)") +
                                    "," + Shot("B", 4, R"(, "priority": 5, "blendTime": 0.5, "size": 2)")));
    game->Frame();
    EXPECT_FLOAT_EQ(CameraX(*game), 0);
    game->Find<VirtualCamera>("B").SetPriority(20);
    game->Frames(15); // a quarter of a second: half way, eased
    EXPECT_NEAR(CameraX(*game), 2, 1e-3);
    EXPECT_NEAR(game->Find<Camera>("Main Camera").size, 3, 1e-3);
    game->Frames(20);
    EXPECT_FLOAT_EQ(CameraX(*game), 4);
    EXPECT_FLOAT_EQ(game->Find<Camera>("Main Camera").size, 2);
}

TEST(VirtualCameraFollow, PausedGameKeepsTheCameraStill) {
    auto game = Follow(R"(, "damping": 0.3)");
    // This frame settles the camera on the hero at the origin. Without it the shot's first update
    // would come after the pause, and that update snaps to the target instead of damping.
    game->Frame();
    game->Context().clock.SetTimeScale(0);
    MoveHero(*game, {3, 0});
    game->Frames(5);
    EXPECT_NEAR(CameraX(*game), 0, 1e-6);
}

} // namespace
} // namespace platform::testing
