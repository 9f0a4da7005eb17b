#pragma once
// The layout rules a level's moving and hurting parts must keep, which no loader checks, as checks a
// level test runs on its loaded scene. Each returns one line per breach, "<object path>: <what is
// wrong>", and nothing for a sound layout.
//
//   EXPECT_EQ(ellor::testing::WorldLayoutFaults(game.GetScene()), std::vector<std::string>{});
#include <string>
#include <vector>

namespace platform {
class Scene;
}

namespace ellor::testing {

// Objects the code switches off or removes (the pass-through ledges the down key switches off, the
// platform a lever zone hides, lever-dropped parts, forever-falling platforms, crystals, crumbling
// walls) holding anything tagged "Platform": a hero riding it is its child and would go with it.
std::vector<std::string> RemovedPlatforms(const platform::Scene& scene);
// Shuttles (moving platforms, boats, crushers) whose `startPos` is none of their waypoints.
std::vector<std::string> ShuttlesStartingOffTheirRoute(const platform::Scene& scene);
// Boats holding anything tagged "Platform": their turn would mirror the riding hero (the hero rides a
// deck beside the boat instead).
std::vector<std::string> RiddenBoats(const platform::Scene& scene);
// Death pits, or colliders of theirs, off the layer "Hazard" (which only the hero meets): a pit hurts
// whatever touches it.
std::vector<std::string> PitsOffTheHazardLayer(const platform::Scene& scene);

// All of the above.
std::vector<std::string> WorldLayoutFaults(const platform::Scene& scene);

} // namespace ellor::testing
