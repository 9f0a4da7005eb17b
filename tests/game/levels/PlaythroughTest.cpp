// Whole-game plays: a level started as `--scene N` starts it, played through with the keyboard (or,
// on a touch screen, with fingers on the touch buttons only) to its finish (level 1's story skipped,
// or read to its end), the loading screen tapped once its prompt shows, and the next scene running
// with the progress stored exactly as the game writes it. Level 1 leads into level 2 and level 2 into
// level 3 (also through the vault its emerald opens), level 3 played through its key door, and level 3 into
// level 4, whose boss falls to the hero's shots and whose way out wraps to the menu. On the way the hero
// shoots down every enemy of the level, and none of them starts its attack out of the player's view. Each
// play can be kept as a replay (see SaveRecordingIfAsked).
#include "EngagementWatch.hpp"
#include "LevelPilot.hpp"
#include "LevelRoutes.hpp"
#include "LevelStart.hpp"
#include "game/support/IntroSkip.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/AppActivity.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/storage/PrefStore.hpp"
#include "platform/ui/Text.hpp"
#include "player/ActiveMover.hpp"
#include "player/KeyHold.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace platform;
using namespace platform::testing;

namespace {
// Levels 1 and 2 open, the other fourteen of the sixteen closed; then levels 1 to 3.
constexpr const char* kTwoLevelsOpen =
    "[true,true,false,false,false,false,false,false,false,false,false,false,false,false,false,false]";
constexpr const char* kThreeLevelsOpen =
    "[true,true,true,false,false,false,false,false,false,false,false,false,false,false,false,false]";
constexpr const char* kFourLevelsOpen =
    "[true,true,true,true,false,false,false,false,false,false,false,false,false,false,false,false]";

// Waits for the loading screen's prompt, taps the screen and waits for the next scene.
void TapThroughLoadingScreen(Harness& game, LevelPilot& pilot, const std::string& next) {
    const SceneObject& press = game.Object("/LoadingScreen/Press");
    ASSERT_TRUE(pilot.Until(
        "show the prompt", [&] { return press.ActiveInHierarchy(); }, 5))
        << pilot.Failure();
    game.input.PointerDown(0, {960, 540});
    game.input.PointerUp(0, {960, 540});
    ASSERT_TRUE(game.RunUntil([&] { return game.engine->Scenes().ActiveName() == next; }, 30))
        << "still in " << game.engine->Scenes().ActiveName();
}

void ExpectQuiet(const Harness& game) {
    for (const auto& line : game.EngineLog()) {
        if (line.find("--scene") == std::string::npos) {
            ADD_FAILURE() << "engine log: " << line;
        }
    }
}

// Every enemy of the level is gone: shot down on the way.
int EnemiesLeft(const Harness& game) {
    const Ref<SceneObject> actors = game.GetScene().FindPath("/Actors");
    int left = 0;
    for (std::size_t i = 0; i < actors->ChildCount(); ++i) {
        left += actors->Child(i).IsDestroyed() ? 0 : 1;
    }
    return left;
}

struct Play {
    int level;
    std::function<bool(Harness&, LevelPilot&)> route;
    const char* storedBefore; // "Levels" as the player left it, or nullptr for a first run
    const char* storedAfter;  // "Levels" once the level is finished
    int next;                 // the scene that follows
    const char* nextPlace;    // what its loading screen names it
    int storedNumber;         // "CurrentLevelNumber" afterwards
    LevelPilot::Controls controls = LevelPilot::Controls::Keys;
    bool readTheStory = false; // let level 1's story run to its end instead of skipping it
    int framesPerSecond = 60;  // the display's rate
};

void PlayThrough(const Play& play) {
    HarnessOptions options;
    options.frameDelta = 1.0f / static_cast<float>(play.framesPerSecond);
    Harness game(options);
    if (play.storedBefore) {
        game.prefs->SetString("Levels", play.storedBefore);
    }
    const bool fingers = play.controls == LevelPilot::Controls::Fingers;
    game.Context().Static<AppActivity>().touchScreen = fingers;
    game.StartRecording();
    DrawNothing(game);
    StartAsCommandLine(game, play.level);
    if (play.readTheStory) {
        ASSERT_TRUE(ellor::testing::WatchIntro(game)) << "the story never ends by itself";
    } else {
        ASSERT_TRUE(ellor::testing::SkipIntro(game));
    }
    LevelPilot pilot(game, play.controls);
    EngagementWatch watch(game);
    pilot.EachFrame([&] { watch.Check(); });
    ASSERT_TRUE(play.route(game, pilot)) << pilot.Failure();
    EXPECT_EQ(EnemiesLeft(game), 0);
    EXPECT_GT(watch.Engagements(), 0);
    EXPECT_TRUE(watch.Faults().empty()) << ::testing::PrintToString(watch.Faults());
    EXPECT_EQ(game.Find<ellor::ActiveMover>("Ellor").TouchDrives(), fingers)
        << "the touch mover drove throughout";
    EXPECT_EQ(game.Find<Text>("/LoadingScreen/LocationName").text, play.nextPlace);
    TapThroughLoadingScreen(game, pilot, SceneAt(game, play.next).name);
    game.Frames(5);
    EXPECT_EQ(game.prefs->GetString("Levels", ""), play.storedAfter);
    EXPECT_EQ(game.prefs->GetInt("CurrentLevelNumber", -1), play.storedNumber);
    ExpectQuiet(game);
    SaveRecordingIfAsked(
        game, SceneAt(game, play.level).name + (fingers ? "_fingers" : "") +
                  (play.framesPerSecond == 60 ? "" : "_" + std::to_string(play.framesPerSecond) + "hz"));
}

// Level 1 with its first beetle cleared by the basic shot (the only attack the hero has there) and
// the loot it drops taken: the roll is made certain, 0 passing the 60 % gate and 80 falling in the
// silver coin's row (71 … 90 of 0 … 99).
bool PlayLevel01TakingTheFirstBeetlesLoot(Harness& game, LevelPilot& p) {
    if (!PlayLevel01ToTheFirstBeetle(p)) {
        return false;
    }
    game.Context().random.QueueInt(0);
    game.Context().random.QueueInt(80);
    const int coins = p.Coins();
    if (!PlayLevel01FirstBeetle(p)) {
        return false;
    }
    EXPECT_FALSE(p.Exists(kLevel01FirstBeetle));
    EXPECT_EQ(p.Coins(), coins + 2) << "the silver coin the first beetle dropped";
    return PlayLevel01ToThePit(p) && PlayLevel01FromThePit(p);
}

// Level 3 with its key: shown in the left slot once taken, and spent at the door it opens.
bool PlayLevel03WithItsKey(Harness& game, LevelPilot& p) {
    if (!PlayLevel03ToTheKey(p)) {
        return false;
    }
    const auto& keys = game.Find<ellor::KeyHold>("/Ellor");
    EXPECT_EQ(keys.key, 1);
    EXPECT_FALSE(p.Exists("/Pickups/Key"));
    EXPECT_TRUE(game.Object("/AllCanvas/MobileCanvas/KeySlots/KeyLeft").ActiveSelf());
    EXPECT_FALSE(game.Find<Animator>("/Props/KeyDoor").GetBool("open"));
    if (!PlayLevel03FromTheKey(p)) {
        return false;
    }
    EXPECT_TRUE(game.Find<Animator>("/Props/KeyDoor").GetBool("open"));
    EXPECT_EQ(keys.key, 0) << "spent at the door";
    EXPECT_FALSE(game.Object("/AllCanvas/MobileCanvas/KeySlots/KeyLeft").ActiveSelf());
    return true;
}

// Level 2 through its vault: the emerald taken on the gallery's pillar shows in the left slot and is
// spent at the vault's door, which opens; the bridge to it falls once the hero is through.
bool PlayLevel02ThroughItsVault(Harness& game, LevelPilot& p) {
    if (!PlayLevel02ToThePerch(p)) {
        return false;
    }
    const auto& keys = game.Find<ellor::KeyHold>("/Ellor");
    EXPECT_EQ(keys.emerald, 1);
    EXPECT_FALSE(p.Exists("/Pickups/Emerald"));
    EXPECT_TRUE(game.Object("/AllCanvas/MobileCanvas/KeySlots/EmeraldLeft").ActiveSelf());
    const int coins = p.Coins();
    if (!PlayLevel02ThroughTheVault(p)) {
        return false;
    }
    EXPECT_TRUE(game.Find<Animator>("/Props/VaultDoor").GetBool("open"));
    EXPECT_EQ(keys.emerald, 0) << "spent at the door";
    EXPECT_FALSE(game.Object("/AllCanvas/MobileCanvas/KeySlots/EmeraldLeft").ActiveSelf());
    EXPECT_FALSE(p.Exists("/Props/VaultBridge")) << "fallen and gone";
    EXPECT_GE(p.Coins(), coins + 3 * 3) << "the vault's gold (3 each)";
    return true;
}
} // namespace

// A first run: level 1 opens level 2 and leads into it.
TEST(Playthrough, Level01FromStartToFinishLeadsIntoLevel02) {
    PlayThrough({.level = 1,
                 .route = PlayLevel01TakingTheFirstBeetlesLoot,
                 .storedBefore = nullptr,
                 .storedAfter = kTwoLevelsOpen,
                 .next = 2,
                 .nextPlace = "Crystal Cave",
                 .storedNumber = 2});
}

// Level 1 on faster displays: the fixed physics step makes it the same game, so the same route
// reaches the same finish.
class PlaythroughAtRate : public ::testing::TestWithParam<int> {};

TEST_P(PlaythroughAtRate, Level01FromStartToFinishLeadsIntoLevel02) {
    PlayThrough({.level = 1,
                 .route = PlayLevel01TakingTheFirstBeetlesLoot,
                 .storedBefore = nullptr,
                 .storedAfter = kTwoLevelsOpen,
                 .next = 2,
                 .nextPlace = "Crystal Cave",
                 .storedNumber = 2,
                 .framesPerSecond = GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Displays, PlaythroughAtRate, ::testing::Values(75, 120, 144),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "At" + std::to_string(info.param) + "Hz";
                         });

// A first run whose player reads the whole story: it ends by itself and the level plays the same.
TEST(Playthrough, Level01WithTheWholeStoryReadLeadsIntoLevel02) {
    PlayThrough({.level = 1,
                 .route = [](Harness&, LevelPilot& p) { return PlayLevel01(p); },
                 .storedBefore = nullptr,
                 .storedAfter = kTwoLevelsOpen,
                 .next = 2,
                 .nextPlace = "Crystal Cave",
                 .storedNumber = 2,
                 .readTheStory = true});
}

// Played on from level 1: level 2 opens level 3 and leads into it.
TEST(Playthrough, Level02FromStartToFinishLeadsIntoLevel03) {
    PlayThrough({.level = 2,
                 .route = [](Harness&, LevelPilot& p) { return PlayLevel02(p); },
                 .storedBefore = kTwoLevelsOpen,
                 .storedAfter = kThreeLevelsOpen,
                 .next = 3,
                 .nextPlace = "Crystal Cave",
                 .storedNumber = 3});
}

// The same through the vault the emerald opens.
TEST(Playthrough, Level02ThroughItsEmeraldVaultLeadsIntoLevel03) {
    PlayThrough({.level = 2,
                 .route = PlayLevel02ThroughItsVault,
                 .storedBefore = kTwoLevelsOpen,
                 .storedAfter = kThreeLevelsOpen,
                 .next = 3,
                 .nextPlace = "Crystal Cave",
                 .storedNumber = 3});
}

// Played on from level 2 through the key door: level 3 opens level 4 and leads into it.
TEST(Playthrough, Level03FromStartToFinishThroughTheKeyDoorLeadsIntoLevel04) {
    PlayThrough({.level = 3,
                 .route = PlayLevel03WithItsKey,
                 .storedBefore = kThreeLevelsOpen,
                 .storedAfter = kFourLevelsOpen,
                 .next = 4,
                 .nextPlace = "Crystal Cave",
                 .storedNumber = 4});
}

// The last level built: Kelaniel beaten, the way out through her doorway wraps to scene 0, the menu,
// with levels 1 to 4 open.
TEST(Playthrough, Level04ThroughKelanielsFallWrapsToSceneZero) {
    PlayThrough({.level = 4,
                 .route = [](Harness&, LevelPilot& p) { return PlayLevel04(p); },
                 .storedBefore = kFourLevelsOpen,
                 .storedAfter = kFourLevelsOpen,
                 .next = 0,
                 .nextPlace = "Main Menu",
                 .storedNumber = 0});
}

// A player with a touch screen only: level 1 by finger, the loading screen tapped, into level 2.
TEST(Playthrough, Level01ByFingerFromStartToFinishLeadsIntoLevel02) {
    PlayThrough({.level = 1,
                 .route = [](Harness&, LevelPilot& p) { return PlayLevel01(p); },
                 .storedBefore = nullptr,
                 .storedAfter = kTwoLevelsOpen,
                 .next = 2,
                 .nextPlace = "Crystal Cave",
                 .storedNumber = 2,
                 .controls = LevelPilot::Controls::Fingers});
}

// The same player on through level 2: the shaft's jumps, the flooded hall and the slumberback by finger.
TEST(Playthrough, Level02ByFingerFromStartToFinishLeadsIntoLevel03) {
    PlayThrough({.level = 2,
                 .route = [](Harness&, LevelPilot& p) { return PlayLevel02(p); },
                 .storedBefore = kTwoLevelsOpen,
                 .storedAfter = kThreeLevelsOpen,
                 .next = 3,
                 .nextPlace = "Crystal Cave",
                 .storedNumber = 3,
                 .controls = LevelPilot::Controls::Fingers});
}
