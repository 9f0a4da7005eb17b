// The hero's hearts: damage and the death sequence, poison (which never takes the last heart), the
// paid revival and its timers, potions, and the heart row.
#include "player/PlayerHealth.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/input/InputState.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/ui/Image.hpp"
#include "player/KeyBoardController.hpp"
#include "player/PlayerController.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::KeyBoardController;
using ellor::PlayerController;
using ellor::PlayerHealth;
using nlohmann::json;

namespace {

// The scene a test asks for. Tests name just the fields they change, in the order declared here as
// designated initialisers require, and the rest keep these defaults: six hearts, six slots, no
// coins.
struct Level {
    int health = 6;
    int coins = 0;
    float heroY = 0;
    // Extra PlayerHealth fields for the scene's JSON. A "health" entry here has no effect, because
    // Start writes Level::health over it.
    json healthFields = json::object();
    int heartSlots = 6;
    std::vector<json> more = {};
};

// Builds a running game from the level. The hero's parameters can be given only once the scene is
// loaded and "Ellor" exists, and one frame passes before the test takes over, so a test starts
// from a scene that has already run.
std::unique_ptr<Harness> Start(const Level& level) {
    auto game = std::make_unique<Harness>();
    AddHeroEffects(*game);
    json fields = level.healthFields;
    fields["health"] = level.health;
    json scene =
        json::parse(SceneWith({GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2),
                               HeroWithHealth({.y = level.heroY}, {.coins = level.coins, .health = fields}),
                               LevelCanvas(level.heartSlots), GameOverCanvas()}));
    // The scene text is parsed back into JSON so that a test's own objects can be added at the end
    // of its object list.
    for (const json& object : level.more) {
        scene["objects"].push_back(object);
    }
    game->LoadSceneJson(scene.dump());
    GiveHeroParameters(*game, "Ellor");
    game->Frame();
    return game;
}

PlayerHealth& Health(Harness& game) {
    return game.Find<PlayerHealth>("Ellor");
}
KeyBoardController& Mover(Harness& game) {
    return game.Find<KeyBoardController>("Ellor");
}
RigidBody& Body(Harness& game) {
    return game.Find<RigidBody>("Ellor");
}
Animator& Anim(Harness& game) {
    return game.Find<Animator>("Ellor");
}
bool Shown(Harness& game, std::string_view path) {
    return game.Object(path).ActiveSelf();
}
bool GameOverShown(Harness& game) {
    return Shown(game, "/GameOverCanvas");
}
// Counts the hit effects in the scene by object name. Tests call it straight after a hit, before a
// frame runs.
int HitEffects(Harness& game) {
    return CountObjects(game, "PlayerDamage");
}
int PoisonEffects(Harness& game) {
    return CountObjects(game, "PlayerPoisonDamage");
}

// The exact constraint mask of a dead hero: x and rotation are frozen while y stays free, so the
// body can still fall. A living hero has FreezeRotation alone.
constexpr BodyConstraints kDeadConstraints =
    BodyConstraints::FreezePositionX | BodyConstraints::FreezeRotation;

} // namespace

// Each row gets a fresh game. A hit is not clamped, so 1 heart less 3 leaves -2, and the death
// sequence starts when a hit takes a living hero to zero or lower. A hero already at zero ignores
// the hit: no effect and no second death.
TEST(PlayerHealth, DamageTakesHeartsAndAHitBelowOneHeartStartsTheDeathSequence) {
    struct Case {
        const char* name;
        int health;
        bool godMode;
        int damage;
        int healthAfter;
        int effects;
        // Drives the death trigger, the movement block, the frozen constraints and the later game
        // over screen, which must all agree.
        bool dies;
    };
    const Case cases[] = {
        {"a heart lost", 6, false, 1, 5, 1, false},
        {"the last heart", 1, false, 1, 0, 1, true},
        {"overkill goes below zero", 1, false, 3, -2, 1, true},
        {"already dead: ignored", 0, false, 1, 0, 0, false},
        {"invulnerable: ignored", 3, true, 2, 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Start({.health = c.health});
        Health(*game)._godMode = c.godMode;
        Health(*game).TakeDamage(c.damage);
        EXPECT_EQ(Health(*game).health, c.healthAfter);
        EXPECT_EQ(HitEffects(*game), c.effects);
        // Read before another frame runs, so the trigger, the block and the constraints must come
        // from TakeDamage itself and not from a later update.
        EXPECT_EQ(Anim(*game).IsTriggerSet("Death"), c.dies);
        EXPECT_EQ(Mover(*game)._blockAllMove, c.dies);
        EXPECT_EQ(Body(*game).Constraints(), c.dies ? kDeadConstraints : BodyConstraints::FreezeRotation);
        // Just past the two seconds before the game over screen. The rows that survive wait as
        // long, so a death sequence started by mistake would show.
        game->RunFor(2.05f);
        EXPECT_EQ(GameOverShown(*game), c.dies);
        EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
    }
}

TEST(PlayerHealth, DeathShowsTheAdvertisementOnlyWhenOneHasLoaded) {
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "loaded" : "not loaded");
        auto game = Start({.health = 1});
        // Set after the scene has started and before the blow, so the test relies on the state of
        // the advertisement at the moment of death.
        game->ads->loaded = loaded;
        Health(*game).TakeDamage(1);
        EXPECT_EQ(game->ads->shows, loaded ? 1 : 0);
        EXPECT_TRUE(Mover(*game)._blockAllMove) << "the death goes on either way";
    }
}

TEST(PlayerHealth, TheHitEffectAppearsWhereTheHeroIs) {
    auto game = Start({.heroY = 0});
    // The depth of 0.5 is there so that an effect placed by x and y alone would fail the
    // comparison.
    game->Object("Ellor").transform.SetPosition(Vec3(3, 0, 0.5f));
    Health(*game).TakeDamage(1);
    const Vec3 at = game->Object("PlayerDamage").transform.Position();
    EXPECT_EQ(at, Vec3(3, 0, 0.5f));
}

// The waits of 1.9 s and then 0.15 s put the checks on either side of the two-second delay: no
// screen at 1.9 s, the screen at 2.05 s.
TEST(PlayerHealth, TheDeadHeroFallsButStaysWhereItWasAcrossAndTheScreenComesAfterTwoSeconds) {
    auto game = Start({.health = 1, .heroY = 4});
    // The axis stays held to the end of the test, so the hero is running when it dies and the
    // input keeps pushing afterwards.
    game->Context().Input().SetAxisOverride("Horizontal", 1);
    game->Frames(2);
    Health(*game).TakeDamage(1);
    const Vec3 at = game->Object("Ellor").transform.Position();
    game->RunFor(1.9f);
    const Vec3 later = game->Object("Ellor").transform.Position();
    EXPECT_FLOAT_EQ(later.x, at.x) << "the frozen run input does not move it";
    EXPECT_LT(later.y, at.y - 1) << "it still falls";
    EXPECT_FALSE(GameOverShown(*game));
    game->RunFor(0.15f);
    EXPECT_TRUE(GameOverShown(*game));
}

// Poison stops at one heart: 6 less 10 would be -4 but leaves 1. The panel and the effect appear
// when a heart is really lost, the shield whenever the hero ends at exactly one heart. A dead hero
// stays at 0 and shows none of them.
TEST(PlayerHealth, PoisonNeverTakesTheLastHeart) {
    struct Case {
        const char* name;
        int health;
        int poison;
        int healthAfter;
        // Stands for the poison effect too: one is expected where the panel shows, none elsewhere.
        bool panel;
        bool shield;
    };
    const Case cases[] = {
        {"a heart lost", 3, 1, 2, true, false},
        {"down to the last heart", 2, 1, 1, true, true},
        {"a hit as big as the hearts left stops at one", 2, 2, 1, true, true},
        {"a hit bigger than every heart stops at one", 6, 10, 1, true, true},
        {"at one heart only the shield shows", 1, 1, 1, false, true},
        {"dead: nothing", 0, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Start({.health = c.health});
        Health(*game).TakePoisonDamage(c.poison);
        EXPECT_EQ(Health(*game).health, c.healthAfter);
        EXPECT_EQ(Shown(*game, "/AllCanvas/MobileCanvas/PoisonPanel"), c.panel);
        EXPECT_EQ(PoisonEffects(*game), c.panel ? 1 : 0);
        EXPECT_EQ(Shown(*game, "/Ellor/PoisonShieldMarker"), c.shield);
        EXPECT_FALSE(Mover(*game)._blockAllMove) << "poison never kills";
    }
}

// The floor of one heart belongs to poison alone. Poison takes 2 hearts to 1, the gift makes it 2
// again, and an ordinary hit of 2 then kills.
TEST(PlayerHealth, PoisonedToTheLastHeartTheHeroCanStillBeKilledAndTheShieldGoesWithANewHeart) {
    auto game = Start({.health = 2});
    Health(*game).TakePoisonDamage(2);
    ASSERT_EQ(Health(*game).health, 1);
    Health(*game).ChangeHealth(1);
    // The shield is checked after a frame, so it need not go within ChangeHealth itself.
    game->Frame();
    EXPECT_FALSE(Shown(*game, "/Ellor/PoisonShieldMarker"));
    Health(*game).TakeDamage(2);
    EXPECT_EQ(Health(*game).health, 0);
    EXPECT_TRUE(Mover(*game)._blockAllMove);
}

// Follows one revival along its two timers, both counted from the call: control returns at 1.5 s
// and invulnerability ends at 7.5 s. Each is checked shortly before and shortly after its moment,
// so the RunFor lengths add up and changing one shifts the checks after it.
TEST(PlayerHealth, RevivalPaysFifteenCoinsAndRunsItsTimers) {
    auto game = Start({.health = 1, .coins = 15});
    Health(*game).TakeDamage(1);
    game->RunFor(2.05f);
    Anim(*game).ResetTrigger("Death");
    // Has to be queued before the revival, which draws this number to choose its sound.
    game->Context().random.QueueInt(1);
    Health(*game).Ressurection();

    EXPECT_EQ(game->Find<PlayerController>("Ellor").score, 0);
    // The default of -1 keeps a missing "coin" entry from passing for a balance of 0.
    EXPECT_EQ(game->prefs->GetInt("coin", -1), 0);
    EXPECT_EQ(Health(*game).health, 1);
    EXPECT_TRUE(Health(*game)._godMode);
    EXPECT_FLOAT_EQ(Body(*game).Mass(), 10000);
    EXPECT_TRUE(Shown(*game, "/Ellor/RessShieldBack"));
    EXPECT_TRUE(Shown(*game, "/Ellor/RessShieldFront"));
    EXPECT_TRUE(Anim(*game).IsTriggerSet("Ress"));
    EXPECT_EQ(Plays(*game, game->Find<AudioSource>("/Ellor/Audio/Ress1")), 0);
    EXPECT_EQ(Plays(*game, game->Find<AudioSource>("/Ellor/Audio/Ress2")), 1)
        << "the drawn 1 picks the second";

    // Reaches 1.4 s, and the next step of 0.15 s reaches 1.55 s, either side of the release.
    game->RunFor(1.4f);
    EXPECT_TRUE(Mover(*game)._blockAllMove);
    EXPECT_EQ(Body(*game).Constraints(), kDeadConstraints);
    game->RunFor(0.15f);
    EXPECT_FALSE(Mover(*game)._blockAllMove) << "control back 1.5 s after the revival";
    EXPECT_EQ(Body(*game).Constraints(), BodyConstraints::FreezeRotation);

    Health(*game).TakeDamage(3);
    EXPECT_EQ(Health(*game).health, 1) << "invulnerable";
    // 1 heart and 2 more make 3, and the poison takes one in spite of the invulnerability, leaving
    // 2.
    Health(*game).ChangeHealth(2);
    Health(*game).TakePoisonDamage(1);
    EXPECT_EQ(Health(*game).health, 2) << "poison still hurts";

    game->RunFor(5.8f); // 7.35 s since the revival
    EXPECT_TRUE(Health(*game)._godMode);
    // Now at 7.55 s. Had the time been counted from the release at 1.5 s, the hero would stay
    // invulnerable until 9 s and the next check would fail.
    game->RunFor(0.2f);
    EXPECT_FALSE(Health(*game)._godMode) << "7.5 s from the revival, not from the release";
    EXPECT_FLOAT_EQ(Body(*game).Mass(), 1.67f);
    EXPECT_FALSE(Shown(*game, "/Ellor/RessShieldBack"));
    EXPECT_FALSE(Shown(*game, "/Ellor/RessShieldFront"));
    Health(*game).TakeDamage(1);
    EXPECT_EQ(Health(*game).health, 1);
    EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
}

// The hero starts at zero health without having been struck, so the revival does not depend on a
// death sequence having run. Of 20 coins, 15 are paid and 5 remain.
TEST(PlayerHealth, TheFirstRevivalSoundIsPickedByADrawnZero) {
    auto game = Start({.health = 0, .coins = 20});
    game->Context().random.QueueInt(0);
    Health(*game).Ressurection();
    EXPECT_EQ(Plays(*game, game->Find<AudioSource>("/Ellor/Audio/Ress1")), 1);
    EXPECT_EQ(Plays(*game, game->Find<AudioSource>("/Ellor/Audio/Ress2")), 0);
    EXPECT_EQ(game->Find<PlayerController>("Ellor").score, 5);
}

// One coin short of the price. The refusal must leave coins, health, invulnerability, mass and
// animation as they were, with nothing paid in part.
TEST(PlayerHealth, FourteenCoinsRevivesNothing) {
    auto game = Start({.health = 1, .coins = 14});
    Health(*game).TakeDamage(1);
    game->RunFor(2.05f);
    Health(*game).Ressurection();
    EXPECT_EQ(game->Find<PlayerController>("Ellor").score, 14);
    EXPECT_EQ(Health(*game).health, 0);
    EXPECT_FALSE(Health(*game)._godMode);
    EXPECT_FLOAT_EQ(Body(*game).Mass(), 1.67f);
    EXPECT_FALSE(Anim(*game).IsTriggerSet("Ress"));
    // Longer than the 1.5 s after which a revival gives control back, so a release timer started
    // in spite of the refusal would be noticed.
    game->RunFor(2);
    EXPECT_TRUE(Mover(*game)._blockAllMove);
}

// The blows leave 0, -2 and -5, and each revival must still end at 1: health is set to one heart,
// not raised by one.
TEST(PlayerHealth, ARevivalLeavesExactlyOneHeartWhateverTheOverkill) {
    for (const int damage : {1, 3, 6}) {
        SCOPED_TRACE("killed by " + std::to_string(damage));
        auto game = Start({.health = 1, .coins = 15});
        Health(*game).TakeDamage(damage);
        game->RunFor(2.05f);
        Health(*game).Ressurection();
        EXPECT_EQ(Health(*game).health, 1);
        // Outlasts the 7.5 s of invulnerability, without which the next hit would be ignored.
        game->RunFor(7.6f);
        Health(*game).TakeDamage(1);
        EXPECT_EQ(Health(*game).health, 0) << "a revived hero can be hurt again";
        EXPECT_TRUE(Mover(*game)._blockAllMove);
    }
}

TEST(PlayerHealth, PotionsAddAHeartToTheLivingOnly) {
    struct Case {
        const char* name;
        int health;
        // Read after two physics ticks and a frame, by which time a potion taken at 6 hearts still
        // leaves 6.
        int healthAfterNextTick;
        bool taken;
    };
    const Case cases[] = {
        {"a heart back", 3, 4, true},
        {"at full health the potion is used up for nothing", 6, 6, true},
        {"a dead hero is not revived", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json potion = Zone("HealthPotion", "Potion", "Pickup", 5, 0.5f, 0.5f, 0.5f);
        auto game = Start({.health = c.health, .more = {potion}});
        // Puts the hero on the potion by hand, and the physics ticks that follow let the two meet.
        game->Object("Ellor").transform.SetPosition(Vec3(5, 0, 0));
        game->PhysicsTicks(2);
        game->Frame();
        EXPECT_EQ(Health(*game).health, c.healthAfterNextTick);
        EXPECT_EQ(CountObjects(*game, "HealthPotion"), c.taken ? 0 : 1);
        EXPECT_EQ(Plays(*game, game->Find<AudioSource>("/Ellor/Audio/Potion")), c.taken ? 1 : 0);
    }
}

// Two limits apply to the row: slots below health are full, and slots below numOfHearts are
// visible. Health above the maximum is itself cut down on a physics tick.
TEST(PlayerHealth, TheHeartRowShowsHealthAndHidesSlotsBeyondTheMaximum) {
    json fiveSlots = json::array();
    for (int i = 0; i < 5; ++i) {
        fiveSlots.push_back("/AllCanvas/MobileCanvas/Hearts/H" + std::to_string(i));
    }
    auto game =
        Start({.health = 6, .healthFields = {{"numOfHearts", 3}, {"hearts", fiveSlots}}, .heartSlots = 5});
    game->PhysicsTicks(1);
    EXPECT_EQ(Health(*game).health, 3) << "cut to the maximum";
    // Written straight to the field, so the row has to pick up the change on the next tick without
    // a call to TakeDamage.
    Health(*game).health = 2;
    game->PhysicsTicks(1);
    // With health 2 and a maximum of 3, slots 0 and 1 are full, slot 2 is empty but visible, and
    // slots 3 and 4 are hidden though they still carry the empty art.
    const std::vector<std::pair<const char*, bool>> expected = {{kHeartFullArt, true},
                                                                {kHeartFullArt, true},
                                                                {kHeartEmptyArt, true},
                                                                {kHeartEmptyArt, false},
                                                                {kHeartEmptyArt, false}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const auto& heart = game->Find<Image>("/AllCanvas/MobileCanvas/Hearts/H" + std::to_string(i));
        EXPECT_EQ(heart.GetSprite().art, expected[i].first);
        EXPECT_EQ(heart.Enabled(), expected[i].second);
    }
}
