// Every scene of the build list keeps its doors openable and its house entrances usable
// (game/support/InteractableChecks): no door that nothing opens, no entrance that strands the hero.
#include "game/support/InteractableChecks.hpp"
#include "platform/core/SceneManager.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

TEST(Content, EverySceneOfTheBuildListHasSoundDoorsAndHouseEntrances) {
    Harness game;
    for (const auto& entry : game.engine->Scenes().BuildList()) {
        SCOPED_TRACE(entry.file);
        ASSERT_TRUE(game.engine->Scenes().SwitchNow(entry));
        game.Frame();
        for (const std::string& fault : ellor::testing::DoorFaults(game.GetScene())) {
            ADD_FAILURE() << fault;
        }
        for (const std::string& fault : ellor::testing::HouseEntranceFaults(game.GetScene())) {
            ADD_FAILURE() << fault;
        }
    }
}
