// The options panels' buttons: in a level, back to the pause panel; in the main menu, back to the
// button group, the reset confirmation and the credits panel.
#include "MenuKit.hpp"
#include "platform/ui/Button.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <map>

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

namespace {

using Shown = std::map<std::string, bool>;

// The result is keyed by the bare names, so it can be compared with a whole expected map: one
// wrong, absent or extra panel fails the comparison. The flags are the objects' own, whatever
// their parents do.
Shown Views(Harness& game, const std::string& root, std::initializer_list<const char*> names) {
    Shown out;
    for (const char* name : names) {
        out[name] = game.Object(root + "/" + name).ActiveSelf();
    }
    return out;
}

} // namespace

TEST(OptionCanvas, BackReturnsFromTheOptionsToThePausePanel) {
    const json back = {Call("/AllCanvas/OptionsPanel", "OptionCanvas", "BackHandler")};
    // The component and the button both live in the panel that gets hidden, so the handler turns
    // off its own object in the middle of the click and must still open the pause panel.
    json options =
        Panel("OptionsPanel", {.components = {{{"type", "OptionCanvas"},
                                               {"optionsMenuUI", "/AllCanvas/OptionsPanel"},
                                               {"pauseMenuUI", "/AllCanvas/PauseCanvas/PausePanel"},
                                               {"pauseCanvas", "/AllCanvas/PauseCanvas"}}},
                               .children = {ButtonAt("Back", 0, 0, back)}});
    // Canvas and panel both start inactive, and the last check asks for the panel's state in the
    // hierarchy, so Back has to switch on both; the panel alone would stay hidden under its
    // parent.
    json pauseCanvas =
        Panel("PauseCanvas",
              {.active = false, .children = {Panel("PausePanel", {.active = false, .focus = true})}});
    Harness game(SceneWith({CanvasRoot("AllCanvas", json::array(), {pauseCanvas, options})}));
    game.Frame();
    ASSERT_TRUE(game.Find<Button>("/AllCanvas/OptionsPanel/Back").Click());
    EXPECT_FALSE(game.Object("/AllCanvas/OptionsPanel").ActiveSelf());
    EXPECT_TRUE(game.Object("/AllCanvas/PauseCanvas").ActiveSelf());
    EXPECT_TRUE(game.Object("/AllCanvas/PauseCanvas/PausePanel").ActiveInHierarchy());
}

TEST(OptionCanvasMenu, EachButtonSwitchesTheMenusPanels) {
    struct Case {
        const char* handler;
        Shown before;
        Shown after;
    };
    const Shown inOptions = {{"Options", true},
                             {"AllButtons", false},
                             {"GameLogo", false},
                             {"AreYouSure", false},
                             {"Credits", false}};
    // Back gives up Options for the button group and the logo. Reset is the one case that keeps
    // Options on, adding the confirmation to it. Credits swaps Options for the credits panel, and
    // leaving that panel returns to Options, not to the button group.
    const Case cases[] = {
        {"BackHandler",
         inOptions,
         {{"Options", false},
          {"AllButtons", true},
          {"GameLogo", true},
          {"AreYouSure", false},
          {"Credits", false}}},
        {"ResetGameHandler",
         inOptions,
         {{"Options", true},
          {"AllButtons", false},
          {"GameLogo", false},
          {"AreYouSure", true},
          {"Credits", false}}},
        {"CreditHandler",
         inOptions,
         {{"Options", false},
          {"AllButtons", false},
          {"GameLogo", false},
          {"AreYouSure", false},
          {"Credits", true}}},
        {"BackCreditPanel",
         {{"Options", false},
          {"AllButtons", false},
          {"GameLogo", false},
          {"AreYouSure", false},
          {"Credits", true}},
         inOptions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        json panels = json::array();
        // The map's keys become the panel names, so they must match the paths given to
        // OptionCanvasMenu below. The map hands them out in alphabetical order, not in the order
        // written in the table.
        for (const auto& [name, active] : c.before) {
            panels.push_back(Panel(name, {.active = active}));
        }
        // The button hangs directly on the canvas, outside the switched panels, so it can be
        // clicked in each case, even where Options starts hidden.
        panels.push_back(ButtonAt("Button", 0, 0, {Call("/MenuCanvas", "OptionCanvasMenu", c.handler)}));
        Harness game(SceneWith({CanvasRoot("MenuCanvas",
                                           {{{"type", "OptionCanvasMenu"},
                                             {"AreYouSurePanel", "/MenuCanvas/AreYouSure"},
                                             {"optionsMenuUI", "/MenuCanvas/Options"},
                                             {"_allButtons", "/MenuCanvas/AllButtons"},
                                             {"_gameLogo", "/MenuCanvas/GameLogo"},
                                             {"_creditPanel", "/MenuCanvas/Credits"}}},
                                           panels)}));
        game.Frame();
        ASSERT_TRUE(game.Find<Button>("/MenuCanvas/Button").Click());
        EXPECT_EQ(Views(game, "/MenuCanvas", {"Options", "AllButtons", "GameLogo", "AreYouSure", "Credits"}),
                  c.after);
    }
}
