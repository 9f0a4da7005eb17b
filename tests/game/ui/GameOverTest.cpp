// The game-over screen: muting while shown, the game-over tune, the revival button (whose calls
// check the coins before the revival pays them), restart and exit.
#include "platform/audio/AudioSource.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerHealth.hpp"
#include "support/HeroKit.hpp"
#include "support/TempFiles.hpp"
#include "ui/GameOverScreen.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;
using ellor::GameOverScreen;
using ellor::PlayerController;
using ellor::PlayerHealth;
using nlohmann::json;

namespace {

json Music(std::string name, std::string clip) {
    return {{"name", std::move(name)},
            {"components",
             {{{"type", "AudioSource"}, {"clip", std::move(clip)}, {"loop", true}, {"playOnEnable", true}}}}};
}

// Each round ends with the screen hidden, and a frame runs after each switch so that both states
// get an update.
void ShowAndHide(Harness& game, int times) {
    for (int i = 0; i < times; ++i) {
        game.Object("/GameOverCanvas").SetActive(true);
        game.Frame();
        game.Object("/GameOverCanvas").SetActive(false);
        game.Frame();
    }
}

} // namespace

TEST(GameOverScreen, ShowingMutesTheMusicAndPlaysTheTuneHidingUnmutesEachTime) {
    // Both components point at the same two sources, and only `gameover` names the tune. The
    // checks below therefore cover the pair together and do not tell which of the two mutes and
    // which stops.
    Harness game(SceneWith(
        {json{{"name", "Music"},
              {"children", {Music("Level", "music_crystal_cave"), Music("Boss", "music_menu")}}},
         GameOverCanvas(
             {{{"type", "GameOverScreen"}, {"lvlmusic", "/Music/Level"}, {"bossLvlMusic", "/Music/Boss"}},
              {{"type", "gameover"},
               {"mainsound", "/Music/Level"},
               {"gameov", "Tune"},
               {"BossMusic", "/Music/Boss"}}},
             {Sound("Tune", "hit")})}));
    game.Frame();
    auto& level = game.Find<AudioSource>("/Music/Level");
    auto& boss = game.Find<AudioSource>("/Music/Boss");
    auto& tune = game.Find<AudioSource>("/GameOverCanvas/Tune");
    ASSERT_TRUE(level.IsPlaying());

    // No frame runs between a switch and the checks after it, so muting, stopping and unmuting
    // must all happen inside SetActive. A change that puts them off to the next update fails here.
    game.Object("/GameOverCanvas").SetActive(true);
    EXPECT_TRUE(level.mute);
    EXPECT_TRUE(boss.mute);
    EXPECT_FALSE(level.IsPlaying()) << "the level music stops";
    EXPECT_FALSE(boss.IsPlaying());
    EXPECT_EQ(Plays(game, tune), 1);
    game.Object("/GameOverCanvas").SetActive(false);
    EXPECT_FALSE(level.mute);
    EXPECT_FALSE(boss.mute);
    EXPECT_FALSE(level.IsPlaying()) << "stopped music is not started again";

    // The screen was already shown once above, so one more round brings the counts to two: two
    // mutes, two unmutes and two plays of the tune. A total of one would mean that only the first
    // showing works.
    ShowAndHide(game, 1);
    EXPECT_EQ(Mutes(game, level, true), 2);
    EXPECT_EQ(Mutes(game, level, false), 2);
    EXPECT_EQ(Mutes(game, boss, true), 2);
    EXPECT_EQ(Plays(game, tune), 2);
    EXPECT_FALSE(level.mute) << "no lasting effect";
    EXPECT_TRUE(game.EngineLog().empty()) << ::testing::PrintToString(game.EngineLog());
}

TEST(GameOverScreen, MusicIsOptional) {
    // Neither music path is given and there is no `gameover` component. Two rounds check that the
    // missing sources leave no entry in the engine log, on the first showing or on the second.
    Harness game(SceneWith({GameOverCanvas({{{"type", "GameOverScreen"}}})}));
    game.Frame();
    ShowAndHide(game, 2);
    EXPECT_TRUE(game.EngineLog().empty()) << ::testing::PrintToString(game.EngineLog());
}

// The revival button calls the screen's handler first, then the revival: the handler must see the
// coins before they are paid, or the screen would stay over a revived hero who could pay again.
TEST(GameOverScreen, TheRevivalButtonClosesTheScreenAndRevivesWithFifteenCoinsOnly) {
    struct Case {
        int coins;
        bool revived;
    };
    // The two cases lie on either side of the price of 15. With 15 coins the score drops to 0,
    // health returns to 1 and god mode is on; with 14 the score stays 14, health stays 0 and the
    // screen stays up.
    for (const Case& c : {Case{15, true}, Case{14, false}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins");
        Harness game;
        AddHeroEffects(game);
        const json onClick = {
            {{"target", {{"path", "/GameOverCanvas"}, {"type", "GameOverScreen"}}},
             {"operation", "RessurectionHandler"}},
            {{"target", {{"path", "/Ellor"}, {"type", "PlayerHealth"}}}, {"operation", "Ressurection"}}};
        const json button = {
            {"name", "Ress"},
            {"components",
             {{{"type", "RectTransform"}}, {{"type", "Image"}}, {{"type", "Button"}, {"onClick", onClick}}}}};
        game.LoadSceneJson(
            SceneWith({GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2),
                       HeroWithHealth({}, {.coins = c.coins, .health = {{"health", 1}}}), LevelCanvas(),
                       GameOverCanvas({{{"type", "GameOverScreen"}}}, {button})}));
        GiveHeroParameters(game, "Ellor");
        game.Frame();
        // The hero starts with health 1, so this one hit takes it to 0. The test does not switch
        // the canvas on itself: the death has to do it within the 2.05 seconds that follow.
        game.Find<PlayerHealth>("Ellor").TakeDamage(1);
        game.RunFor(2.05f);
        ASSERT_TRUE(game.Object("/GameOverCanvas").ActiveSelf());

        EXPECT_TRUE(game.Find<Button>("/GameOverCanvas/Ress").Click());
        EXPECT_EQ(game.Object("/GameOverCanvas").ActiveSelf(), !c.revived);
        EXPECT_EQ(game.Find<PlayerController>("Ellor").score, c.revived ? 0 : c.coins);
        EXPECT_EQ(game.Find<PlayerHealth>("Ellor").health, c.revived ? 1 : 0);
        EXPECT_EQ(game.Find<PlayerHealth>("Ellor")._godMode, c.revived);
        EXPECT_EQ(FailedCallbacks(game), std::vector<std::string>{});
    }
}

TEST(GameOverScreen, RestartReloadsTheLevelByNameAndExitGoesToTheFirstScene) {
    TempDir assets;
    // Both scenes use the same text, so only the active name and index tell them apart. Each has
    // its own GameOverScreen, which lets the exit handler be called after the restart.
    const std::string screen =
        R"({"format":1,"objects":[{"name":"Screen","components":[{"type":"GameOverScreen"}]}]})";
    WriteText(assets / "scenes/menu.json", screen);
    WriteText(assets / "scenes/level.json", screen);
    HarnessOptions options = HarnessOptions::Bare();
    options.assets = assets.Path();
    Harness game(options);
    SceneManager& scenes = game.engine->Scenes();
    scenes.SetBuildList({{0, "Menu", "scenes/menu.json"}, {4, "Crystal Cave 1", "scenes/level.json"}});
    ASSERT_TRUE(scenes.SwitchNow(*scenes.Entry(4)));
    // This object is not in level.json. Name and index are the same before and after a restart, so
    // only its disappearance proves that the scene was loaded again.
    game.GetScene().CreateObject("Left behind");
    game.Frame();

    game.Find<GameOverScreen>("Screen").RestartHandler();
    game.Frame();
    EXPECT_EQ(scenes.ActiveName(), "Crystal Cave 1");
    EXPECT_EQ(scenes.ActiveIndex(), 4);
    EXPECT_FALSE(game.GetScene().Find("Left behind")) << "a fresh copy of the level";

    // The component is looked up again because the restart replaced the scene, and with it the one
    // found before.
    game.Find<GameOverScreen>("Screen").ExitHandler();
    game.Frame();
    EXPECT_EQ(scenes.ActiveIndex(), 0);
    EXPECT_EQ(scenes.ActiveName(), "Menu");
}
