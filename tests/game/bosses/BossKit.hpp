#pragma once
// Kelaniel's hall in small: ground, Kelaniel with her body box and circle, ground test, muzzle,
// spawn points, trigger zone and jump sensor, her bar, the doorway's animation ("/Doorway"), the
// finish it opens ("/Finish", inactive), the black gradient, the jump target and the three music sources. Her
// animation holds only her parameters.
#include "support/Harness.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace ellor::testing {

struct HallParts {
    float bossX = 0;
    nlohmann::json boss = nlohmann::json::object();   // Kelaniel's fields, over the defaults
    nlohmann::json vision = nlohmann::json::object(); // her sensor's fields (it sees nothing by default)
    std::vector<nlohmann::json> more = {};            // the hero and anything else
    bool withDoorAnimation = true;
};

// Loads the hall (stand-ins "test/Shot", "test/Crow", "test/Ghost", "test/Coin", "Explosion1") and
// runs its first frame.
std::unique_ptr<platform::testing::Harness> Hall(const HallParts& parts = {});

// Gives the animator on the object a controller with these parameters (all triggers) and one state.
void GiveTriggers(platform::testing::Harness& game, const char* objectPath,
                  const std::vector<const char*>& names);

// The triggers Kelaniel's own animation has.
const std::vector<const char*>& KelanielTriggers();

} // namespace ellor::testing
