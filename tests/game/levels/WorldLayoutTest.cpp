// Every level of the build list keeps the layout rules of its moving and hurting parts (see
// tests/game/support/WorldLayout.hpp): nothing the code switches off or removes carries the hero,
// every shuttle starts on its route, no boat is ridden, every pit is on the hazard layer.
#include "game/support/WorldLayout.hpp"

#include "LevelStart.hpp"
#include "platform/core/SceneManager.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;

TEST(LevelLayout, EveryLevelKeepsTheWorldLayoutRules) {
    std::vector<int> levels;
    {
        Harness list;
        for (const BuildEntry& entry : list.engine->Scenes().BuildList()) {
            if (entry.index >= 1) {
                levels.push_back(entry.index);
            }
        }
    }
    ASSERT_FALSE(levels.empty());
    for (const int level : levels) {
        SCOPED_TRACE("level " + std::to_string(level));
        Harness game;
        StartAsCommandLine(game, level);
        EXPECT_EQ(ellor::testing::WorldLayoutFaults(game.GetScene()), std::vector<std::string>{});
    }
}
