// Every menu of the game can be worked with the arrows alone: in each focus panel of the main menu
// and of the play canvas, every widget a player can press is reached from the panel's first one by
// arrow presses (found by trying every arrow from every widget reached). A widget only a mouse could
// get to fails here.
#include "LevelStart.hpp"
#include "MenuPilot.hpp"
#include "game/support/IntroSkip.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Activation.hpp"
#include "platform/ui/MenuFocus.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiNavigation.hpp"
#include "platform/ui/UiSystem.hpp"
#include "progress/LocationCanvas.hpp"
#include "support/CaseName.hpp"
#include "ui/MainMenu.hpp"
#include "ui/OptionCanvasMenu.hpp"
#include "ui/PauseMenu.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace platform;
using namespace platform::testing;

namespace {

// One test case: the scene to load, how to bring the panel up in it, and the panel that must then
// hold the focus.
struct Panel {
    const char* name;
    int scene;        // build index
    const char* path; // the focus panel
    // Called once the scene runs and its intro is skipped; the test runs the frames that let the
    // panel take the focus.
    std::function<void(Harness&)> open;
};

ellor::MainMenu& Menu(Harness& game) {
    return game.Find<ellor::MainMenu>("/MenuCanvas");
}
void Options(Harness& game) {
    Menu(game).OptionsHandler();
}
// Shows a panel directly through its Activation, without pressing the button that leads to it.
void Show(Harness& game, const char* path) {
    game.Find<Activation>(path).Show();
}

// Paths are absolute in the scene given by the index: 0 for the main menu's panels, 1 for those of
// the play canvas.
const Panel kPanels[] = {
    {"menu_buttons", 0, "/MenuCanvas/AllButtons", [](Harness&) {}},
    {"menu_options", 0, "/MenuCanvas/OptionsPanel", Options},
    {"menu_language", 0, "/MenuCanvas/OptionsPanel/LanguagePanel",
     [](Harness& game) {
         // The options panel is the parent of the language panel, so it is opened first; a child
         // of a hidden parent would not show.
         Options(game);
         Show(game, "/MenuCanvas/OptionsPanel/LanguagePanel");
     }},
    {"menu_controls", 0, "/MenuCanvas/OptionsPanel/ControlsPanel",
     [](Harness& game) {
         Options(game);
         Show(game, "/MenuCanvas/OptionsPanel/ControlsPanel");
     }},
    {"menu_display", 0, "/MenuCanvas/OptionsPanel/DisplayPanel",
     [](Harness& game) {
         Options(game);
         Show(game, "/MenuCanvas/OptionsPanel/DisplayPanel");
     }},
    {"menu_reset", 0, "/MenuCanvas/OptionsPanel/AreYouSurePanel",
     [](Harness& game) {
         Options(game);
         game.Find<ellor::OptionCanvasMenu>("/MenuCanvas/OptionsPanel").ResetGameHandler();
     }},
    {"menu_credits", 0, "/MenuCanvas/CreditPanel",
     [](Harness& game) {
         Options(game);
         game.Find<ellor::OptionCanvasMenu>("/MenuCanvas/OptionsPanel").CreditHandler();
     }},
    {"menu_shop", 0, "/MenuCanvas/ShopPanel", [](Harness& game) { Menu(game).ShopHandler(); }},
    {"menu_locations", 0, "/MenuCanvas/LocationSelectionPanel",
     [](Harness& game) { Menu(game).StartHandler(); }},
    {"menu_crystal_levels", 0, "/MenuCanvas/LocationSelectionPanel/CrystalLevels",
     [](Harness& game) {
         Menu(game).StartHandler();
         game.Find<ellor::LocationCanvas>("/MenuCanvas/LocationSelectionPanel").CrystalCaveHandler();
     }},
    {"level_pause", 1, "/AllCanvas/PauseCanvas/PausePanel",
     [](Harness& game) { game.Find<ellor::PauseMenu>("/AllCanvas").Pause(); }},
    {"level_options", 1, "/AllCanvas/OptionsPanel",
     [](Harness& game) {
         game.Find<ellor::PauseMenu>("/AllCanvas").Pause();
         game.Frame();
         // The result is not looked at here: if the move fails, the options panel lacks the focus
         // and the test stops at its focus check.
         MenuPilot(game).Choose("/AllCanvas/PauseCanvas/PausePanel/Box/Options");
     }},
    {"level_game_over", 1, "/AllCanvas/GameOverCanvas",
     [](Harness& game) { game.Object("/AllCanvas/GameOverCanvas").SetActive(true); }},
};

class MenuReach : public ::testing::TestWithParam<Panel> {};

std::string NameOfWidget(const Selectable* widget) {
    return widget ? widget->Object().Path() : "(none)";
}

} // namespace

// Searches the panel as a graph, with widgets as nodes and arrow presses as edges, starting from
// the widget the panel selected by itself. Real key taps and frames are used, so the navigation
// tested is the one a player gets.
TEST_P(MenuReach, EveryWidgetOfThePanelIsReachedWithTheArrows) {
    const Panel& panel = GetParam();
    Harness game;
    // Stored before the scene is switched, so the menu starts with the coins already there.
    game.prefs->SetInt("coin", 1000); // the shop's Buy button can be pressed
    ASSERT_TRUE(game.engine->Scenes().SwitchNow(SceneAt(game, panel.scene)));
    game.Frames(2);
    ASSERT_TRUE(ellor::testing::SkipIntro(game));
    panel.open(game);
    // A panel picks its first widget in the frame after it is shown, and the search needs that
    // selection as its start.
    game.Frames(2);

    UiSystem& ui = *game.GetScene().System<UiSystem>();
    MenuFocus& focus = game.Find<MenuFocus>(panel.path);
    // Compares addresses, so it must be this very panel. With the focus elsewhere, the taps below
    // would drive another panel and the search would say nothing about this one.
    ASSERT_EQ(ui.FocusedPanel(), &focus) << "the panel does not have the focus";
    // The list is taken once, before any arrow is pressed, and is what the search result is held
    // against. An empty list would let the final loop pass without checking a widget, so it fails
    // here.
    const std::vector<Selectable*> widgets = SelectableWidgets(focus, ui.Layout());
    ASSERT_FALSE(widgets.empty());

    std::set<Selectable*> reached{focus.Selected()};
    std::vector<Selectable*> todo{focus.Selected()};
    while (!todo.empty()) {
        Selectable* from = todo.back();
        todo.pop_back();
        for (Key arrow : {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow}) {
            // The previous arrow may have moved the focus, so it is put back before each try.
            // Without this, if Up led from A to B, Down would be tried from B and A's own Down
            // would go untested.
            focus.Select(from);
            game.input.Tap(arrow);
            game.Frame();
            Selectable* to = focus.Selected();
            // insert(...).second is true only for a widget not seen before, so each one is queued
            // once and the loop ends even where arrows lead in circles. Five reached widgets cost
            // 5 x 4 = 20 taps.
            if (to && reached.insert(to).second) {
                todo.push_back(to);
            }
        }
    }
    for (Selectable* widget : widgets) {
        // EXPECT rather than ASSERT, so one run names all the widgets that were missed, not just
        // the first.
        EXPECT_TRUE(reached.count(widget)) << NameOfWidget(widget) << " cannot be reached with the arrows";
    }
}

// The panel's name becomes the end of the test's name, which GoogleTest needs to be unique within
// the suite, so a new row needs a name of its own.
INSTANTIATE_TEST_SUITE_P(EveryMenu, MenuReach, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return CaseName(info.param.name); });
