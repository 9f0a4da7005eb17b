#pragma once
// Small scenes for the enemy tests: the hero with its hearts standing on the ground, the level
// canvas with its poison panel, and objects made from template snippets at run time.
#include "support/HeroKit.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ellor::testing {

// Ground along y = 0, the level canvas, the game-over screen and, unless `withHero` is false, the
// hero "Ellor" with 6 hearts standing at x = `heroX`; `more` objects are added to the scene. The
// first frame has run.
struct Arena {
    float heroX = 3;
    bool withHero = true;
    std::vector<nlohmann::json> more = {};
};
std::unique_ptr<platform::testing::Harness> Start(const Arena& arena = {});

// Makes one object from the snippet at `at` with the rotation given in Euler degrees (its created
// callbacks have run when this returns).
platform::SceneObject& Spawn(platform::testing::Harness& game, const nlohmann::json& object,
                             platform::Vec3 at = platform::Vec3(0), platform::Vec3 euler = platform::Vec3(0));

// An enemy shot of that component kind and fields: tag "BulletEnemy", layer "EnemyBullet", a body
// with gravity 0 and a small trigger circle.
nlohmann::json EnemyShot(const std::string& kind, nlohmann::json fields = nlohmann::json::object());

// The hero's projectile (`Bullet`, which reaches its targets through the damage table) with these
// fields: tag and layer "PlayerBullet", a body with gravity 0 and a small trigger circle.
nlohmann::json HeroShot(nlohmann::json bulletFields = nlohmann::json::object());

// Gives the animator on the object a controller with these trigger parameters and one state
// without transitions, so a fired trigger stays set until the test resets it.
void GiveTriggers(platform::testing::Harness& game, std::string_view objectPath,
                  const std::vector<std::string>& triggers);

bool PanelLit(const platform::testing::Harness& game);
int Hearts(platform::testing::Harness& game);

} // namespace ellor::testing
