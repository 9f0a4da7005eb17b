// Chests, crates, breaking trees, the sleeping creature and the coin pop: each dies once however
// many shots reach it together, and the hero's shots reach them through the damage table.
#include "EnemyKit.hpp"
#include "enemies/BlueSleepHealth.hpp"
#include "enemies/Chest.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneLoader.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/ui/Slider.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using namespace ellor::testing;
using nlohmann::json;

namespace {

// Pickups and effects the objects below create, as plain named templates.
void AddLootAndEffects(Harness& game) {
    // The name drops the five characters of "test/", so "test/GoldCoin" makes an object called
    // "GoldCoin". The loot rows use the full path, while the tests count objects by the short
    // name.
    for (const char* name : {"test/GoldCoin", "test/BronzeCoin"}) {
        game.Context().Assets().AddTemplate(name, json{{"name", std::string(name).substr(5)}});
    }
    // The effects are registered under their bare names, so here the template's name and the made
    // object's name are the same.
    for (const char* name : {"BoxExplosion", "Explosion1"}) {
        game.Context().Assets().AddTemplate(name, json{{"name", name}});
    }
}

// One row and a drop chance of 100, so a roll gives exactly this item even in the tests that queue
// no random draws. The item's short name must be one registered in AddLootAndEffects. `vectorY` is
// the height by which the chest is lifted when its loot comes.
json Loot(const std::string& item, int vectorY = 0) {
    return {{"type", "EnemyLoot"},
            {"LootTable", {{{"name", item}, {"item", "test/" + item}, {"dropRarity", 60}}}},
            {"dropChance", 100},
            {"_vectorY", vectorY}};
}

// The box is 1 high and centred at 0.5, so it spans y from 0 to 1 and stands on the ground of
// Level. Shots meant to hit it have to arrive within that span, at its near face half a unit
// before `x`.
json ChestAt(float x, float health, int lift) {
    return {{"name", "Chest"},
            {"layer", "Breakable"},
            {"position", {x, 0.5f}},
            {"components",
             {{{"type", "BoxCollider"}, {"size", {1, 1}}},
              {{"type", "Animator"}},
              Loot("GoldCoin", lift),
              {{"type", "Chest"}, {"col", "."}, {"_health", health}}}}};
}

// The depth of 0.3 is there to be checked: the break effect has to take over the crate's z and not
// fall back to 0. The child sounds must keep the names that the three fields refer to, and
// BreakSounds looks them up under the same names.
json CrateAt(float x, float health) {
    return {{"name", "Crate"},
            {"layer", "Breakable"},
            {"position", {x, 0.5f, 0.3f}},
            {"components",
             {{{"type", "BoxCollider"}, {"size", {1, 1}}},
              Loot("BronzeCoin"),
              {{"type", "BoxHealth"},
               {"_boxBreak1", "Break1"},
               {"_boxBreak2", "Break2"},
               {"_boxBreak3", "Break3"},
               {"_health", health}}}},
            {"children", {Sound("Break1", "hit"), Sound("Break2", "hit"), Sound("Break3", "hit")}}};
}

// The sleeping creature: root "Big", the hit body "Big/Sleeper" and its bar "Big/Bar" (hidden).
json SleeperAt(float x, float totalHealth) {
    // The body has no position of its own, so it sits at the root's place and its 2 by 2 trigger
    // spans y from 0 to 2. `BIG` names the root, because the whole creature, bar included, goes
    // when the body dies. It carries no EnemyLoot.
    const json body = {{"name", "Sleeper"},
                       {"layer", "Enemy"},
                       {"components",
                        {{{"type", "BoxCollider"}, {"size", {2, 2}}, {"isTrigger", true}},
                         {{"type", "Animator"}},
                         {{"type", "BlueSleepHealth"},
                          {"BIG", "/Big"},
                          {"totalHealth", totalHealth},
                          {"healthSlider", "/Big/Bar/Slider"},
                          {"_hiddenSlider", "/Big/Bar"}}}}};
    const json slider = {{"name", "Slider"},
                         {"components", {{{"type", "RectTransform"}}, {{"type", "Slider"}}}}};
    // The bar starts inactive, so a test can see the first hit switch it on.
    const json bar = {
        {"name", "Bar"}, {"active", false}, {"components", {{{"type", "Canvas"}}}}, {"children", {slider}}};
    return {{"name", "Big"}, {"position", {x, 1}}, {"children", {body, bar}}};
}

// The crate's three break sounds, known by id: they outlive the crate, which goes as it breaks.
std::vector<SourceId> BreakSounds(Harness& game) {
    std::vector<SourceId> ids;
    for (const char* sound : {"/Crate/Break1", "/Crate/Break2", "/Crate/Break3"}) {
        ids.push_back(game.Find<AudioSource>(sound).Id());
    }
    return ids;
}

// Builds a harness with a flat ground and the given objects. The templates are registered before
// the scene is loaded, so loot and effects are in place before any object runs.
std::unique_ptr<Harness> Level(std::vector<json> objects) {
    auto game = std::make_unique<Harness>();
    AddLootAndEffects(*game);
    // SceneWith gives the scene as text, so it is parsed to append the objects and written out
    // again for loading.
    json scene = json::parse(SceneWith({GroundBox("Ground", 0, 0, 60)}));
    for (json& object : objects) {
        scene["objects"].push_back(std::move(object));
    }
    game->LoadSceneJson(scene.dump());
    return game;
}

// The Poison staff's fan: three of the hero's shots from one point, turned 10° apart.
void FireFan(Harness& game, Vec3 from) {
    // The outer shots must still meet the chest: over the 1.5 units to its face a 10° turn shifts
    // them by about 0.26, so from y = 0.5 they arrive near 0.24 and 0.76, inside its span of 0 to
    // 1. At speed 8 that takes about 0.19 s of their 0.7 s life.
    for (float turn : {-10.0f, 0.0f, 10.0f}) {
        Spawn(game, HeroShot({{"speed", 8}, {"TimeToLive", 0.7}}), from, Vec3(0, 0, turn));
    }
}

TEST(Chest, AThreeShotFanOpensItRollsItsLootOnceAndLiftsItOnce) {
    // Health 1 means the first shot already empties the chest and the other two land on an emptied
    // one. They still lower the health, to 1 - 3 = -2, but must not start a second opening.
    auto game = Level({ChestAt(2, 1, 1)});
    GiveTriggers(*game, "Chest", {"open"});
    FireFan(*game, Vec3(0, 0.5f, 0));
    game->RunFor(0.4f);
    ellor::Chest& chest = game->Find<ellor::Chest>("Chest");
    EXPECT_FLOAT_EQ(chest._health, -2) << "one hit per shot";
    EXPECT_TRUE(game->Find<Animator>("Chest").IsTriggerSet("open"));
    EXPECT_EQ(CountObjects(*game, "GoldCoin"), 0) << "the loot comes 1.1 s after the emptying hit";

    // The hits land at about 0.19 s, so the loot is due near 1.3 s; this run ends at 1.4 s. The
    // lift of 1 takes the chest from y = 0.5 to 1.5.
    game->RunFor(1.0f);
    EXPECT_EQ(CountObjects(*game, "GoldCoin"), 1);
    EXPECT_FLOAT_EQ(game->Object("Chest").transform.Position().y, 1.5f) << "lifted by its loot height";
    EXPECT_FALSE(game->Find<Collider>("Chest").Enabled());

    // Long enough for a second roll or lift, had a later shot started its own delay, to show up.
    game->RunFor(3.0f);
    EXPECT_EQ(CountObjects(*game, "GoldCoin"), 1) << "one roll";
    EXPECT_FLOAT_EQ(game->Object("Chest").transform.Position().y, 1.5f) << "lifted once";
    EXPECT_TRUE(Ref<SceneObject>(game->Object("Chest"))) << "the chest stays in the level";
}

// The shot stands still at the chest's centre, and switching the collider off and on makes it
// leave and enter again. With health 5 a single hit leaves 4, and each repeated hit would take off
// one more.
TEST(Chest, AShotStayingInsideHitsItOnce) {
    auto game = Level({ChestAt(2, 5, 0)});
    Spawn(*game, HeroShot({{"speed", 0}, {"TimeToLive", 1.5}}), Vec3(2, 0.5f, 0));
    Collider& lid = game->Find<Collider>("Chest");
    game->Frames(3);
    for (int again = 0; again < 2; ++again) { // the shot leaves and comes back within its life
        lid.SetEnabled(false);
        game->Frames(2);
        lid.SetEnabled(true);
        game->Frames(2);
    }
    EXPECT_FLOAT_EQ(game->Find<ellor::Chest>("Chest")._health, 4);
}

TEST(Crate, BreaksWithOneOfItsSoundsItsEffectHalfAUnitAboveAndItsLoot) {
    for (int draw = 0; draw < 3; ++draw) {
        SCOPED_TRACE("break sound " + std::to_string(draw + 1));
        auto game = Level({CrateAt(2, 1)});
        // The queued draws are used in the order the breaking crate asks for them: sound,
        // percentage, row. If that order changes in the crate or its loot, these three lines must
        // change with it.
        game->Context().random.QueueInt(draw); // the sound
        game->Context().random.QueueInt(0);    // the loot's percentage
        game->Context().random.QueueInt(0);    // its row
        // The ids have to be taken before the shot, since the crate and its sound children are
        // gone afterwards.
        const std::vector<SourceId> sounds = BreakSounds(*game);
        Spawn(*game, HeroShot({{"speed", 8}, {"TimeToLive", 0.7}}), Vec3(0, 0.5f, 0));
        game->RunFor(0.4f);
        for (int sound = 0; sound < 3; ++sound) {
            EXPECT_EQ(Plays(*game, sounds[sound]), sound == draw ? 1 : 0) << "sound " << sound + 1;
        }
        EXPECT_EQ(CountObjects(*game, "Crate"), 0);
        ASSERT_EQ(CountObjects(*game, "BoxExplosion"), 1);
        // The crate's centre is at (2, 0.5, 0.3), so half a unit above it is y = 1.0, with x and z
        // unchanged.
        const Vec3 effect = game->Object("BoxExplosion").transform.Position();
        EXPECT_FLOAT_EQ(effect.x, 2);
        EXPECT_FLOAT_EQ(effect.y, 1.0f);
        EXPECT_FLOAT_EQ(effect.z, 0.3f);
        EXPECT_EQ(CountObjects(*game, "BronzeCoin"), 1);
    }
}

// Both shots start at the same x with the same speed and fly level within the crate's height, so
// they reach it together while it has health for one.
TEST(Crate, TwoShotsAtOnceBreakItOnce) {
    auto game = Level({CrateAt(2, 1)});
    const std::vector<SourceId> sounds = BreakSounds(*game);
    for (float y : {0.4f, 0.6f}) {
        Spawn(*game, HeroShot({{"speed", 8}, {"TimeToLive", 0.7}}), Vec3(0, y, 0));
    }
    game->RunFor(0.5f);
    EXPECT_EQ(CountObjects(*game, "BoxExplosion"), 1);
    EXPECT_EQ(CountObjects(*game, "BronzeCoin"), 1);
    // No draw is queued here, so which sound plays is open; the sum over the three checks that
    // exactly one did.
    int plays = 0;
    for (SourceId sound : sounds) {
        plays += Plays(*game, sound);
    }
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(FailedCallbacks(*game).empty()) << ::testing::PrintToString(FailedCallbacks(*game));
}

TEST(BreakTree, BreaksAtEveryEntryOfTheHeroAndNothingElse) {
    auto game = Start({.heroX = 3});
    const json tree = {{"name", "Tree"},
                       {"components",
                        {{{"type", "BoxCollider"}, {"size", {1, 2}}, {"isTrigger", true}},
                         {{"type", "Animator"}},
                         {{"type", "BreakTree"}}}}};
    // Without gravity the walker stays inside the second tree, where there need be no ground to
    // hold it.
    const json walker = {
        {"name", "Walker"},
        {"tag", "Enemy"},
        {"layer", "Enemy"},
        {"components",
         {{{"type", "RigidBody"}, {"gravityScale", 0}}, {{"type", "BoxCollider"}, {"size", {0.5, 1}}}}}};
    Spawn(*game, tree, Vec3(3, 1, 0));
    Spawn(*game, walker, Vec3(20, 1, 0));
    // Both trees come from the same json, so the second is renamed at once; otherwise the lookups
    // by name below could not tell them apart.
    Spawn(*game, tree, Vec3(20, 1, 0)).name = "OtherTree";
    GiveTriggers(*game, "Tree", {"Break"});
    GiveTriggers(*game, "OtherTree", {"Break"});
    Animator& breaking = game->Find<Animator>("Tree");
    game->Frames(3);
    EXPECT_TRUE(breaking.IsTriggerSet("Break"));
    // Cleared by hand so that the later check can be met only by a new entry, which the collider
    // going off and on again brings about.
    breaking.ResetTrigger("Break");
    Collider& trunk = game->Find<Collider>("Tree");
    trunk.SetEnabled(false);
    game->Frames(2);
    trunk.SetEnabled(true);
    game->Frames(2);
    EXPECT_TRUE(breaking.IsTriggerSet("Break")) << "again at the next entry";
    EXPECT_FALSE(game->Find<Animator>("OtherTree").IsTriggerSet("Break")) << "a monster does not break it";
}

// The hits fall at 0, 2 and 4 s, so the bar should go at 9 s. It is checked at 8.9 s and 9.1 s; a
// timer still running from the first or second hit would have hidden it at 5 or 7 s. Three hits of
// 1 from a total of 6 leave the slider at 3 / 6 = 0.5.
TEST(SleepingCreature, ItsBarShowsUntilFiveSecondsAfterTheLastHit) {
    auto game = Level({SleeperAt(2, 6)});
    GiveTriggers(*game, "/Big/Sleeper", {"takeDamage"});
    game->Frame();
    auto& sleeper = game->Find<ellor::BlueSleepHealth>("/Big/Sleeper");
    Slider& bar = game->Find<Slider>("/Big/Bar/Slider");
    SceneObject& shown = game->Object("/Big/Bar");
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    EXPECT_FALSE(shown.ActiveSelf());
    for (int hit = 0; hit < 3; ++hit) {
        sleeper.TakeDamage(1);
        EXPECT_TRUE(game->Find<Animator>("/Big/Sleeper").IsTriggerSet("takeDamage"));
        game->Find<Animator>("/Big/Sleeper").ResetTrigger("takeDamage");
        EXPECT_TRUE(shown.ActiveSelf());
        if (hit < 2) {
            game->RunFor(2.0f);
            EXPECT_TRUE(shown.ActiveSelf()) << "within 5 s of the hit before";
        }
    }
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
    game->RunFor(4.9f);
    EXPECT_TRUE(shown.ActiveSelf());
    game->RunFor(0.2f);
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_EQ(CountObjects(*game, "Explosion1"), 0);
}

TEST(SleepingCreature, ShotTogetherAtItsLastPointItDiesOnceWithoutLoot) {
    auto game = Level({SleeperAt(2, 1)});
    // Taken while the creature lives: the reference turns false once the root is destroyed, which
    // shows that the whole creature went and not just its body.
    Ref<SceneObject> big(game->Object("/Big"));
    for (float y : {0.8f, 1.2f}) {
        Spawn(*game, HeroShot({{"speed", 8}, {"TimeToLive", 0.7}}), Vec3(-1, y, 0));
    }
    // The shots start 2 units from the near edge of the trigger at x = 1, so at speed 8 they
    // arrive together after about 0.25 s.
    game->RunFor(0.4f);
    EXPECT_FALSE(big);
    EXPECT_EQ(CountObjects(*game, "Explosion1"), 1);
    const Vec3 effect = game->Object("Explosion1").transform.Position();
    EXPECT_FLOAT_EQ(effect.x, 2);
    EXPECT_FLOAT_EQ(effect.y, 1);
    EXPECT_EQ(CountObjects(*game, "GoldCoin") + CountObjects(*game, "BronzeCoin"), 0);
    EXPECT_TRUE(FailedCallbacks(*game).empty()) << ::testing::PrintToString(FailedCallbacks(*game));
}

TEST(CoinPop, RisesForATenthOfASecondThenFallsAtGravityTwo) {
    struct Case {
        const char* name;
        float templateGravity;
        float kick;
    };
    // In both rows the kick is the template's own gravity scale less 7: 2 - 7 = -5 and 0 - 7 = -7.
    // The second row also shows that the coin ends at gravity 2 whatever its template had.
    const Case cases[] = {{"template gravity 2", 2, -5}, {"template gravity 0", 0, -7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Level({});
        const json coin = {{"name", "Coin"},
                           {"components",
                            {{{"type", "RigidBody"}, {"gravityScale", c.templateGravity}},
                             {{"type", "CircleCollider"}, {"radius", 0.2}, {"isTrigger", true}},
                             {{"type", "CoinEnemy"}}}}};
        RigidBody& body = *Spawn(*game, coin, Vec3(0, 5, 0)).GetComponent<RigidBody>();
        // The frame lengths place the checks around the 0.1 s mark: 0.02 s and 0.08 s are still
        // within the kick, 0.13 s is past it.
        game->Frame(0.02f);
        EXPECT_FLOAT_EQ(body.GravityScale(), c.kick);
        game->Frame(0.06f);
        EXPECT_GT(body.Velocity().y, 0) << "kicked upward";
        EXPECT_FLOAT_EQ(body.GravityScale(), c.kick) << "for 0.1 s";
        game->Frame(0.05f);
        EXPECT_FLOAT_EQ(body.GravityScale(), 2);
        const float peak = body.Velocity().y;
        game->RunFor(0.5f);
        // Half a second at gravity 2 takes 2 * 9.81 * 0.5 = 9.81 off the upward speed; asking for
        // 0.45 s worth, about 8.83, leaves room for how the time is cut into steps.
        EXPECT_LT(body.Velocity().y, peak - 2 * 9.81f * 0.45f) << "falls with gravity 2";
    }
}

TEST(BreakEffects, TheGamesOwnRemoveThemselvesAndSoundOnce) {
    for (const char* name : {"Explosion1", "BoxExplosion"}) {
        SCOPED_TRACE(name);
        // AddLootAndEffects is not called here, so the names resolve to the game's own effect
        // templates and not to the plain ones the other tests use.
        Harness game(SceneWith({}));
        const TemplateRef effect = game.Context().Assets().FindResource(name);
        ASSERT_TRUE(effect);
        Ref<SceneObject> made(Instantiate(game.GetScene(), *effect, Vec3(1, 2, 0), Quat(1, 0, 0, 0)));
        // The ids are gathered while the effect exists, because its sources vanish with it before
        // the plays are counted. The sum covers all its sources, so the effect must sound once as
        // a whole.
        std::vector<SourceId> sounds;
        for (const Ref<AudioSource>& source : made->GetComponentsInChildren<AudioSource>()) {
            sounds.push_back(source->Id());
        }
        game.RunFor(0.4f);
        EXPECT_TRUE(made) << "still playing";
        game.RunFor(0.7f);
        EXPECT_FALSE(made) << "gone once its clip has played";
        int plays = 0;
        for (SourceId sound : sounds) {
            plays += Plays(game, sound);
        }
        EXPECT_EQ(plays, 1);
        EXPECT_TRUE(game.EngineLog().empty()) << ::testing::PrintToString(game.EngineLog());
    }
}

} // namespace
