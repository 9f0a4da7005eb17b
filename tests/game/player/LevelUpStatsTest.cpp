// The experience bar: the experience each level takes (5 × level × (level + 1)), at most one level
// gained per call, the bar's share of the way to the next level (a full bar starts again empty), and
// the level-up shown in the label. The pointer component keeps the system pointer shown.
#include "player/LevelUpStats.hpp"

#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "support/CaseName.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::LevelUpStats;
using nlohmann::json;

namespace {

// The scene holds a label reading "1", a filled bar and the component pointing at both by path.
// One frame runs before the game is handed back, so a test calls into a scene that is already
// live.
std::unique_ptr<Harness> Stats() {
    const json canvas = {
        {"name", "Canvas"},
        {"components", {{{"type", "Canvas"}}}},
        {"children",
         {{{"name", "Level"},
           {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}, {"text", "1"}}}}},
          {{"name", "Bar"},
           {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}, {"imageType", "Filled"}}}}},
          {{"name", "Stats"},
           {"components",
            {{{"type", "LevelUpStats"}, {"lvlText", "/Canvas/Level"}, {"expBarImage", "/Canvas/Bar"}}}}}}}};
    auto game = std::make_unique<Harness>(SceneWith({canvas}));
    game->Frame();
    return game;
}

struct Gain {
    const char* name;
    int level;              // before
    // Kept as separate calls and not a sum, because the split matters: 45 in one call stops at
    // level 2, while 45 and then 1 reaches level 3.
    std::vector<float> exp; // one SetExperience call each
    int levelAfter;
    float experienceAfter;
    float fill;
};

class ExperienceGains : public ::testing::TestWithParam<Gain> {};

} // namespace

// The numbers are running totals, not the cost of one level: going from level 2 to level 3 takes
// 30 - 10 = 20 more. The 0 for level 0 is the floor of level 1, which is why 5 at level 1 fills 5
// / 10.
TEST(LevelUpStats, EachLevelNeedsFiveTimesLevelTimesTheNext) {
    EXPECT_EQ(LevelUpStats::ExpNeedToLvlUp(0), 0);
    EXPECT_EQ(LevelUpStats::ExpNeedToLvlUp(1), 10);
    EXPECT_EQ(LevelUpStats::ExpNeedToLvlUp(2), 30);
    EXPECT_EQ(LevelUpStats::ExpNeedToLvlUp(3), 60);
    EXPECT_EQ(LevelUpStats::ExpNeedToLvlUp(4), 100);
}

TEST_P(ExperienceGains, FillTheBarAndGainAtMostOneLevelACall) {
    const Gain gain = GetParam();
    auto game = Stats();
    auto& stats = game->Find<LevelUpStats>("/Canvas/Stats");
    // Written straight to the field, so the label keeps the "1" from the scene even for a case
    // that starts at level 2 or 3.
    stats.level = gain.level;
    for (const float exp : gain.exp) {
        stats.SetExperience(exp);
    }
    EXPECT_EQ(stats.level, gain.levelAfter);
    EXPECT_EQ(stats.experience(), gain.experienceAfter);
    EXPECT_FLOAT_EQ(game->Find<Image>("/Canvas/Bar").FillAmount(), gain.fill);
    // The label is expected to change only through a gained level. The case of 15 at level 2 gains
    // none and so still expects "1".
    const std::string shown = gain.levelAfter == gain.level ? "1" : std::to_string(gain.levelAfter);
    EXPECT_EQ(game->Find<Text>("/Canvas/Level").GetText(), shown) << "the label shows a level gained";
}

// In the last case the first call leaves 5 at level 1. The second brings the total to 20, past 10,
// so level 2 begins and the bar shows (20 - 10) / (30 - 10) = 0.5.
INSTANTIATE_TEST_SUITE_P(
    LevelUpStats, ExperienceGains,
    ::testing::Values(Gain{"5 at level 1: half way", 1, {5}, 1, 5, 0.5f},
                      Gain{"10 at level 1: level 2, (10 - 10) / (30 - 10) = 0", 1, {10}, 2, 10, 0},
                      Gain{"45 at level 1: level 2 only, the bar full and so empty", 1, {45}, 2, 45, 0},
                      Gain{"45 then 1 more: level 3, (46 - 30) / (60 - 30)", 1, {45, 1}, 3, 46, 16.0f / 30},
                      Gain{"9.5 at level 1", 1, {9.5f}, 1, 9.5f, 0.95f},
                      Gain{"15 at level 2: (15 - 10) / (30 - 10)", 2, {15}, 2, 15, 0.25f},
                      Gain{"5 at level 3: under the level's floor, empty", 3, {5}, 3, 5, 0},
                      Gain{"two calls of 5 and 15", 1, {5, 15}, 2, 20, 0.5f}),
    NameOfCase{});

// The 5 gathered is below the 10 that level 2 normally starts from, and a direct LevelUp must not
// raise it to that floor.
TEST(LevelUpStats, LevelUpAddsALevelAndKeepsTheExperience) {
    auto game = Stats();
    auto& stats = game->Find<LevelUpStats>("/Canvas/Stats");
    stats.SetExperience(5);
    stats.LevelUp();
    EXPECT_EQ(stats.level, 2);
    EXPECT_EQ(stats.experience(), 5);
    EXPECT_EQ(game->Find<Text>("/Canvas/Level").GetText(), "2");
}

TEST(Cursor, KeepsThePointerShownEveryFrame) {
    Harness game(SceneWith({json{{"name", "Pointer"}, {"components", {{{"type", "Cursor"}}}}}}));
    game.display->SetPointerVisible(false);
    game.Frame();
    EXPECT_TRUE(game.display->PointerVisible());
    // Hidden a second time because the first check alone would also pass if the pointer were shown
    // just once at the start.
    game.display->SetPointerVisible(false);
    game.Frame();
    EXPECT_TRUE(game.display->PointerVisible()) << "shown again on the next frame";
}
