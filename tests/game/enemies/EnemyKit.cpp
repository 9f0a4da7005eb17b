/*
 * Builds a test scene as JSON, loads it into a harness and gives the enemy tests objects to place
 * in it. The scene is loaded before the hero's animator parameters are set, since they go to a
 * hero that must already exist, and one frame runs before a test gets control. EnemyShot and
 * HeroShot only build snippets; Spawn registers a snippet as a template and instances it. A
 * counter kept in the run context keeps the template names apart.
 */
#include "EnemyKit.hpp"

#include "platform/anim/AnimationLoader.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneLoader.hpp"
#include "player/PlayerHealth.hpp"

#include <stdexcept>

namespace ellor::testing {

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

std::unique_ptr<Harness> Start(const Arena& arena) {
    auto game = std::make_unique<Harness>();
    AddHeroEffects(*game);
    json scene = json::parse(
        SceneWith({GroundBox("Ground", 0, 0, 60), PassPlatforms(40, 3, 2), LevelCanvas(), GameOverCanvas()}));
    if (arena.withHero) {
        scene["objects"].push_back(HeroWithHealth({.x = arena.heroX}));
    }
    for (const json& object : arena.more) {
        scene["objects"].push_back(object);
    }
    game->LoadSceneJson(scene.dump());
    if (arena.withHero) {
        GiveHeroParameters(*game, "Ellor");
    }
    game->Frame();
    return game;
}

namespace {
// Held by the run context rather than a global, so a new harness starts counting from 0.
struct Spawned {
    int count = 0;
};
} // namespace

SceneObject& Spawn(Harness& game, const json& object, Vec3 at, Vec3 euler) {
    // The count goes up first, so a run's first template is test/spawned1 and the next
    // test/spawned2, even for equal snippets.
    const std::string name = "test/spawned" + std::to_string(++game.Context().Static<Spawned>().count);
    game.Context().Assets().AddTemplate(name, object);
    return Instantiate(game.GetScene(), *game.Context().Assets().LoadTemplate(name), at, FromEuler(euler));
}

json EnemyShot(const std::string& kind, json fields) {
    // Set after the caller's fields are in, so a type or rb passed in them is overwritten.
    fields["type"] = kind;
    fields["rb"] = ".";
    return {{"name", kind},
            {"tag", "BulletEnemy"},
            {"layer", "EnemyBullet"},
            {"components",
             {{{"type", "RigidBody"}, {"gravityScale", 0}},
              {{"type", "CircleCollider"}, {"radius", 0.1}, {"isTrigger", true}},
              fields}}};
}

json HeroShot(json bulletFields) {
    bulletFields["type"] = "Bullet";
    bulletFields["rb"] = ".";
    return {{"name", "HeroShot"},
            {"tag", "PlayerBullet"},
            {"layer", "PlayerBullet"},
            {"components",
             {{{"type", "RigidBody"}, {"gravityScale", 0}},
              {{"type", "CircleCollider"}, {"radius", 0.1}, {"isTrigger", true}},
              bulletFields}}};
}

void GiveTriggers(Harness& game, std::string_view objectPath, const std::vector<std::string>& triggers) {
    json controller = {{"format", 1},
                       {"clips", {{{"name", "still"}, {"length", 1}, {"loop", true}}}},
                       {"parameters", json::array()},
                       {"states", {{{"name", "Still"}, {"clip", "still"}}}}};
    for (const std::string& trigger : triggers) {
        controller["parameters"].push_back({{"name", trigger}, {"type", "trigger"}});
    }
    // Goes through the text parser, so a trigger list it rejects stops the test here with the
    // first error instead of leaving an animator without its triggers.
    const AnimatorLoadResult parsed = ParseAnimatorControllerText(controller.dump(), "test triggers");
    if (!parsed.Ok()) {
        throw std::runtime_error("the test controller does not load: " + parsed.errors.front());
    }
    game.Find<Animator>(objectPath)
        .SetController(AnimatorControllerAsset{"test/triggers", parsed.controller});
}

bool PanelLit(const Harness& game) {
    return game.Object("/AllCanvas/MobileCanvas/PoisonPanel").ActiveSelf();
}

int Hearts(Harness& game) {
    return game.Find<PlayerHealth>("Ellor").health;
}

} // namespace ellor::testing
