#pragma once
// Small scenes for the walker tests: a melee walker and a ranged one built as the levels build
// them (body, colliders, sensor, health with its bar, loot), a stand-in hero, walls, and a test
// animation controller that only holds the walkers' parameters.
#include "support/Harness.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform::testing {

// Stand-ins for what the enemies create: "Explosion1" and "Explosion2" effects, the pickup
// "test/Coin" (instanced as "Coin") and the projectile "test/Shot" (as "Shot"). Call before the
// scene is loaded.
void AddEnemyStandIns(Harness& game);

// Gives the animator on the object a controller with the enemies' parameters ("Walk", "Attack",
// "takeDamage", "Shoot") and one state without transitions, so a trigger stays set until reset.
void GiveEnemyParameters(Harness& game, std::string_view objectPath);

// A melee walker: root `name` (tag "Enemy", layer "Enemy") standing on ground whose top is at
// `top`, its centre 0.6 above (a 0.8 × 1.2 frictionless box); children "Model" (mirrored to turn)
// and the bar "Bar" (inactive) holding the slider "Bar/Slider". Components: RigidBody, BoxCollider,
// Animator, Enemy, EnemyHealth (ENEMY = the root), EnemyLoot, EnemyAttack and EnemyVision
// (radius 0.3, 8 long, on "Player" and "Ground"). The json objects override or add fields.
struct MeleeParts {
    std::string name = "Grunt";
    float x = 0;
    float top = 0;
    nlohmann::json enemy = nlohmann::json::object();
    nlohmann::json health = nlohmann::json::object();
    nlohmann::json loot = nlohmann::json::object();
    nlohmann::json vision = nlohmann::json::object();
};
nlohmann::json MeleeWalker(const MeleeParts& parts = {});

// A ranged walker on the same body: EnemyRange shooting "test/Shot" from "Model/Muzzle" (0.5 in
// front of it), RangeHealth, EnemyLoot and RangeEnemyVision; "Model" turns by a half turn.
struct RangedParts {
    std::string name = "Shooter";
    float x = 0;
    float top = 0;
    nlohmann::json range = nlohmann::json::object();
    nlohmann::json health = nlohmann::json::object();
    nlohmann::json vision = nlohmann::json::object();
};
nlohmann::json RangedWalker(const RangedParts& parts = {});

// The hero for seeing and chasing: a static box "Ellor" (tag "Player", layer "Player"), 0.6 × 1.6,
// standing on `top`.
nlohmann::json StandingHero(float x, float top = 0);
// A static box centred at (x, y) on a layer, for walls and other things a sensor may meet.
nlohmann::json Block(std::string name, float x, float y, float width, float height, std::string layer,
                     std::string tag = "Untagged");

} // namespace platform::testing
