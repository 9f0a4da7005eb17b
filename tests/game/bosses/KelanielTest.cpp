// Kelaniel's fight: the start (bar, door, boss music), chasing and "attack" at the 1.5 edge, the
// random move picker with scripted draws, the rate-limited shot, the jump dash, the shooting move
// from her zone, contact damage every 2 s, her fall (once: later hits and touches do nothing) with
// its loot, music and door coming back 2 s later, with or without a door animation, and her ghost.
#include "bosses/Kelaniel.hpp"

#include "BossKit.hpp"
#include "bosses/KelanielGhost.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneLoader.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CircleCollider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/ui/Slider.hpp"
#include "player/PlayerHealth.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <string>

using namespace platform;
using namespace platform::testing;
using ellor::Kelaniel;
using ellor::testing::Hall;
using ellor::testing::HallParts;
using nlohmann::json;

namespace {

// The hero for chasing and shooting at: a static box "Ellor" tagged "Player", standing on the ground.
json StillHero(float x) {
    // With the centre at 0.8, half the height of 1.6, the lower edge is at y = 0. There is no
    // PlayerHealth here, so the test of contact damage uses HeroWithHealth() instead.
    return {{"name", "Ellor"},
            {"tag", "Player"},
            {"layer", "Player"},
            {"position", {x, 0.8}},
            {"components", {{{"type", "BoxCollider"}, {"size", {0.6, 1.6}}}}}};
}

Kelaniel& Boss(Harness& game) {
    return game.Find<Kelaniel>("Kelaniel");
}
Animator& Anim(Harness& game) {
    return game.Find<Animator>("Kelaniel");
}
float X(Harness& game) {
    return game.Object("Kelaniel").transform.Position().x;
}
float Now(Harness& game) {
    return game.Context().clock.Time();
}
void Settle(Harness& game) {
    game.RunFor(0.3f); // on the ground
}

} // namespace

// No frame is run here: what is checked must have happened in the one Hall() ran. The scene has
// the bar inactive and the main music playing at first, so those checks prove a change.
TEST(Kelaniel, StartShowsTheFullBarHidesTheDoorAndSwitchesToTheBossMusic) {
    auto game = Hall({.more = {StillHero(30)}});
    EXPECT_TRUE(game->Object("/Bar").ActiveSelf());
    EXPECT_FLOAT_EQ(game->Find<Slider>("/Bar/Slider").Value(), 1);
    EXPECT_FLOAT_EQ(Boss(*game)._health, 100);
    EXPECT_TRUE(game->Find<Animator>("/Doorway").IsTriggerSet("disappear"));
    EXPECT_FALSE(game->Find<AudioSource>("/Music/Main").IsPlaying());
    EXPECT_TRUE(game->Find<AudioSource>("/Music/Boss").IsPlaying());
    EXPECT_EQ(Boss(*game).playerTransform.Get(), &game->Object("Ellor"));
}

// The cases hold her still with speed 0, which keeps the distance to the hero exact at the edge of
// her reach. The last part leaves her default speed and measures the ground she covers.
TEST(Kelaniel, ChasesAtFourAHeroAtOrBeyondReachAndAttacksEveryTickWithinIt) {
    struct Case {
        const char* name;
        float heroX;
        bool attacks;
    };
    const Case cases[] = {{"exactly 1.5 away: chased", 1.5f, false}, {"1.4 away: attacked", 1.4f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Hall({.boss = {{"speed", 0}}, .more = {StillHero(c.heroX)}}); // standing at 0
        Settle(*game);
        // Settling has already run ticks that may have set the trigger; clearing it shows what a
        // single tick does.
        Anim(*game).ResetTrigger("attack");
        game->PhysicsTicks(1);
        EXPECT_EQ(Anim(*game).IsTriggerSet("attack"), c.attacks);
        // Cleared once more, so a trigger seen after the second tick cannot be left over from the
        // first.
        Anim(*game).ResetTrigger("attack");
        game->PhysicsTicks(1);
        EXPECT_EQ(Anim(*game).IsTriggerSet("attack"), c.attacks) << "on every tick, not once";
    }
    // Settling and measuring take 1.3 s, about 5.2 units at 4 a second, so a hero at 12 stays out
    // of reach throughout.
    auto game = Hall({.more = {StillHero(12)}});
    Settle(*game);
    const float x0 = X(*game);
    game->RunFor(1);
    EXPECT_NEAR(X(*game) - x0, 4, 0.1f) << "4 units a second towards the hero";
}

TEST(Kelaniel, TheMovePickerFiresTheDrawnMoveAndTeleportsOnlyFromTheGround) {
    struct Case {
        const char* name;
        int draw;
        bool grounded;
        const char* fired; // nullptr: nothing
    };
    const Case cases[] = {
        {"0 on the ground", 0, true, "teleport"},
        {"0 in the air", 0, false, nullptr},
        {"1", 1, true, "idle"},
        {"2", 2, true, "ghost"},
        {"3", 3, true, "crow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Hall({.more = {StillHero(30)}});
        Settle(*game);
        Kelaniel& boss = Boss(*game);
        // Written after settling and just before the call, with no physics tick between them that
        // could run the ground test and overwrite it.
        boss.isGround = c.grounded;
        // The queued number becomes the picker's next draw, which fixes its random choice for this
        // case.
        game->Context().random.QueueInt(c.draw);
        boss.RandomStatePicker();
        for (const char* move : {"teleport", "idle", "ghost", "crow"}) {
            // All four moves are checked, so a draw that fires a second move as well fails too;
            // with nullptr, none may be set.
            EXPECT_EQ(Anim(*game).IsTriggerSet(move), c.fired && std::string(c.fired) == move) << move;
        }
    }
}

// The calls come 0.5 s apart. The single shot is timed from the first call, so the second one must
// neither delay it nor add another.
TEST(Kelaniel, TwoShotCallsWithinTheRateGiveOneShotASecondAfterTheFirst) {
    auto game = Hall({.more = {StillHero(30)}});
    Kelaniel& boss = Boss(*game);
    boss.speed = 0;
    game->RunFor(0.5f);
    const float first = Now(*game);
    boss.AttackShoot();
    game->RunFor(0.5f);
    boss.AttackShoot();
    ASSERT_TRUE(game->RunUntil([&] { return CountObjects(*game, "Shot") > 0; }, 200));
    EXPECT_NEAR(Now(*game) - first, 1, 0.04f);
    // The extra 1.5 s gives a late second shot time to appear before the count.
    game->RunFor(1.5f);
    EXPECT_EQ(CountObjects(*game, "Shot"), 1);
    // The shot's template has nothing that moves it, and her speed is 0, so the two positions can
    // still be compared after the wait.
    const Vec3 muzzle = game->Object("Kelaniel/FirePoint").transform.Position();
    EXPECT_NEAR(game->Object("Shot").transform.Position().x, muzzle.x, 1e-3f);
}

// The hero at 30 is on her right and the jump point at -6 on her left, so chasing cannot be
// mistaken for the dash. The end of the dash and the return of her circle are timed separately, as
// the circle stays off longer.
TEST(Kelaniel, TheJumpDashPullsHerToItsTargetWithHerCircleOffOnlyFromTheGround) {
    auto game = Hall({.more = {StillHero(30)}});
    Kelaniel& boss = Boss(*game);
    Settle(*game);
    auto& circle = game->Find<CircleCollider>("Kelaniel");
    // Forced by hand to have the jump refused; the next physics tick measures the ground again and
    // puts it right.
    boss.isGround = false;
    const float x0 = X(*game);
    boss.Jump();
    EXPECT_FALSE(boss.jump) << "no jump from the air";
    EXPECT_TRUE(circle.Enabled());

    game->PhysicsTicks(1); // the ground test again
    ASSERT_TRUE(boss.isGround);
    const float jumped = Now(*game);
    boss.Jump();
    EXPECT_TRUE(boss.jump);
    // Read before another tick runs, while gravity has not yet reduced the upward speed.
    EXPECT_FLOAT_EQ(game->Find<RigidBody>("Kelaniel").Velocity().y, 20);
    EXPECT_FALSE(circle.Enabled());
    game->RunFor(0.5f);
    // Half a second at 8 a second is 4 units; 3.5 leaves a margin.
    EXPECT_LT(X(*game), x0 - 3.5f) << "pulled towards the target on the left, at 8 a second";
    ASSERT_TRUE(game->RunUntil([&] { return !boss.jump; }, 100));
    EXPECT_NEAR(Now(*game) - jumped, 0.7f, 0.04f);
    ASSERT_TRUE(game->RunUntil([&] { return circle.Enabled(); }, 300));
    EXPECT_NEAR(Now(*game) - jumped, 3, 0.04f);
}

TEST(Kelaniel, TheHeroInHerZoneStartsTheShootingMoveWithHerCircleOffFor5s) {
    auto game = Hall({.more = {StillHero(30)}});
    Boss(*game).speed = 0;
    Settle(*game);
    // Moving the hero in from outside gives the entry a known moment. At 2 the hero is well within
    // the zone's 4 units on her right.
    game->Object("Ellor").transform.SetPosition(Vec3(2, 0.8f, 0));
    // The entry must be noticed within this one frame, since the 5 s are counted from its end.
    game->Frame();
    const float entered = Now(*game);
    EXPECT_TRUE(Anim(*game).IsTriggerSet("shoot"));
    auto& circle = game->Find<CircleCollider>("Kelaniel");
    EXPECT_FALSE(circle.Enabled());
    ASSERT_TRUE(game->RunUntil([&] { return circle.Enabled(); }, 400));
    EXPECT_NEAR(Now(*game) - entered, 5, 0.05f);
}

// Contact damage needs a hero with PlayerHealth. Her speed is set to 0 so that she stays in place
// and the touch lasts for the whole count.
TEST(Kelaniel, HerTouchCostsAHeartEveryTwoSecondsUntilSheFalls) {
    auto game = Hall({.more = {HeroWithHealth({.x = 1.2f}), LevelCanvas(), GameOverCanvas()}});
    Kelaniel& boss = Boss(*game);
    boss.speed = 0;
    auto& hero = game->Find<ellor::PlayerHealth>("Ellor");
    const int full = hero.health;
    game->Object("Ellor").transform.SetPosition(Vec3(0.75f, 0.05f, 0)); // against her box
    // Hits fall at 0 and 2 s; 3.1 s ends before a third at 4 s.
    game->RunFor(3.1f);
    EXPECT_EQ(full - hero.health, 2) << "at once and 2 s later";
    boss.TakeDamage(100);
    const int after = hero.health;
    // At one hit every 2 s, these 4.5 s would have room for at least two more if she could still
    // hurt.
    game->RunFor(4.5f);
    EXPECT_EQ(hero.health, after) << "a fallen boss hurts no one";
}

// Two hits of 60 bring her down. The first leaves 40 of 100, shown as 0.4 on the bar; the second
// takes her to -20. Health is not held at 0, so that exact value shows whether later hits are
// still counted.
TEST(Kelaniel, SheFallsOnceWithLootVictoryMusicAndTheDoorBackTwoSecondsLater) {
    struct Case {
        const char* name;
        bool doorAnimation;
    };
    for (const Case c : {Case{"with the door's animation", true}, Case{"without one", false}}) {
        SCOPED_TRACE(c.name);
        auto game = Hall({.more = {StillHero(30)}, .withDoorAnimation = c.doorAnimation});
        Kelaniel& boss = Boss(*game);
        Settle(*game);
        boss.TakeDamage(60);
        EXPECT_FLOAT_EQ(game->Find<Slider>("/Bar/Slider").Value(), 0.4f);
        EXPECT_TRUE(Anim(*game).IsTriggerSet("takeDamage"));
        boss.TakeDamage(60);
        const float fell = Now(*game);
        EXPECT_TRUE(boss.death);
        EXPECT_TRUE(Anim(*game).IsTriggerSet("death"));
        EXPECT_FALSE(game->Object("/Bar").ActiveSelf());
        EXPECT_TRUE(game->Object("/BlackGradon").ActiveSelf());
        EXPECT_FALSE(game->Find<AudioSource>("/Music/Boss").IsPlaying());
        EXPECT_TRUE(game->Find<AudioSource>("/Music/Win").IsPlaying());
        EXPECT_EQ(Plays(*game, game->Find<AudioSource>("/Music/Win")), 1);
        game->Frame();
        EXPECT_EQ(CountObjects(*game, "Coin"), 1);

        // Her place is noted after the fall and the hero is then put 1 unit away, within her reach
        // of 1.5, so an attack or a step towards him would show up in the last checks.
        const float x = X(*game);
        for (int i = 0; i < 5; ++i) {
            boss.TakeDamage(10); // shots on the fallen boss
        }
        EXPECT_FLOAT_EQ(boss._health, -20) << "later hits do not count";
        game->Object("Ellor").transform.SetPosition(Vec3(x + 1, 0.8f, 0));
        ASSERT_TRUE(game->RunUntil([&] { return game->Object("/Finish").ActiveSelf(); }, 200));
        EXPECT_NEAR(Now(*game) - fell, 2, 0.04f);
        EXPECT_FALSE(game->Find<BoxCollider>("Kelaniel").Enabled());
        // The finish opens in both cases; only the "appear" trigger depends on her having the
        // door's animator.
        EXPECT_EQ(game->Find<Animator>("/Doorway").IsTriggerSet("appear"), c.doorAnimation);
        // Three more seconds give a repeated loot roll, a second start of the music or a late move
        // time to show.
        game->RunFor(3);
        EXPECT_EQ(CountObjects(*game, "Coin"), 1) << "one loot roll";
        EXPECT_EQ(Plays(*game, game->Find<AudioSource>("/Music/Win")), 1) << "the victory music once";
        EXPECT_FALSE(Anim(*game).IsTriggerSet("attack")) << "no moves when fallen";
        EXPECT_NEAR(X(*game), x, 0.01f);
    }
}

// Her circle is off while she shoots and dashes; a fall in either must still leave her on the floor
// once her box goes off.
TEST(Kelaniel, FallenDuringAMoveThatTakesHerCircleSheStaysOnTheFloor) {
    struct Case {
        const char* name;
        // A plain function pointer is enough here, because the lambdas below capture nothing.
        void (*start)(Kelaniel&);
    };
    for (const Case c : {Case{"shooting", [](Kelaniel& boss) { boss.OnTrigger(); }},
                         Case{"dashing", [](Kelaniel& boss) { boss.Jump(); }}}) {
        SCOPED_TRACE(c.name);
        auto game = Hall({.more = {StillHero(30)}});
        Kelaniel& boss = Boss(*game);
        boss.speed = 0;
        Settle(*game);
        const float standing = game->Object("Kelaniel").transform.Position().y;
        c.start(boss);
        // Makes sure the move has really taken the circle; otherwise the fall would be tested in
        // her ordinary state.
        ASSERT_FALSE(game->Find<CircleCollider>("Kelaniel").Enabled());
        game->RunFor(0.2f);
        boss.TakeDamage(100);
        // Six seconds outlast the 5 s and 3 s after which the two moves give the circle back, so a
        // late change by either has happened before the height is compared.
        game->RunFor(6);
        EXPECT_FALSE(game->Find<BoxCollider>("Kelaniel").Enabled());
        EXPECT_NEAR(game->Object("Kelaniel").transform.Position().y, standing, 0.1f);
    }
}

// Uses the game's own projectile instead of an empty template. It is created at -3 without
// rotation and must reach her near 0 by its own movement, while the hero at -30 is well away from
// its path.
TEST(Kelaniel, TheHerosShotReachesHer) {
    auto game = Hall({.more = {StillHero(-30)}});
    Boss(*game).speed = 0;
    Settle(*game);
    const TemplateRef shot = game->Context().Assets().LoadTemplate("projectiles/VenomBolt");
    Instantiate(game->GetScene(), *shot, Vec3(-3, 1, 0), Quat(1, 0, 0, 0));
    EXPECT_TRUE(game->RunUntil([&] { return Boss(*game)._health < 100; }, 120));
}

// The teleport takes the hero's whole position, height included: she ends at 0.8, his centre, not
// at the 1 where the scene puts her.
TEST(Kelaniel, TeleportPutsHerOnTheHeroAndSpawnsAppearAtTheirPoints) {
    auto game = Hall({.more = {StillHero(7)}});
    Kelaniel& boss = Boss(*game);
    Settle(*game);
    boss.TeleportAttack();
    const Vec3 at = game->Object("Kelaniel").transform.Position();
    EXPECT_FLOAT_EQ(at.x, 7);
    EXPECT_FLOAT_EQ(at.y, 0.8f);
    EXPECT_FLOAT_EQ(at.z, 0);
    // The points are her children and moved with her, so they are read after the teleport. Each
    // check uses the axis on which its point is offset: the crow's is 3 above her, the ghost's 1.5
    // to the side.
    boss.SpawnCrow();
    boss.SpawnGhost();
    EXPECT_NEAR(game->Object("Crow").transform.Position().y,
                game->Object("Kelaniel/SpawnCrow").transform.Position().y, 1e-4f);
    EXPECT_NEAR(game->Object("Ghost").transform.Position().x,
                game->Object("Kelaniel/SpawnGhost").transform.Position().x, 1e-4f);
}

// The sensor's default layer mask is empty, so this test gives it the hero's layer. At 2.5 the
// hero is within its maxDistance of 3.
TEST(Kelaniel, HerSensorFiresJumpAtMostOnceEveryTwoSeconds) {
    auto game = Hall({.vision = {{"layerMask", {"Player"}}}, .more = {StillHero(2.5f)}});
    Boss(*game).speed = 0;
    int jumps = 0;
    const float start = Now(*game);
    // Each firing is counted and cleared at once, so the next one is seen as new. The 4.5 s take
    // in 0, 2 and 4 s but end before 6.
    while (Now(*game) < start + 4.5f) {
        game->Frame();
        if (Anim(*game).IsTriggerSet("jump")) {
            ++jumps;
            Anim(*game).ResetTrigger("jump");
        }
    }
    EXPECT_EQ(jumps, 3) << "at 0, 2 and 4 s while the hero stays ahead";
}

// A second Kelaniel lives beside the hall's own, to prove that the ghost ends only the one its
// field names. It has no bar, music, door or circle, and the last check expects no callback to
// have failed for lack of them.
TEST(KelanielGhost, StopsTheKelanielItNamesAfterTenSecondsAndLosesItsBoxTwoLater) {
    auto game = Hall({.more = {StillHero(30)}});
    // A ghost as its template makes it: its own small Kelaniel, named by its KelanielGhost.
    game->Context().Assets().AddTemplate(
        "test/GhostKelaniel",
        json{{"name", "Spirit"},
             {"position", {-4, 1}},
             {"components",
              {{{"type", "RigidBody"}, {"mass", 1}, {"freezeRotation", true}},
               {{"type", "BoxCollider"}, {"size", {0.9, 2}}},
               {{"type", "Animator"}},
               {{"type", "Kelaniel"},
                {"totalHealth", 3},
                {"groundCheck", "Feet"},
                {"chekRadius", 0.2},
                {"whatIsGround", {"Ground"}},
                {"_boxCol", "."}},
               {{"type", "KelanielGhost"}, {"animator", "."}, {"_boxCol", "."}, {"kelaniel", "."}}}},
             {"children", {{{"name", "Feet"}, {"position", {0, -1}}}}}});
    SceneObject& spirit =
        Instantiate(game->GetScene(), *game->Context().Assets().LoadTemplate("test/GhostKelaniel"),
                    Vec3(-4, 1, 0), Quat(1, 0, 0, 0));
    // Hall() gives controllers only to objects of its own scene, so the spawned one gets its
    // triggers here, before its first frame.
    ellor::testing::GiveTriggers(*game, "Spirit", ellor::testing::KelanielTriggers());
    const float born = Now(*game);
    Kelaniel& ghostBoss = *spirit.GetComponent<Kelaniel>();
    game->RunFor(2);
    // It starts at -4 with the hero at 30, so passing -2 is enough to show the direction.
    EXPECT_GT(spirit.transform.Position().x, -2) << "it chases the hero";
    ASSERT_TRUE(game->RunUntil([&] { return ghostBoss.death; }, 60 * 12));
    EXPECT_NEAR(Now(*game) - born, 10, 0.04f);
    EXPECT_FALSE(Boss(*game).death) << "the real boss fights on";
    // Taken at the moment of its fall, to compare with its place when the box goes off.
    const float x = spirit.transform.Position().x;
    auto& box = *spirit.GetComponent<BoxCollider>();
    ASSERT_TRUE(game->RunUntil([&] { return !box.Enabled(); }, 200));
    EXPECT_NEAR(Now(*game) - born, 12, 0.04f);
    EXPECT_NEAR(spirit.transform.Position().x, x, 0.01f) << "stopped";
    EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{}) << "a ghost needs no bar, music or door";
}
