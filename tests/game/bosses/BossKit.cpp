/*
 * Builds a small JSON scene around the boss and returns it already running. Hall() registers the
 * templates the boss spawns, joins the fixed objects with the caller's own, and loads the scene.
 * Only then can GiveTriggers() attach controllers, as it looks up animators on loaded objects. One
 * last frame starts the fight before a test gets the harness.
 */
#include "BossKit.hpp"

#include "platform/anim/AnimationLoader.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "support/HeroKit.hpp"

#include <stdexcept>

namespace ellor::testing {

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

// Tests look these names up with IsTriggerSet(). The list is a function-local static, so the
// returned reference stays valid.
const std::vector<const char*>& KelanielTriggers() {
    static const std::vector<const char*> names = {"attack", "teleport", "idle",       "ghost", "crow",
                                                   "shoot",  "jump",     "takeDamage", "death"};
    return names;
}

// Goes through the real controller parser, so the JSON needs a valid clip and state besides the
// parameters. There is no transition to use up a trigger, so one that is set stays readable until
// a test resets it.
void GiveTriggers(Harness& game, const char* objectPath, const std::vector<const char*>& names) {
    json controller = {{"format", 1},
                       {"clips", {{{"name", "still"}, {"length", 1}, {"loop", true}}}},
                       {"parameters", json::array()},
                       {"states", {{{"name", "Still"}, {"clip", "still"}}}}};
    for (const char* name : names) {
        controller["parameters"].push_back({{"name", name}, {"type", "trigger"}});
    }
    const AnimatorLoadResult parsed = ParseAnimatorControllerText(controller.dump(), "test triggers");
    if (!parsed.Ok()) {
        // Throwing ends the test during setup, with the parser's first error as the message.
        throw std::runtime_error(parsed.errors.front());
    }
    game.Find<Animator>(objectPath)
        .SetController(AnimatorControllerAsset{"test/triggers", parsed.controller});
}

namespace {

// A looping music source, playing from the start or not.
json Music(const char* name, const char* clip, bool playing) {
    return {{"name", name},
            {"components",
             {{{"type", "AudioSource"}, {"clip", clip}, {"loop", true}, {"playOnEnable", playing}}}}};
}

// Describes the boss, her components and the child points her fields refer to. The caller's fields
// are merged last, so they win over the defaults.
json Kelaniel(const HallParts& parts) {
    // A leading slash names an object from the scene root, a bare name is a child of the boss, and
    // "." is the boss object itself.
    json boss = {{"type", "Kelaniel"},
                 {"healthSlider", "/Bar/Slider"},
                 {"slider", "/Bar"},
                 {"firePoint", "FirePoint"},
                 {"spawnCrow", "SpawnCrow"},
                 {"spawnGhost", "SpawnGhost"},
                 {"bullet", "test/Shot"},
                 {"crow", "test/Crow"},
                 {"ghost", "test/Ghost"},
                 {"MainMusic", "/Music/Main"},
                 {"BossMusic", "/Music/Boss"},
                 {"Win", "/Music/Win"},
                 {"door", "/Finish"},
                 {"groundCheck", "GroundCheck"},
                 {"chekRadius", 0.2},
                 {"whatIsGround", {"Ground"}},
                 {"jumpPoint", "/JumpPoint"},
                 {"_col", "."},
                 {"_boxCol", "."},
                 {"blackGradon", "/BlackGradon"}};
    // Without the animation the key is left out altogether; the doorway object stays in the scene
    // either way.
    if (parts.withDoorAnimation) {
        boss["doorAnimator"] = "/Doorway";
    }
    // update() replaces whole values by key: passing speed 0 changes that one field and keeps the
    // others.
    boss.update(parts.boss);
    json vision = {
        {"type", "KelanielVision"}, {"circleRadius", 0.3}, {"maxDistance", 3}, {"layerMask", json::array()}};
    vision.update(parts.vision);
    // A drop chance of 100 with a single table entry lets tests expect exactly one coin. The zone
    // is 8 wide and centred on her, so it reaches 4 units to each side: a hero at 2 is inside, one
    // at 30 is not.
    return {{"name", "Kelaniel"},
            {"tag", "Enemy"},
            {"layer", "Enemy"},
            {"position", {parts.bossX, 1}},
            {"components",
             {{{"type", "RigidBody"}, {"mass", 1}, {"freezeRotation", true}},
              {{"type", "BoxCollider"}, {"size", {0.9, 2}}, {"friction", 0}},
              {{"type", "CircleCollider"}, {"radius", 0.4}, {"offset", {0, -0.6}}},
              {{"type", "Animator"}},
              boss,
              {{"type", "EnemyLoot"},
               {"dropChance", 100},
               {"LootTable", {{{"name", "coin"}, {"item", "test/Coin"}, {"dropRarity", 1}}}}},
              vision}},
            {"children",
             {{{"name", "GroundCheck"}, {"position", {0, -1}}},
              {{"name", "FirePoint"}, {"position", {0.8, 0.3}}},
              {{"name", "SpawnCrow"}, {"position", {0, 3}}},
              {{"name", "SpawnGhost"}, {"position", {-1.5, 0}}},
              {{"name", "Zone"},
               {"layer", "HeroZone"},
               {"components",
                {{{"type", "BoxCollider"}, {"size", {8, 3}}, {"isTrigger", true}},
                 {{"type", "KelanielTrigger"}}}}}}}};
}

} // namespace

std::unique_ptr<Harness> Hall(const HallParts& parts) {
    auto game = std::make_unique<Harness>();
    AddHeroEffects(*game);
    Resources& assets = game->Context().Assets();
    for (const char* name : {"Explosion1", "Shot", "Crow", "Ghost", "Coin"}) {
        // "Explosion1" keeps its bare name while the others get a prefix, as in "test/Shot". Each
        // template is an empty object that can be found by its name.
        assets.AddTemplate(std::string(name == std::string("Explosion1") ? "" : "test/") + name,
                           json{{"name", name}});
    }
    json scene = {
        {"format", 1},
        {"objects",
         {GroundBox("Ground", 0, 0, 80),
          PassPlatforms(40, 3, 2),
          Kelaniel(parts),
          {{"name", "Bar"},
           {"active", false},
           {"children", {{{"name", "Slider"}, {"components", {{{"type", "Slider"}}}}}}}},
          {{"name", "Doorway"}, {"position", {20, 1}}, {"components", {{{"type", "Animator"}}}}},
          {{"name", "Finish"}, {"position", {20, 1}}, {"active", false}},
          {{"name", "BlackGradon"}, {"active", false}},
          {{"name", "JumpPoint"}, {"position", {-6, 4}}},
          {{"name", "Music"},
           {"children",
            {Music("Main", "jump", true), Music("Boss", "hit", false), Music("Win", "coin_gold", false)}}}}}};
    for (const json& object : parts.more) {
        scene["objects"].push_back(object);
    }
    game->LoadSceneJson(scene.dump());
    GiveTriggers(*game, "Kelaniel", KelanielTriggers());
    GiveTriggers(*game, "/Doorway", {"disappear", "appear"});
    // The hero is optional and may have no animator; the hero's parameters are given only when
    // both are there.
    if (game->GetScene().Find("Ellor") && game->Object("Ellor").GetComponent<Animator>()) {
        GiveHeroParameters(*game, "Ellor");
    }
    // The controllers must be in place before this frame, because her start already sets
    // "disappear" on the doorway.
    game->Frame();
    return game;
}

} // namespace ellor::testing
