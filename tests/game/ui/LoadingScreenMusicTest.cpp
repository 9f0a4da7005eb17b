// A level's loading screen, first shown: the level music stops, the loading music plays and the
// play canvas (with the pause key) is hidden.
#include "MenuKit.hpp"
#include "platform/audio/AudioSource.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

namespace {

// `playing` decides whether the source starts by itself. The loading music must not, or its play
// count would not come from the screen alone.
json Music(const std::string& name, const std::string& clip, bool playing) {
    return {{"name", name},
            {"components",
             {{{"type", "AudioSource"}, {"clip", clip}, {"loop", true}, {"playOnEnable", playing}}}}};
}

} // namespace

TEST(AllCanvasFalse, ShowingTheScreenHidesThePlayCanvasAndSwitchesTheMusic) {
    json screen = LoadingScreen("LoadingScreen");
    screen["components"].push_back({{"type", "AllCanvasFalse"},
                                    {"_allCanvas", "/AllCanvas"},
                                    {"_loadingScreenMusic", "/Music/Loading"},
                                    {"_lvlMusic", "/Music/Level"}});
    // PauseMenu sits on the canvas that gets hidden, not on the pause panel, so hiding that canvas
    // is what takes the pause key away.
    json canvas = CanvasRoot("AllCanvas", {{{"type", "PauseMenu"}, {"pauseMenuUI", "/AllCanvas/PausePanel"}}},
                             {Panel("PausePanel", {.active = false})});
    Harness game(SceneWith(
        {json{{"name", "Music"},
              {"children",
               {Music("Level", "music_crystal_cave", true), Music("Loading", "music_menu", false)}}},
         canvas, screen}));
    game.Frames(3);
    auto& level = game.Find<AudioSource>("/Music/Level");
    auto& loading = game.Find<AudioSource>("/Music/Loading");
    ASSERT_TRUE(level.IsPlaying());
    EXPECT_FALSE(loading.IsPlaying());

    game.Object("/LoadingScreen").SetActive(true);
    game.Frame();
    EXPECT_FALSE(game.Object("/AllCanvas").ActiveSelf());
    EXPECT_FALSE(level.IsPlaying());
    EXPECT_TRUE(loading.IsPlaying());
    EXPECT_EQ(Plays(game, loading), 1);

    game.input.Tap(Key::Escape);
    game.Frame();
    // The panel's own flag matters here: its parent is hidden by now, so a check of the whole
    // hierarchy would give false even if the pause had opened the panel. The time scale of 1 is
    // the second sign that no pause began.
    EXPECT_FALSE(game.Object("/AllCanvas/PausePanel").ActiveSelf()) << "no pause behind the loading screen";
    EXPECT_EQ(game.Context().clock.TimeScale(), 1);

    // The count is already 1 from the first showing; a switch that ran on each activation would
    // make it 2.
    game.Object("/LoadingScreen").SetActive(false);
    game.Object("/LoadingScreen").SetActive(true);
    game.Frame();
    EXPECT_EQ(Plays(game, loading), 1) << "only the first showing switches";
    EXPECT_EQ(FailedCallbacks(game), std::vector<std::string>{});
}
