// Level 3's own spots: the cavern's first crumbling slab stays up for a hero who walks under it or
// knocks its head on it, so the way up to the shelf's chest is still there when the hero climbs; and
// the grotto dwelling past the bridge, gone into and left by its on-screen button, the Interact key
// or the pad's Interact button: the fade covers the move and always clears, the room's own camera
// shows the room while the hero is in it and the level's again once out, the room holds the hero
// in and the enemies awake outside stay out of it.
#include "LevelPilot.hpp"
#include "LevelRoutes.hpp"
#include "LevelStart.hpp"
#include "game/support/HouseButtonPress.hpp"
#include "game/support/InteractableChecks.hpp"
#include "platform/input/InputEvent.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Button.hpp"
#include "support/CaseName.hpp"
#include "support/ScreenPointer.hpp"
#include "ui/GameControls.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace platform;
using namespace platform::testing;
using namespace ellor::testing;

namespace {
constexpr const char* kFirstSlab = "/Props/Crumble1";
constexpr int kLevel03 = 3;
constexpr const char* kEnterButton = "/AllCanvas/HouseButtons/EnterButton";
constexpr const char* kExitButton = "/AllCanvas/HouseButtons/ExitButton";
constexpr const char* kFade = "/AllCanvas/HouseFade";
constexpr const char* kOutsideCamera = "/Cameras/FollowCam";
constexpr const char* kInsideCamera = "/Cameras/HouseCam";

// Level 3 with the hero on the floor a little left of the dwelling's door, the enemies about it
// switched off.
void StartNearTheHouse(Harness& game, LevelPilot& p) {
    StartAsCommandLine(game, kLevel03);
    DrawNothing(game);
    ASSERT_TRUE(p.LandOn(6)) << p.Failure();
    for (const char* enemy : {"/Actors/LastBeetle", "/Actors/GrottoBat"}) {
        game.Object(enemy).SetActive(false);
    }
    game.Object("Ellor").transform.SetPosition({kLevel03HouseDoor.x - 4, 6.05f, 0});
    ASSERT_TRUE(p.LandOn(6)) << p.Failure();
}

bool Active(Harness& game, const char* path) {
    return game.Object(path).ActiveSelf();
}

bool Pressable(Harness& game, const char* button) {
    return game.Find<Button>(button).IsActiveAndEnabled();
}

// Presses the shown button and follows the move: the fade is up at once, the hero arrives at
// `arrival` behind it, and the fade is gone within 3 s of the press and does not come back.
void GoThrough(Harness& game, LevelPilot& p, Press how, const char* button, Vec2 arrival) {
    ASSERT_TRUE(p.Until(
        "the button shows", [&] { return Pressable(game, button); }, 2))
        << p.Failure();
    PressHouseButton(game, how, button);
    EXPECT_TRUE(Active(game, kFade)) << "the fade covers the screen at the press";
    ASSERT_TRUE(p.Until(
        "arrive", [&] { return glm::distance(p.Hero(), arrival) < 0.3f; }, 0.7f))
        << p.Failure();
    EXPECT_TRUE(Active(game, kFade)) << "the hero moved behind the fade";
    ASSERT_TRUE(p.Until(
        "the fade goes", [&] { return !Active(game, kFade); }, 2.6f))
        << p.Failure();
    p.Wait(1);
    EXPECT_FALSE(Active(game, kFade)) << "no black screen is left";
}

// The main camera's view lies in the box.
bool ViewInside(Harness& game, Vec2 min, Vec2 max) {
    const Vec3 at = Camera::Main(game.GetScene())->Object().transform.Position();
    return at.x > min.x && at.x < max.x && at.y > min.y && at.y < max.y;
}

class GrottoHouseVisit : public ::testing::TestWithParam<PressCase> {};
} // namespace

TEST_P(GrottoHouseVisit, InAndOutWithTheFadeAndTheCameraSets) {
    Harness game;
    LevelPilot p(game);
    StartNearTheHouse(game, p);
    if (HasFatalFailure()) {
        return;
    }
    const auto& inside = game.Find<VirtualCamera>(kInsideCamera);
    EXPECT_FALSE(Pressable(game, kEnterButton)) << "hidden away from the door";
    ASSERT_TRUE(p.RunTo(kLevel03HouseDoor.x)) << p.Failure();
    ASSERT_TRUE(p.Stop()) << p.Failure();

    GoThrough(game, p, GetParam().how, kEnterButton, kLevel03RoomDoor);
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_FALSE(Active(game, kOutsideCamera));
    EXPECT_FALSE(Active(game, "/Backdrop")) << "the cave's backdrop goes with the outside set";
    EXPECT_TRUE(Active(game, kInsideCamera));
    EXPECT_TRUE(ViewInside(game, inside.bounds.min, inside.bounds.max)) << "the view is in the room";
    EXPECT_FALSE(Pressable(game, kEnterButton)) << "the hero left the entrance";
    EXPECT_TRUE(Pressable(game, kExitButton)) << "and stands at the exit";

    GoThrough(game, p, GetParam().how, kExitButton, kLevel03HouseDoor);
    if (HasFatalFailure()) {
        return;
    }
    EXPECT_TRUE(Active(game, kOutsideCamera));
    EXPECT_TRUE(Active(game, "/Backdrop"));
    EXPECT_FALSE(Active(game, kInsideCamera));
    EXPECT_NEAR(Camera::Main(game.GetScene())->Object().transform.Position().x, kLevel03HouseDoor.x, 3)
        << "the view is back at the door";
    EXPECT_TRUE(Pressable(game, kEnterButton)) << "back at the entrance, whose button shows again";
    EXPECT_FALSE(Pressable(game, kExitButton));
    for (const std::string& line : game.EngineLog()) {
        EXPECT_NE(line.find("--scene"), std::string::npos) << "engine log: " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, GrottoHouseVisit,
                         ::testing::Values(PressCase{"Tap", Press::Tap}, PressCase{"InteractKey", Press::Key},
                                           PressCase{"PadInteractButton", Press::Pad}),
                         NameOfCase{});

TEST(MushroomGrotto, TheDwellingsEntranceIsSound) {
    Harness game;
    StartAsCommandLine(game, kLevel03);
    EXPECT_EQ(ellor::testing::HouseEntranceFaults(game.GetScene()), std::vector<std::string>{});
}

// Rays from the doormat every 10 degrees meet the room's own walls inside its camera's bounds, and a
// hero who runs and double-jumps into every corner stays in the room.
TEST(MushroomGrotto, TheRoomHoldsTheHeroIn) {
    Harness game;
    LevelPilot p(game);
    StartNearTheHouse(game, p);
    if (HasFatalFailure()) {
        return;
    }
    const auto& bounds = game.Find<VirtualCamera>(kInsideCamera).bounds;
    const Vec2 from = kLevel03RoomDoor + Vec2(0, 1);
    auto& physics = PhysicsWorld::Of(game.GetScene());
    const LayerMask ground = LayerMask::Of(physics.LayerFromName("Ground"));
    const SceneObject& walls = game.Object("/Props/GrottoRoom/Walls");
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const float a = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
        const PhysicsHit hit = physics.Raycast(from, Vec2(std::cos(a), std::sin(a)), 40, ground);
        ASSERT_TRUE(hit.collider) << "a way out at " << degrees << " degrees";
        EXPECT_EQ(hit.object, &walls) << degrees << " degrees";
        EXPECT_GE(hit.point.x, bounds.min.x - 0.01f);
        EXPECT_LE(hit.point.x, bounds.max.x + 0.01f);
        EXPECT_GE(hit.point.y, bounds.min.y - 0.01f);
        EXPECT_LE(hit.point.y, bounds.max.y + 0.01f);
    }

    game.Object("Ellor").transform.SetPosition({kLevel03RoomDoor.x, kLevel03RoomDoor.y, 0});
    for (const int direction : {1, -1, 1}) {
        p.Hold(direction);
        for (int hop = 0; hop < 8; ++hop) {
            p.Jump();
            p.Wait(0.3f);
            p.Jump(); // the air jump, up against the ceiling
            p.Wait(0.5f);
            const Vec2 at = p.Hero();
            ASSERT_TRUE(at.x > bounds.min.x && at.x < bounds.max.x && at.y > bounds.min.y - 0.1f &&
                        at.y < bounds.max.y)
                << "the hero got out at (" << at.x << ", " << at.y << ")";
        }
    }
    EXPECT_TRUE(p.LandOn(kLevel03RoomDoor.y - 0.05f)) << p.Failure();
}

TEST(MushroomGrotto, TheFirstSlabStaysUpForAHeroWalkingAndJumpingUnderIt) {
    Harness game;
    StartAsCommandLine(game, kLevel03);
    DrawNothing(game);
    LevelPilot p(game);
    ASSERT_TRUE(p.LandOn(6)) << p.Failure();
    // Into the cavern beside the slab, the cavern's beetle and mage out of the way.
    for (const char* enemy : {"/Actors/CavernBeetle", "/Actors/CavernMage"}) {
        game.Object(enemy).SetActive(false);
    }
    game.Object("Ellor").transform.SetPosition({80.5f, 6.05f, 0});
    ASSERT_TRUE(p.LandOn(6)) << p.Failure();
    const Vec2 rests = p.PositionOf(kFirstSlab);

    ASSERT_TRUE(p.RunTo(86)) << "walks under it: " << p.Failure();
    ASSERT_TRUE(p.Stop()) << p.Failure();
    p.Hold(-1);
    ASSERT_TRUE(p.Until(
        "stand under the slab", [&] { return p.Hero().x < rests.x; }, 2))
        << p.Failure();
    ASSERT_TRUE(p.Stop()) << p.Failure();
    p.Jump(); // the head knocks on its underside
    p.Wait(0.3f);
    ASSERT_TRUE(p.LandOn(6)) << p.Failure();
    p.Wait(2); // longer than a landing takes to drop it and remove it

    ASSERT_TRUE(p.Exists(kFirstSlab)) << "the slab is still there";
    EXPECT_NEAR(p.PositionOf(kFirstSlab).x, rests.x, 1e-3f);
    EXPECT_NEAR(p.PositionOf(kFirstSlab).y, rests.y, 1e-3f);
    EXPECT_TRUE(game.Find<RigidBody>(kFirstSlab).IsKinematic());

    // And it still bears the hero who climbs on, then gives way.
    ASSERT_TRUE(p.RunTo(81)) << p.Failure();
    ASSERT_TRUE(p.Stop()) << p.Failure();
    ASSERT_TRUE(p.JumpOnto(81.5f, 83.4f, 8.25f)) << p.Failure();
    ASSERT_TRUE(p.Stop()) << p.Failure();
    p.Wait(0.6f);
    EXPECT_FALSE(p.Exists(kFirstSlab) && game.Find<RigidBody>(kFirstSlab).IsKinematic()) << "it gave way";
}

// Played with the keys from the start: the dwelling is worth going into (its floor's gold, its
// chest's loot), and the way on from its door is the same after it. The run can be kept as a replay
// at the door and in the room (see SaveRecordingIfAsked).
TEST(MushroomGrotto, TheDwellingOnTheWayHoldsGoldAndAChest) {
    Harness game;
    game.StartRecording();
    StartAsCommandLine(game, kLevel03);
    DrawNothing(game);
    LevelPilot p(game);
    ASSERT_TRUE(PlayLevel03ToTheKey(p) && PlayLevel03ToTheHouse(p)) << p.Failure();
    ASSERT_TRUE(p.RunTo(kLevel03HouseDoor.x) && p.Stop()) << p.Failure();
    ASSERT_TRUE(p.Until(
        "the button shows", [&] { return Pressable(game, kEnterButton); }, 2))
        << p.Failure();
    p.Wait(0.3f); // its clip has shown it
    SaveRecordingIfAsked(game, "level03-house-door");
    const int coins = p.Coins();
    ASSERT_TRUE(p.GoThroughDoor(kEnterButton, kLevel03RoomDoor)) << p.Failure();
    SaveRecordingIfAsked(game, "level03-house-room");
    ASSERT_TRUE(p.RunTo(kLevel03RoomDoor.x + 9.5f) && p.Stop()) << p.Failure();
    EXPECT_EQ(p.Coins(), coins + 3 * 3) << "the floor's three gold coins, 3 each";
    ASSERT_TRUE(p.ShootOpen("/Props/GrottoRoom/Chest") && p.CollectDrops()) << p.Failure();
    ASSERT_TRUE(p.RunTo(kLevel03RoomDoor.x) && p.Stop() && p.GoThroughDoor(kExitButton, kLevel03HouseDoor) &&
                PlayLevel03FromTheHouse(p))
        << p.Failure();
}

// The enemies by the door, awake and after the hero, stay outside while it is in the room: nothing
// follows it in, nothing is logged, and the hero is unhurt there.
TEST(MushroomGrotto, EnemiesAwakeOutsideStayOutside) {
    Harness game;
    StartAsCommandLine(game, kLevel03);
    DrawNothing(game);
    LevelPilot p(game);
    ASSERT_TRUE(p.LandOn(6)) << p.Failure();
    game.Object("Ellor").transform.SetPosition({129, 6.05f, 0}); // off the bridge, where the bat wakes
    ASSERT_TRUE(p.LandOn(6)) << p.Failure();
    p.Wait(1);
    ASSERT_TRUE(p.RunTo(kLevel03HouseDoor.x) && p.Stop()) << p.Failure();
    ASSERT_TRUE(p.GoThroughDoor(kEnterButton, kLevel03RoomDoor)) << p.Failure();
    const int hearts = p.Hearts();
    p.Wait(8);
    for (const char* enemy : {"/Actors/LastBeetle", "/Actors/GrottoBat"}) {
        ASSERT_TRUE(p.Exists(enemy)) << enemy;
        EXPECT_LT(p.PositionOf(enemy).x, 160) << enemy << " stays in the level";
    }
    EXPECT_EQ(p.Hearts(), hearts);
    for (const std::string& line : game.EngineLog()) {
        EXPECT_NE(line.find("--scene"), std::string::npos) << "engine log: " << line;
    }
}
