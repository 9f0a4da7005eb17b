/*
 * Builds a level as scene JSON, loads it into a Harness and runs one frame, so a test starts with
 * the level already going. Placed and Probe only return JSON nodes, which take effect once passed
 * in through LevelParts. Make and MakeFrom instead add objects to the scene of a running game.
 * Hearts looks the hero up by name, so it needs a level started with heroX.
 */
#include "ContentLevel.hpp"

#include "platform/core/Resources.hpp"
#include "platform/core/SceneLoader.hpp"
#include "player/PlayerHealth.hpp"

namespace ellor::testing {

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

std::unique_ptr<Harness> StartLevel(const LevelParts& parts) {
    auto game = std::make_unique<Harness>();
    AddHeroEffects(*game);
    json scene = json::parse(SceneWith({PassPlatforms(80, 3, 2), LevelCanvas(), GameOverCanvas()}));
    // An empty list gets the default floor, so it cannot ask for a level without one.
    const std::vector<json> floors =
        parts.floors.empty() ? std::vector<json>{GroundBox("Floor", 0, 0, 60)} : parts.floors;
    for (const json& floor : floors) {
        scene["objects"].push_back(floor);
    }
    if (parts.heroX) {
        scene["objects"].push_back(HeroWithHealth({.x = *parts.heroX}));
    }
    for (const json& object : parts.objects) {
        scene["objects"].push_back(object);
    }
    game->LoadSceneJson(scene.dump());
    // Runs after the load, once the hero is in the scene, and before the first frame.
    if (parts.heroX) {
        GiveHeroParameters(*game, "Ellor");
    }
    game->Frame();
    return game;
}

json Placed(const std::string& templateName, float x, float y, json overrides) {
    json node = {{"template", templateName}, {"position", {x, y}}};
    if (!overrides.empty()) {
        node["overrides"] = std::move(overrides);
    }
    return node;
}

// The 0.6 box is centred 0.3 above the position, so with y = 2 it spans 2 to 2.6.
json Probe(std::string name, float x, float y, Vec2 velocity, float gravity) {
    return {{"name", std::move(name)},
            {"layer", "Player"},
            {"position", {x, y}},
            {"components",
             {{{"type", "RigidBody"},
               {"gravityScale", gravity},
               {"freezeRotation", true},
               {"velocity", {velocity.x, velocity.y}}},
              {{"type", "BoxCollider"}, {"size", {0.6, 0.6}}, {"offset", {0, 0.3}}, {"friction", 0}}}}};
}

SceneObject& Make(Harness& game, const std::string& templateName, Vec3 at, Vec3 euler) {
    return Instantiate(game.GetScene(), *game.Context().Assets().LoadTemplate(templateName), at,
                       FromEuler(euler));
}

SceneObject& MakeFrom(Harness& game, const json& object, Vec3 at) {
    // The root count tells repeated snippets apart: with 5 roots an unnamed one becomes
    // test/object-5, with 6 test/object-6.
    const std::string name = "test/" + object.value("name", std::string("object")) + "-" +
                             std::to_string(game.GetScene().RootCount());
    game.Context().Assets().AddTemplate(name, object);
    return Make(game, name, at);
}

int Hearts(Harness& game) {
    return game.Find<PlayerHealth>("Ellor").health;
}

std::vector<std::string> Problems(const Harness& game) {
    std::vector<std::string> out;
    for (const std::string& line : game.EngineLog()) {
        // Searching back from position 0 matches only a prefix, so a line with this text further
        // in is kept.
        if (line.rfind("art not found: art/test/", 0) != 0) {
            out.push_back(line);
        }
    }
    return out;
}

} // namespace ellor::testing
