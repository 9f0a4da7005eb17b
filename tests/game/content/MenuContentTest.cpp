// What the main menu's data must agree on with the code: its Controls panel shows every game action
// once (an action added to the game and not to the panel could not be rebound).
#include "platform/core/SceneManager.hpp"
#include "support/Harness.hpp"
#include "ui/ControlsPanel.hpp"
#include "ui/GameControls.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

TEST(MenuContent, TheControlsPanelShowsEveryGameActionOnce) {
    Harness game;
    game.LoadSceneFile("scenes/mainmenu.json");
    const auto& rows = game.Find<ellor::ControlsPanel>("/MenuCanvas/OptionsPanel/ControlsPanel").rows;
    for (const ellor::GameAction& action : ellor::GameActions()) {
        const auto shown =
            std::count_if(rows.begin(), rows.end(), [&](const auto& row) { return row.action == action.id; });
        EXPECT_EQ(shown, 1) << action.id;
    }
    EXPECT_EQ(rows.size(), ellor::GameActions().size());
}
