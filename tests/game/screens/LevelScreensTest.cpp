// The play canvas's screens in level 1, drawn in English and in Russian: the HUD with its pause
// button, the pause panel, the in-level options reached by the pause panel's gear, and the
// game-over screen. Each label fits its box, and the engine logs nothing. With
// ELLOR_SCREENSHOTS=DIR each is kept as DIR/level_<screen>_<language>.png.
#include "ScreenKit.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "support/CaseName.hpp"
#include "ui/PauseMenu.hpp"

#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

struct Screen {
    const char* name;
    std::function<void(Harness&)> open;
};

void Click(Harness& game, const std::string& path) {
    ASSERT_TRUE(game.Find<Button>(path).Click()) << path;
}

const Screen kScreens[] = {
    {"play", [](Harness&) {}},
    {"pause", [](Harness& game) { Click(game, "/AllCanvas/MobileCanvas/PauseButton"); }},
    {"options",
     [](Harness& game) {
         Click(game, "/AllCanvas/MobileCanvas/PauseButton");
         game.Frame();
         Click(game, "/AllCanvas/PauseCanvas/PausePanel/Box/Options");
     }},
    {"game_over", [](Harness& game) { game.Object("/AllCanvas/GameOverCanvas").SetActive(true); }},
};

struct Case {
    int language;
    const Screen* screen;
};

std::vector<Case> AllCases() {
    std::vector<Case> out;
    for (int language : {0, 1}) {
        for (const Screen& screen : kScreens) {
            out.push_back({language, &screen});
        }
    }
    return out;
}

std::string NameOf(const Case& c) {
    return std::string(c.screen->name) + (c.language == 0 ? "_en" : "_ru");
}

class LevelScreen : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(LevelScreen, TextsFitAndNothingIsLogged) {
    const Case& c = GetParam();
    DrawnGame drawn(c.language);
    Harness& game = drawn.game();
    game.LoadSceneFile("scenes/level01.json");
    drawn.Draw(30);
    c.screen->open(game);
    drawn.Draw(20);
    for (const std::string& problem : drawn.TextProblems()) {
        ADD_FAILURE() << problem;
    }
    for (const std::string& line : game.EngineLog()) {
        ADD_FAILURE() << "engine log: " << line;
    }
    drawn.KeepIfAsked("level_" + NameOf(c));
}

INSTANTIATE_TEST_SUITE_P(Level01, LevelScreen, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return CaseName(NameOf(info.param)); });
