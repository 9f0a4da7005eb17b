// The menus of the play canvas as level 1 has them: Esc (and the on-screen button) pauses and stops
// the clock, the pause panel's buttons resume, restart, open the options and lead to the main menu,
// the options' Back returns to the pause panel, and the game-over screen's Main Menu leads there.
#include "LevelStart.hpp"
#include "MenuPilot.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {
constexpr const char* kPause = "/AllCanvas/PauseCanvas/PausePanel";
constexpr const char* kOptions = "/AllCanvas/OptionsPanel";

// Every test gets its own harness with level 1 already past its story, so a paused clock or a
// changed label cannot leak into the next test.
class PlayCanvasMenus : public ::testing::Test {
protected:
    void SetUp() override {
        StartPastTheIntro(game, 1);
        game.Frames(5);
    }
    // Looks at the whole chain of parents, so a panel also counts as hidden when only the canvas
    // above it is switched off.
    bool Shown(const std::string& path) const { return game.Object(path).ActiveInHierarchy(); }
    float TimeScale() const { return game.Context().clock.TimeScale(); }
    // Clicks the button itself, with no pointer sent through the input, then runs a frame so the
    // result can be checked. A failed assertion leaves only this helper, and the calling test runs
    // on.
    void Click(const std::string& path) {
        ASSERT_TRUE(game.Find<Button>(path).Click()) << path;
        game.Frame();
    }
    // Returns false if the scene has not become the active one by the limit, so callers assert on
    // it.
    bool LeadsTo(const std::string& scene) {
        return game.RunUntil([&] { return game.engine->Scenes().ActiveName() == scene; }, 10);
    }

    // Must stay above menu, which is built from it: members are initialised in the order they are
    // declared.
    Harness game;
    MenuPilot menu{game};
};
} // namespace

TEST_F(PlayCanvasMenus, EscPausesAndStopsTheClockAndEscResumes) {
    menu.Press(Key::Escape);
    EXPECT_TRUE(Shown(kPause));
    EXPECT_EQ(TimeScale(), 0);
    // The focus is already on Resume when the panel opens, with no move made first.
    EXPECT_EQ(menu.Focused(), std::string(kPause) + "/Box/Resume");
    EXPECT_EQ(game.Find<Text>(std::string(kPause) + "/Box/Title").GetText(), "Pause");
    menu.Press(Key::Escape);
    EXPECT_FALSE(Shown(kPause));
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(PlayCanvasMenus, TheOnScreenButtonPausesAndResumeGoesOn) {
    Click("/AllCanvas/MobileCanvas/PauseButton");
    EXPECT_TRUE(Shown(kPause));
    EXPECT_EQ(TimeScale(), 0);
    Click(std::string(kPause) + "/Box/Resume");
    EXPECT_FALSE(Shown(kPause));
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(PlayCanvasMenus, TheGearOpensTheOptionsWhoseBackReturnsToThePausePanel) {
    menu.Press(Key::Escape);
    ASSERT_TRUE(menu.Choose(std::string(kPause) + "/Box/Options")) << menu.Failure();
    EXPECT_TRUE(Shown(kOptions));
    // The pause canvas goes off while the options are up, yet the clock must stay at 0: leaving
    // the panel this way is not a resume.
    EXPECT_FALSE(Shown("/AllCanvas/PauseCanvas"));
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(menu.Focused(), std::string(kOptions) + "/Box/Rows/MasterRow/Slider");
    menu.Press(Key::Escape); // Cancel is the options' Back
    EXPECT_FALSE(Shown(kOptions));
    EXPECT_TRUE(Shown(kPause));
    EXPECT_EQ(TimeScale(), 0);
}

TEST_F(PlayCanvasMenus, RestartStartsTheLevelAgainWithTheClockRunning) {
    // The scene's name is Level01 before and after a restart, so it proves nothing alone. The
    // marked label does: only a freshly loaded level has lost the mark.
    game.Find<Text>("/AllCanvas/MobileCanvas/CoinBox/Label").SetText("marked");
    menu.Press(Key::Escape);
    ASSERT_TRUE(menu.Choose(std::string(kPause) + "/Box/Restart")) << menu.Failure();
    game.Frames(2);
    EXPECT_EQ(game.engine->Scenes().ActiveName(), "Level01");
    EXPECT_NE(game.Find<Text>("/AllCanvas/MobileCanvas/CoinBox/Label").GetText(), "marked");
    // The clock belongs to the context and outlives the scene, so the pause's 0 would carry over
    // into the new level if nothing set it back.
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(PlayCanvasMenus, ThePausePanelAndTheGameOverScreenLeadToTheMainMenu) {
    menu.Press(Key::Escape);
    ASSERT_TRUE(menu.Choose(std::string(kPause) + "/Box/MainMenu")) << menu.Failure();
    ASSERT_TRUE(LeadsTo("MainMenu"));
    game.Frame();
    EXPECT_EQ(TimeScale(), 1) << "the menu starts the clock the pause stopped";

    StartPastTheIntro(game, 1);
    // The screen is switched on directly, without the hero dying, so this covers its button and
    // not what brings it up.
    game.Object("/AllCanvas/GameOverCanvas").SetActive(true);
    game.Frame();
    ASSERT_TRUE(menu.Choose("/AllCanvas/GameOverCanvas/Panel/MainMenu")) << menu.Failure();
    ASSERT_TRUE(LeadsTo("MainMenu"));
}
