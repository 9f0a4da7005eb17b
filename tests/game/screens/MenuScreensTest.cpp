// Every screen of the main menu drawn in English and in Russian, and in English on a 21:9 phone and a
// 4:3 tablet too: each label's text fits its box and stays on the screen, every button stays on it,
// and the engine logs nothing (no missing art, no unset label). With ELLOR_SCREENSHOTS=DIR each
// screen is kept as DIR/menu_<screen>_<language>[_<shape>].png.
#include "ScreenKit.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Activation.hpp"
#include "platform/ui/Button.hpp"
#include "progress/LocationCanvas.hpp"
#include "progress/ShopCanvas.hpp"
#include "support/CaseName.hpp"
#include "ui/MainMenu.hpp"
#include "ui/OptionCanvasMenu.hpp"

#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

struct Screen {
    const char* name;
    std::function<void(Harness&)> open; // from the button group
};

const Screen kScreens[] = {
    {"main", [](Harness&) {}},
    {"locations", [](Harness& game) { game.Find<ellor::MainMenu>("/MenuCanvas").StartHandler(); }},
    {"levels",
     [](Harness& game) {
         game.Find<ellor::MainMenu>("/MenuCanvas").StartHandler();
         game.Find<ellor::LocationCanvas>("/MenuCanvas/LocationSelectionPanel").CrystalCaveHandler();
     }},
    {"labyrinth_levels",
     [](Harness& game) {
         game.Find<ellor::MainMenu>("/MenuCanvas").StartHandler();
         game.Find<ellor::LocationCanvas>("/MenuCanvas/LocationSelectionPanel").LabyrinthHandler();
     }},
    {"shop", [](Harness& game) { game.Find<ellor::MainMenu>("/MenuCanvas").ShopHandler(); }},
    {"options", [](Harness& game) { game.Find<ellor::MainMenu>("/MenuCanvas").OptionsHandler(); }},
    {"language",
     [](Harness& game) {
         game.Find<ellor::MainMenu>("/MenuCanvas").OptionsHandler();
         game.Find<Activation>("/MenuCanvas/OptionsPanel/LanguagePanel").Show();
     }},
    {"controls",
     [](Harness& game) {
         game.Find<ellor::MainMenu>("/MenuCanvas").OptionsHandler();
         game.Find<Activation>("/MenuCanvas/OptionsPanel/ControlsPanel").Show();
     }},
    {"display",
     [](Harness& game) {
         game.Find<ellor::MainMenu>("/MenuCanvas").OptionsHandler();
         game.Find<Activation>("/MenuCanvas/OptionsPanel/DisplayPanel").Show();
     }},
    {"reset",
     [](Harness& game) {
         game.Find<ellor::MainMenu>("/MenuCanvas").OptionsHandler();
         game.Find<ellor::OptionCanvasMenu>("/MenuCanvas/OptionsPanel").ResetGameHandler();
     }},
    {"credits",
     [](Harness& game) {
         game.Find<ellor::MainMenu>("/MenuCanvas").OptionsHandler();
         game.Find<ellor::OptionCanvasMenu>("/MenuCanvas/OptionsPanel").CreditHandler();
     }},
    {"loading",
     [](Harness& game) {
         game.Find<ellor::MainMenu>("/MenuCanvas").StartHandler();
         game.Find<ellor::LocationCanvas>("/MenuCanvas/LocationSelectionPanel").CrystalCaveHandler();
         game.Object("/MenuCanvas/LocationSelectionPanel/CrystalLevels/Levels/LevelButton1")
             .GetComponent<Button>()
             ->Click();
     }},
};

using Case = ScreenCase<Screen>;

class MenuScreen : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(MenuScreen, TextsFitAndNothingIsLogged) {
    const Case& c = GetParam();
    DrawnGame drawn(c.language, *c.shape);
    Harness& game = drawn.game();
    game.LoadSceneFile("scenes/mainmenu.json");
    drawn.Draw();
    c.screen->open(game);
    drawn.Draw(40); // past the buttons' fades and a loading bar's first stretch
    for (const std::string& problem : drawn.LayoutProblems()) {
        ADD_FAILURE() << problem;
    }
    for (const std::string& line : game.EngineLog()) {
        ADD_FAILURE() << "engine log: " << line;
    }
    drawn.KeepIfAsked("menu_" + ScreenCaseName(c));
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuScreen, ::testing::ValuesIn(ScreenCases(kScreens)),
                         [](const auto& info) { return CaseName(ScreenCaseName(info.param)); });
