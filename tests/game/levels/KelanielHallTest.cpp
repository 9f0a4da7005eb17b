// Level 4, Kelaniel's hall, played as `ellor --scene 4` starts it: the approach (its beetle, the two
// bats that fly down at the hero, the crates), the zone that wakes Kelaniel and seals the hall behind
// the hero, the fight with the basic shot until she falls, and the doorway that comes back 2 s later,
// walked through to the finish, whose loading screen names the main menu (the last level built). On
// the way the boss music takes over from the level's and the victory music follows her fall. And the
// hall has no place she could stand out of the hero's shots: no pit, no ledge beyond a double jump.
#include "LevelPilot.hpp"
#include "LevelRoutes.hpp"
#include "LevelStart.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/ui/Text.hpp"
#include "world/Die.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

TEST(KelanielHall, TheApproachTheFightAndTheWayOutByKeys) {
    Harness game;
    game.StartRecording();
    DrawNothing(game);
    StartAsCommandLine(game, 4);
    LevelPilot pilot(game);
    ASSERT_TRUE(PlayLevel04ToTheHall(pilot)) << pilot.Failure();
    EXPECT_FALSE(game.Object(kLevel04Kelaniel).ActiveSelf()) << "asleep until the hero comes in";
    EXPECT_TRUE(game.Find<AudioSource>("/LevelAudio/LevelMusic").IsPlaying());

    ASSERT_TRUE(PlayLevel04Fight(pilot)) << pilot.Failure();
    EXPECT_TRUE(game.Object("/Props/KelanielArena/Seal").ActiveSelf())
        << "the hall was sealed behind the hero";
    EXPECT_FALSE(game.Object("/Props/KelanielArena/Finish").ActiveSelf()) << "no way out until 2 s after";
    EXPECT_FALSE(game.Find<AudioSource>("/LevelAudio/BossMusic").IsPlaying());
    EXPECT_TRUE(game.Find<AudioSource>("/LevelAudio/WinMusic").IsPlaying());
    EXPECT_GT(pilot.Hearts(), 0);

    ASSERT_TRUE(PlayLevel04Exit(pilot)) << pilot.Failure();
    SaveRecordingIfAsked(game, "Level04");
    EXPECT_EQ(game.Find<Text>("/LoadingScreen/LocationName").text, "Main Menu");
}

TEST(KelanielHall, HasNoPlaceOutOfTheHerosShots) {
    Harness game;
    StartAsCommandLine(game, 4);
    game.Frame();
    const float sealX = game.Object("/Props/KelanielArena/Seal").transform.Position().x;
    const float doorX = game.Object("/Props/KelanielArena/Doorway").transform.Position().x;
    const float floor = game.Object("/Props/KelanielArena").transform.Position().y;
    const PhysicsWorld& physics = PhysicsWorld::Of(game.GetScene());
    const LayerMask ground = physics.MaskFromNames({"Ground"});
    for (float x = sealX + 0.6f; x <= doorX + 1; x += 0.25f) {
        const PhysicsHit hit = physics.Raycast({x, floor + 1}, {0, -1}, 3, ground);
        ASSERT_TRUE(hit) << "a hole in the hall's floor at x = " << x;
        EXPECT_NEAR(hit.point.y, floor, 1e-3f) << "the floor is flat at x = " << x;
    }
    // A ledge a double jump (4) or less above the floor is within the hero's reach, and so is she.
    for (const Ref<Collider>& collider : game.GetScene().FindAll<Collider>()) {
        const Bounds2 box = collider->Bounds();
        if (box.max.x < sealX || box.min.x > doorX + 1) {
            continue;
        }
        EXPECT_FALSE(collider->Object().GetComponent<ellor::Die>())
            << "a pit in the hall: " << collider->Object().Path();
        if (collider->Object().layer == physics.LayerFromName("PassPlatform")) {
            EXPECT_LE(box.max.y - floor, 4) << collider->Object().Path();
        }
    }
}
