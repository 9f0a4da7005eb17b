#pragma once
// A small level for the content tests: the game's real templates placed on a floor, with the level
// canvas (its poison panel and heart row), the game-over screen and, when asked, the hero with 6
// hearts. Objects are scene JSON, so a template instance can carry overrides.
#include "support/HeroKit.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ellor::testing {

struct LevelParts {
    std::optional<float> heroX = std::nullopt; // no hero when empty
    std::vector<nlohmann::json> floors = {};   // default: one floor along y = 0 from -30 to 30
    std::vector<nlohmann::json> objects = {};
};
std::unique_ptr<platform::testing::Harness> StartLevel(const LevelParts& parts);

// An instance of the game's template at (x, y) with the given overrides.
nlohmann::json Placed(const std::string& templateName, float x, float y,
                      nlohmann::json overrides = nlohmann::json::object());

// A plain box body on the hero's layer (not tagged "Player", so trigger zones ignore it) that
// stands for something falling or pushing: its bottom at `y`.
nlohmann::json Probe(std::string name, float x, float y, platform::Vec2 velocity = {0, 0},
                     float gravity = 2.5f);

// Makes an instance of the game's template now (its created callbacks have run).
platform::SceneObject& Make(platform::testing::Harness& game, const std::string& templateName,
                            platform::Vec3 at, platform::Vec3 euler = platform::Vec3(0));

// Makes an object from a JSON snippet now, at `at`.
platform::SceneObject& MakeFrom(platform::testing::Harness& game, const nlohmann::json& object,
                                platform::Vec3 at);

int Hearts(platform::testing::Harness& game);

// The engine's log without the missing test heart art the hero's heart row names.
std::vector<std::string> Problems(const platform::testing::Harness& game);

} // namespace ellor::testing
