#pragma once
// Small scenes for the level interactables: controllers written by the test, the hero walked to a
// place, and a zone's or door's pieces.
#include "support/HeroKit.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ellor::testing {

// A controller with these parameters ({name, "bool" | "trigger" | ...}) and one state without
// transitions, so a fired trigger stays set until the test resets it.
nlohmann::json ParametersOnly(const std::vector<std::pair<std::string, std::string>>& parameters);

// Gives the animator on the object the controller (JSON as in assets/animations).
void GiveController(platform::testing::Harness& game, std::string_view objectPath,
                    const nlohmann::json& controller);

// Holds the key until the hero's x passes `x` (rightwards for D, leftwards for A), then lets go;
// false when it never did within `maxSeconds`.
bool WalkUntil(platform::testing::Harness& game, platform::Key key, float x, float maxSeconds = 5);

float HeroX(const platform::testing::Harness& game);

// A standing solid with an animator and the given components, its foot at (x, 0).
nlohmann::json Wall(std::string name, float x, nlohmann::json components = nlohmann::json::array());

} // namespace ellor::testing
