// The levels' screens, drawn in English and in Russian: the story that opens level 1, the HUD with
// its pause button and the first hint typed out, Dreamwin's speech, the skill hints of levels 1 and
// 2, the hints of levels 1, 2 and 3 in their touch wording with the touch buttons shown, level 3's key
// hint, level 3's dwelling's door with its Enter button and the room inside with its Exit button, the
// pause panel, the in-level options reached by the pause panel's gear, and the game-over screen. Each
// label fits its box, and the engine logs nothing. With ELLOR_SCREENSHOTS=DIR each is kept as
// DIR/level_<screen>_<language>.png.
#include "ScreenKit.hpp"
#include "game/support/IntroSkip.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/ui/Button.hpp"
#include "story/TextWriter.hpp"
#include "support/CaseName.hpp"
#include "ui/PauseMenu.hpp"
#include "ui/TouchControlsOption.hpp"

#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

struct Screen {
    const char* name;
    std::function<void(Harness&)> open;
    bool pastIntro = true; // skipped first, as a player who has read it does
    const char* scene = "scenes/level01.json";
    bool touch = false; // the touch controls on, so hints take their touch wording
};

void Click(Harness& game, const std::string& path) {
    ASSERT_TRUE(game.Find<Button>(path).Click()) << path;
}

// Runs `run` drawing nothing on the way (the frames that matter are drawn after it).
template <typename Run> auto Undrawn(Harness& game, Run run) {
    RenderModule& render = *game.engine->Module<RenderModule>();
    render.DrawOnlyWhen([] { return false; });
    const auto result = run();
    render.DrawOnlyWhen({});
    return result;
}

// Runs until the dialogue box at `box` has typed its whole text.
void TypedOut(Harness& game, const std::string& box) {
    auto& writer = game.Find<ellor::TextWriter>(box);
    const bool typed = Undrawn(game, [&] {
        return game.RunUntil([&] { return writer.Writing(); }, 300) &&
               game.RunUntil([&] { return !writer.Writing(); }, 60 * 20);
    });
    ASSERT_TRUE(typed) << box << " does not type its text to the end";
}

// Level 3's hero at the grotto dwelling's door, its Enter button shown.
void AtTheDwellingsDoor(Harness& game) {
    game.Object("/Ellor").transform.SetPosition(Vec3(134.5f, 6.1f, 0));
    const auto& button = game.Find<Button>("/AllCanvas/HouseButtons/EnterButton");
    ASSERT_TRUE(
        Undrawn(game, [&] { return game.RunUntil([&] { return button.IsActiveAndEnabled(); }, 120); }));
    Undrawn(game, [&] { return game.RunUntil([] { return false; }, 20); }); // its clip has shown it
}

const Screen kScreens[] = {
    // Long enough for the story to have faded in.
    {"intro", [](Harness& game) { Undrawn(game, [&] { return game.RunUntil([] { return false; }, 180); }); },
     false},
    {"play", [](Harness& game) { TypedOut(game, "/HintRun/Box"); }},
    {"dreamwin",
     [](Harness& game) {
         game.Object("/Ellor").transform.SetPosition(Vec3(11, 6.1f, 0));
         TypedOut(game, "/Dreamwin/Speech");
     }},
    {"hint_skill",
     [](Harness& game) {
         game.Object("/Ellor").transform.SetPosition(Vec3(147, 15.1f, 0));
         TypedOut(game, "/HintSkill/Box");
     }},
    {"touch_hint_run", [](Harness& game) { TypedOut(game, "/HintRun/Box"); }, true, "scenes/level01.json",
     true},
    {"touch_hint_drop",
     [](Harness& game) {
         game.Object("/Ellor").transform.SetPosition(Vec3(73, 13.1f, 0));
         TypedOut(game, "/HintDrop/Box");
     },
     true, "scenes/level01.json", true},
    {"touch_hint_skill",
     [](Harness& game) {
         game.Object("/Ellor").transform.SetPosition(Vec3(147, 15.1f, 0));
         TypedOut(game, "/HintSkill/Box");
     },
     true, "scenes/level01.json", true},
    {"level2_hint_skill_j",
     [](Harness& game) {
         game.Object("/Ellor").transform.SetPosition(Vec3(182.5f, 21.1f, 0));
         TypedOut(game, "/HintSkillJ/Box");
     },
     true, "scenes/level02.json"},
    {"level3_hint_key",
     [](Harness& game) {
         game.Object("/Ellor").transform.SetPosition(Vec3(100, 6.1f, 0));
         TypedOut(game, "/HintKey/Box");
     },
     true, "scenes/level03.json"},
    {"touch_level2_hint_skill_j",
     [](Harness& game) {
         game.Object("/Ellor").transform.SetPosition(Vec3(182.5f, 21.1f, 0));
         TypedOut(game, "/HintSkillJ/Box");
     },
     true, "scenes/level02.json", true},
    {"touch_level3_hint_key",
     [](Harness& game) {
         game.Object("/Ellor").transform.SetPosition(Vec3(100, 6.1f, 0));
         TypedOut(game, "/HintKey/Box");
     },
     true, "scenes/level03.json", true},
    {"level3_house_door", [](Harness& game) { AtTheDwellingsDoor(game); }, true, "scenes/level03.json"},
    {"level3_house_room",
     [](Harness& game) {
         AtTheDwellingsDoor(game);
         Click(game, "/AllCanvas/HouseButtons/EnterButton");
         Undrawn(game, [&] { return game.RunUntil([] { return false; }, 60 * 3 + 30); });
     },
     true, "scenes/level03.json"},
    {"pause", [](Harness& game) { Click(game, "/AllCanvas/MobileCanvas/PauseButton"); }},
    {"options",
     [](Harness& game) {
         Click(game, "/AllCanvas/MobileCanvas/PauseButton");
         game.Frame();
         Click(game, "/AllCanvas/PauseCanvas/PausePanel/Box/Options");
     }},
    {"game_over", [](Harness& game) { game.Object("/AllCanvas/GameOverCanvas").SetActive(true); }},
};

using Case = ScreenCase<Screen>;

class LevelScreen : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(LevelScreen, TextsFitAndNothingIsLogged) {
    const Case& c = GetParam();
    DrawnGame drawn(c.language, *c.shape);
    Harness& game = drawn.game();
    ellor::TouchControlsOption::Store(game.Context(), c.screen->touch);
    game.LoadSceneFile(c.screen->scene);
    drawn.Draw(30);
    if (c.screen->pastIntro) {
        ASSERT_TRUE(Undrawn(game, [&] { return ellor::testing::SkipIntro(game); }));
    }
    c.screen->open(game);
    drawn.Draw(20);
    for (const std::string& problem : drawn.LayoutProblems()) {
        ADD_FAILURE() << problem;
    }
    for (const std::string& line : game.EngineLog()) {
        ADD_FAILURE() << "engine log: " << line;
    }
    drawn.KeepIfAsked("level_" + ScreenCaseName(c));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelScreen, ::testing::ValuesIn(ScreenCases(kScreens)),
                         [](const auto& info) { return CaseName(ScreenCaseName(info.param)); });
