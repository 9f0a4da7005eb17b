#pragma once
// A level with a house: the hero outside on the cave's ground, the entrance zone at x = kDoorX, the
// inside (its own floor, exit zone, camera and backdrop) far away at x = kInsideX; the enter and exit
// buttons on "/AllCanvas/HouseButtons" (inactive until a zone shows it) with animators that only hold
// "Up" and "Down", the fade "/AllCanvas/Fade", and a hint panel "/AllCanvas/Hints" the zones hide.
#include "WorldKit.hpp"

#include <memory>
#include <nlohmann/json.hpp>

namespace ellor::testing {

inline constexpr float kDoorX = 5;     // the outside zone, and the arrival point outside
inline constexpr float kInsideX = 100; // the inside zone, and the arrival point inside

// The scene, for a test to change before starting it.
nlohmann::json HouseLevelScene(float heroX = 0);
// Loads it, gives the hero and the buttons their parameters and runs the first frame.
std::unique_ptr<platform::testing::Harness> StartHouseLevel(const nlohmann::json& scene);
std::unique_ptr<platform::testing::Harness> HouseLevel(float heroX = 0);

} // namespace ellor::testing
