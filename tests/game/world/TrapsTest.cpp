// The traps and hazards: the falling crystal, the crusher's hits once per cooldown, the chain gate
// that opens once, the crumbling wall with the hero, its shot or an enemy, the lever zones that
// rebuild or drop parts of the level, the frozen body, and the zone that reveals a platform.
#include "platform/anim/AnimationLoader.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics/RigidBody.hpp"
#include "player/PlayerHealth.hpp"
#include "support/HeroKit.hpp"
#include "world/Freeze.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::PlayerHealth;
using nlohmann::json;

namespace {

// A level with the hero (health, movers) standing on the ground at (x, 0), and `objects`.
std::unique_ptr<Harness> HeroAmong(std::vector<json> objects, float x = 0) {
    auto game = std::make_unique<Harness>();
    AddHeroEffects(*game);
    objects.push_back(GroundBox("Ground", 0, 0, 40));
    objects.push_back(PassPlatforms(60, 3, 2));
    objects.push_back(HeroWithHealth({.x = x, .y = 0.01f}));
    objects.push_back(LevelCanvas());
    objects.push_back(GameOverCanvas());
    game->LoadSceneJson(json{{"format", 1}, {"objects", objects}}.dump());
    GiveHeroParameters(*game, "Ellor");
    return game;
}

int Health(Harness& game) {
    return game.Find<PlayerHealth>("Ellor").health;
}

void MoveHero(Harness& game, float x, float y) {
    game.Object("Ellor").transform.SetPosition(Vec3(x, y, 0));
}

// A crystal hanging at (0, 5): solid, kinematic until it falls, with its trigger zone under it
// down to the ground.
json Crystal(int damage) {
    return {{"name", "Crystal"},
            {"layer", "Ground"},
            {"position", {0, 5}},
            {"components",
             {{{"type", "RigidBody"}, {"bodyType", "Kinematic"}, {"freezeRotation", true}},
              {{"type", "BoxCollider"}, {"size", {0.4f, 0.8f}}},
              {{"type", "CrystalTrap"}, {"damage", damage}}}},
            {"children",
             {{{"name", "Zone"},
               {"layer", "HeroZone"},
               {"position", {0, -2.5f}},
               {"components", {{{"type", "BoxCollider"}, {"size", {1, 4}}, {"isTrigger", true}}}}}}}};
}

} // namespace

TEST(CrystalTrap, FallsWhenTheHeroPassesBelowAndShattersOnIt) {
    for (const int damage : {1, 2}) {
        SCOPED_TRACE(damage);
        auto game = HeroAmong({Crystal(damage)}, 4);
        game->Frames(3);
        EXPECT_TRUE(game->Find<RigidBody>("Crystal").IsKinematic()) << "hangs until the hero comes";
        MoveHero(*game, 0, 0.01f);
        ASSERT_TRUE(game->RunUntil([&] { return CountObjects(*game, "Crystal") == 0; }, 120));
        EXPECT_EQ(Health(*game), 6 - damage);
        game->Frames(30);
        EXPECT_EQ(Health(*game), 6 - damage) << "one hit";
    }
}

// A hero running through the zone gets away: the crystal lands on the ground and stays there, and
// hurts nobody touching it... until the hero walks into it.
TEST(CrystalTrap, ACrystalThatMissesStaysWhereItLands) {
    auto game = HeroAmong({Crystal(1)}, 4);
    game->Frames(3);
    MoveHero(*game, 0, 0.01f);
    game->Frames(2);
    MoveHero(*game, 6, 0.01f);
    game->Frames(90);
    ASSERT_EQ(CountObjects(*game, "Crystal"), 1);
    EXPECT_NEAR(game->Object("Crystal").transform.Position().y, 0.4f, 0.05f) << "on the ground";
    EXPECT_EQ(Health(*game), 6);
}

// The crusher hits at its first touch and again each time its cooldown has run out while it still
// touches: standing under it for 3.5 s with the default second costs 4 hearts.
TEST(UpDoTrap, HitsOncePerCooldownWhileItTouchesTheHero) {
    struct Case {
        const char* name;
        float timeToDamage;
        int damage;
        float seconds;
        int heartsLost;
    };
    const Case cases[] = {
        {"default: 3.5 s under it", 1, 1, 3.5f, 4},
        {"half a second between hits, 1.2 s", 0.5f, 1, 1.2f, 3},
        {"two hearts a hit, 1.5 s", 1, 2, 1.5f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Standing still on its place, its underside pressing on the hero's head (at 1.6).
        const json trap = {{"name", "Crusher"},
                           {"position", {0, 1.84f}},
                           {"components",
                            {{{"type", "BoxCollider"}, {"size", {2, 0.5f}}},
                             {{"type", "UpDoTrap"},
                              {"damage", c.damage},
                              {"timeToDamage", c.timeToDamage},
                              {"pos1", "/Crusher"},
                              {"pos2", "/Crusher"},
                              {"speed", 0},
                              {"startPos", "/Crusher"}}}}};
        auto game = HeroAmong({trap});
        game->RunFor(c.seconds);
        EXPECT_EQ(6 - Health(*game), c.heartsLost);
    }
}

TEST(UpDoTrap, ShuttlesLikeAMovingPlatform) {
    auto game = HeroAmong({json{{"name", "Top"}, {"position", {10, 6}}},
                           json{{"name", "Bottom"}, {"position", {10, 2}}},
                           json{{"name", "Crusher"},
                                {"position", {10, 6}},
                                {"components",
                                 {{{"type", "BoxCollider"}, {"size", {2, 0.5f}}},
                                  {{"type", "UpDoTrap"},
                                   {"pos1", "/Top"},
                                   {"pos2", "/Bottom"},
                                   {"speed", 4},
                                   {"startPos", "/Bottom"}}}}}});
    game->RunFor(1);
    EXPECT_NEAR(game->Object("Crusher").transform.Position().y, 2, 1e-4f) << "down in a second";
    game->RunFor(1);
    EXPECT_NEAR(game->Object("Crusher").transform.Position().y, 6, 1e-4f) << "and up again";
}

namespace {

// The gate's animator: a trigger "Chain" that stays set until the test looks.
void GiveChainParameter(Harness& game, std::string_view path) {
    static const AnimatorLoadResult parsed = ParseAnimatorControllerText(R"({
      "format": 1,
      "clips": [{"name": "still", "length": 1, "loop": true}],
      "parameters": [{"name": "Chain", "type": "trigger"}],
      "states": [{"name": "Closed", "clip": "still"}]})",
                                                                         "chain parameters");
    ASSERT_TRUE(parsed.Ok());
    game.Find<Animator>(path).SetController(AnimatorControllerAsset{"test/chain", parsed.controller});
}

json Gate() {
    return {{"name", "Gate"},
            {"layer", "HeroZone"},
            {"position", {5, 1}},
            {"components",
             {{{"type", "BoxCollider"}, {"size", {1, 2}}, {"isTrigger", true}},
              {{"type", "Animator"}},
              {{"type", "Chain"}, {"_gateSound", "Sound"}}}},
            {"children", {Sound("Sound", "hit")}}};
}

} // namespace

TEST(Chain, OpensOnceWhenTheHeroFirstReachesIt) {
    auto game = HeroAmong({Gate()});
    GiveChainParameter(*game, "Gate");
    auto& animator = game->Find<Animator>("Gate");
    auto& sound = game->Find<AudioSource>("/Gate/Sound");
    game->Frames(5);
    EXPECT_FALSE(animator.IsTriggerSet("Chain"));
    for (int visit = 0; visit < 2; ++visit) {
        MoveHero(*game, 5, 0.01f);
        game->Frames(5);
        if (visit == 0) {
            EXPECT_TRUE(animator.IsTriggerSet("Chain"));
            animator.ResetTrigger("Chain");
        } else {
            EXPECT_FALSE(animator.IsTriggerSet("Chain")) << "opens once";
        }
        MoveHero(*game, 0, 0.01f);
        game->Frames(5);
    }
    EXPECT_EQ(Plays(*game, sound), 1);
    EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
}

// Whatever enters the crumbling wall destroys it; the rockfall is heard for the hero and its shots.
TEST(GhostWall, CrumblesAtAnyTouchAndSoundsForTheHeroAndItsShots) {
    struct Case {
        const char* name;
        const char* tag;
        const char* layer;
        bool heard;
    };
    const Case cases[] = {
        {"the hero", "Player", "Player", true},
        {"the hero's shot", "PlayerBullet", "PlayerBullet", true},
        {"an enemy", "Enemy", "Enemy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const json wall = {{"name", "Wall"},
                           {"position", {0, 1}},
                           {"components",
                            {{{"type", "BoxCollider"}, {"size", {1, 2}}, {"isTrigger", true}},
                             {{"type", "GhostWall"}, {"_kamnepad", "Sound"}}}},
                           {"children", {Sound("Sound", "hit")}}};
        const json visitor = {{"name", "Visitor"},
                              {"tag", c.tag},
                              {"layer", c.layer},
                              {"position", {3, 1}},
                              {"components",
                               {{{"type", "RigidBody"}, {"gravityScale", 0}},
                                {{"type", "BoxCollider"}, {"size", {0.5f, 0.5f}}}}}};
        Harness game(SceneWith({wall, visitor}));
        SourceId sound = game.Find<AudioSource>("/Wall/Sound").Id();
        game.Frames(3);
        EXPECT_EQ(CountObjects(game, "Wall"), 1) << "nothing touched it yet";
        game.Object("Visitor").transform.SetPosition(Vec3(0.5f, 1, 0));
        game.Frames(3);
        EXPECT_EQ(CountObjects(game, "Wall"), 0);
        EXPECT_EQ(Plays(game, sound), c.heard ? 1 : 0);
    }
}

namespace {

json Part(const std::string& name, bool active) {
    return {{"name", name}, {"active", active}};
}

json LeverZone(json component) {
    return {{"name", "Lever"},
            {"layer", "HeroZone"},
            {"position", {5, 1}},
            {"components", {{{"type", "BoxCollider"}, {"size", {1, 2}}, {"isTrigger", true}}, component}}};
}

} // namespace

// Entering the zone shows the two new platforms and hides the up-and-down one; entering again sets
// the same again.
TEST(LeverTraps, RebuildsThePlatformsWhenTheHeroEnters) {
    auto game = HeroAmong({Part("New1", false), Part("New2", false), Part("UpDown", true),
                           LeverZone({{"type", "LeverTraps"},
                                      {"_leverNewPlatform", "/New1"},
                                      {"_leverNewPlatform2", "/New2"},
                                      {"_upDownPlatformRB", "/UpDown"}})});
    game->Frames(5);
    EXPECT_FALSE(game->Object("New1").ActiveSelf());
    for (int visit = 0; visit < 2; ++visit) {
        MoveHero(*game, 5, 0.01f);
        game->Frames(3);
        EXPECT_TRUE(game->Object("New1").ActiveSelf()) << visit;
        EXPECT_TRUE(game->Object("New2").ActiveSelf()) << visit;
        EXPECT_FALSE(game->Object("UpDown").ActiveSelf()) << visit;
        MoveHero(*game, 0, 0.01f);
        game->Frames(3);
        game->Object("UpDown").SetActive(true); // put back, to see the second visit hide it again
    }
}

// Entering the zone drops the part (its own body); it is gone 3 s after the first entry, a second
// entry on the way starting no later removal.
TEST(LeverTrapsGravity, DropsThePartAndRemovesItThreeSecondsLater) {
    const json bridge = {{"name", "Bridge"},
                         {"layer", "HeroZone"},
                         {"position", {5, 3}},
                         {"components",
                          {{{"type", "RigidBody"}, {"bodyType", "Kinematic"}},
                           {{"type", "BoxCollider"}, {"size", {1, 6}}, {"isTrigger", true}},
                           {{"type", "LeverTrapsGravity"}}}}};
    auto game = HeroAmong({bridge});
    game->Frames(5);
    EXPECT_TRUE(game->Find<RigidBody>("Bridge").IsKinematic());
    MoveHero(*game, 5, 0.01f);
    game->Frames(2);
    EXPECT_FALSE(game->Find<RigidBody>("Bridge").IsKinematic()) << "drops";
    game->RunFor(1);
    MoveHero(*game, 0, 0.01f);
    game->Frames(2);
    MoveHero(*game, game->Object("Bridge").transform.Position().x, 0.01f);
    game->RunFor(1.8f);
    EXPECT_EQ(CountObjects(*game, "Bridge"), 1);
    game->RunFor(0.3f);
    EXPECT_EQ(CountObjects(*game, "Bridge"), 0);
}

// A zone that reveals a hidden platform when the hero enters it; the platform stays.
TEST(BigPlatform, ShowsTheHiddenPlatformWhenTheHeroEnters) {
    auto game =
        HeroAmong({Part("Bridge", false), LeverZone({{"type", "BigPlatform"}, {"_bigPlatform", "/Bridge"}})});
    game->Frames(5);
    EXPECT_FALSE(game->Object("Bridge").ActiveSelf());
    MoveHero(*game, 5, 0.01f);
    game->Frames(3);
    EXPECT_TRUE(game->Object("Bridge").ActiveSelf());
    MoveHero(*game, 0, 0.01f);
    game->Frames(10);
    EXPECT_TRUE(game->Object("Bridge").ActiveSelf()) << "stays";
}

// Pinned: a hanging block does not fall while frozen and falls once let go (its rotation still held).
TEST(Freeze, PinsTheBodyAndLetsItGo) {
    Harness game(SceneWith({json{
        {"name", "Block"},
        {"position", {0, 5}},
        {"components",
         {{{"type", "RigidBody"}}, {{"type", "BoxCollider"}}, {{"type", "Freeze"}, {"rb", "/Block"}}}}}}));
    auto& freeze = game.Find<ellor::Freeze>("Block");
    auto& body = game.Find<RigidBody>("Block");
    freeze.FreezeAll();
    EXPECT_EQ(body.Constraints(), BodyConstraints::FreezeAll);
    game.RunFor(0.5f);
    EXPECT_EQ(game.Object("Block").transform.Position().y, 5);
    freeze.UnFreeze();
    EXPECT_EQ(body.Constraints(), BodyConstraints::FreezeRotation);
    game.RunFor(0.5f);
    EXPECT_LT(game.Object("Block").transform.Position().y, 4);
}
