/*
 * Checks scene switching against a small build list in a temporary folder, and the game clock by
 * itself. The fixture writes the JSON files, starts a harness on that folder and switches to entry
 * 0, so its tests begin in MainMenu. A test asks for a load, steps frames, then reads the active
 * scene, the probe lines or the engine log; a requested switch shows only after a frame has run.
 * The clock tests need no engine: they put frame times in and read scaled and physics time back.
 */
#include "platform/core/SceneManager.hpp"

#include "Probe.hpp"
#include "support/Harness.hpp"
#include "support/TempFiles.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// A throw-away asset folder with a build list of three small scenes.
class SceneFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of this run's own: other runs of the suite on the machine use the same names.
        dir = temp.Path();
        std::filesystem::create_directories(dir / "scenes");
        Write("project.json", R"({"format":1})");
        Write("build.json", R"({"format":1,"scenes":[
            {"index":0,"name":"MainMenu","file":"scenes/menu.json"},
            {"index":1,"name":"Level01","file":"scenes/one.json"},
            {"index":2,"name":"Broken","file":"scenes/broken.json"}]})");
        Write("scenes/menu.json",
              R"({"format":1,"objects":[{"name":"Menu","components":[{"type":"Probe","label":"menu"}]}]})");
        Write("scenes/one.json",
              R"({"format":1,"objects":[{"name":"Hero","components":[{"type":"Probe","label":"hero"}]}]})");
        Write("scenes/broken.json",
              R"({"format":1,"objects":[{"name":"X","components":[{"type":"Nope"}]}]})");
        // The files are written first, because the harness is pointed at their folder and entry 0
        // is looked up in their build list.
        HarnessOptions options;
        options.assets = dir;
        game = std::make_unique<Harness>(options);
        game->engine->Scenes().SwitchNow(*game->engine->Scenes().Entry(0));
    }
    // Ends the engine before temp is destroyed with the fixture.
    void TearDown() override { game.reset(); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    SceneManager& Scenes() { return game->engine->Scenes(); }

    TempDir temp;
    std::filesystem::path dir;
    std::unique_ptr<Harness> game;
};

} // namespace

TEST_F(SceneFiles, LoadAtOnceSwitchesAtTheEndOfTheFrameAndTheCallerCarriesOn) {
    game->Frame();
    Scenes().LoadScene("Level01");
    EXPECT_EQ(Scenes().ActiveName(), "MainMenu") << "the caller carries on in the old scene";
    // Stopped ahead of the switching frame, so the check below can tell a carried value from a
    // fresh clock's; the switch itself must not wait for scaled time.
    game->Context().clock.SetTimeScale(0);
    game->Frame();
    EXPECT_EQ(Scenes().ActiveName(), "Level01");
    EXPECT_EQ(Scenes().ActiveIndex(), 1);
    EXPECT_EQ(game->Context().clock.TimeScale(), 0.0f) << "time scale carries across scenes";
    const auto lines = ProbeLines(game->Context());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "menu:disabled"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "hero:created"), lines.end());
}

TEST_F(SceneFiles, HeldBackgroundLoadReportsExactlyPointNineAndIsNotDone) {
    auto load = Scenes().LoadSceneAsync(1);
    load->SetAllowSceneActivation(false);
    EXPECT_LT(load->Progress(), 0.9f);
    game->Frames(10);
    // Compared with == and no tolerance, so a value that only comes close to 0.9f fails.
    EXPECT_TRUE(load->Progress() == 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(Scenes().ActiveName(), "MainMenu");
    load->SetAllowSceneActivation(true);
    game->Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scenes().ActiveName(), "Level01");
}

TEST_F(SceneFiles, ABrokenSceneIsRefusedAndTheGameReturnsToSceneZero) {
    game->Frame();
    // Leaves scene 0 first, otherwise returning to it after the failure would look the same as
    // never having left.
    Scenes().LoadScene(1);
    game->Frame();
    ASSERT_EQ(Scenes().ActiveName(), "Level01");
    Scenes().LoadScene("Broken");
    game->Frame();
    EXPECT_EQ(Scenes().ActiveName(), "MainMenu");
    EXPECT_TRUE(game->EngineLogMentions("scenes/broken.json"));
}

TEST_F(SceneFiles, BuildListLookupsByIndexAndName) {
    EXPECT_EQ(Scenes().Entry(1)->name, "Level01");
    EXPECT_EQ(Scenes().Entry("MainMenu")->index, 0);
    EXPECT_EQ(Scenes().Entry(7), nullptr);
    Scenes().LoadScene(7);
    EXPECT_TRUE(game->EngineLogMentions("no scene with build index 7"));
}

TEST(Clock, GameTimeInsideAPhysicsTickIsThatStepsTime) {
    GameClock clock;
    clock.BeginFrame(0.05f);
    std::vector<float> stepTimes;
    // A frame of 0.05 holds two steps of 0.02, ending at 0.02 and 0.04; the 0.01 left over is too
    // short for a third. After the loop the clock reads frame time again.
    while (clock.BeginPhysicsStep()) {
        stepTimes.push_back(clock.Time());
        EXPECT_EQ(clock.DeltaTime(), 0.02f);
        clock.EndPhysicsStep();
    }
    EXPECT_EQ(stepTimes.size(), 2u);
    EXPECT_FLOAT_EQ(stepTimes[0], 0.02f);
    EXPECT_FLOAT_EQ(stepTimes[1], 0.04f);
    EXPECT_FLOAT_EQ(clock.Time(), 0.05f);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.05f);
}

TEST(Clock, OneFrameIsCappedButTheCapStaysAboveLongFrames) {
    GameClock clock;
    clock.BeginFrame(0.35f);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.35f);
    clock.BeginFrame(3.0f);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.5f);
    // The scale applies to the game's delta only: 0.1 * 0.5 = 0.05, while the unscaled delta stays
    // 0.1.
    clock.SetTimeScale(0.5f);
    clock.BeginFrame(0.1f);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.1f);
}
