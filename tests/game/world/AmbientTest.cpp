// Ambient effects: the rain drawn anew every period, the endless background row wrapping its tiles
// round the camera (and following it by its parallax share), and parts straightened when shown again.
#include "WorldKit.hpp"
#include "platform/animator/Animator.hpp"
#include "support/CaseName.hpp"
#include "world/Scrolling.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;
using namespace ellor::testing;
using nlohmann::json;

namespace {

// --- Rain -------------------------------------------------------------------------------------

std::unique_ptr<Harness> RainEvery(float seconds) {
    auto game = std::make_unique<Harness>(
        SceneWith({{{"name", "Rain"},
                    {"components", {{{"type", "Animator"}}, {{"type", "Rain"}, {"_rainTime", seconds}}}}}}));
    // The controller goes on before the caller runs the first frame, so the "rain" parameter is
    // there by the time the component first sets it.
    GiveController(*game, "Rain", ParametersOnly({{"rain", "bool"}}));
    return game;
}

// Reads the animator's parameter, which is what gets shown, rather than asking the Rain component
// for its own state.
bool Raining(Harness& game) {
    return game.Find<Animator>("Rain").GetBool("rain");
}

} // namespace

TEST(Rain, EachPeriodIsRainOrDryByItsOwnDraw) {
    auto game = RainEvery(2);
    // Draws in order: 0 rain, 0 rain again, 1 dry, 1 dry again, 0 rain.
    for (int draw : {0, 0, 1, 1, 0}) {
        game->Context().random.QueueInt(draw);
    }
    game->Frame();
    // The repeated values matter: two wet periods in a row and then two dry ones would fail if the
    // state merely flipped at each period instead of being drawn.
    const bool expected[] = {true, true, false, false, true};
    game->RunFor(1.9f);
    EXPECT_FALSE(Raining(*game)) << "dry until the first period ends";
    for (std::size_t period = 0; period < std::size(expected); ++period) {
        // After the 1.9 s above, 0.2 s more reaches about 2.1 s, just past the end of the first
        // period. Each later step adds a whole period, so the checks fall near 4.1, 6.1, 8.1 and
        // 10.1 s, clear of the boundaries themselves.
        game->RunFor(period == 0 ? 0.2f : 2.0f);
        EXPECT_EQ(Raining(*game), expected[period]) << "period " << period + 1;
    }
}

TEST(Rain, DrawsOneOfTwoStatesAtEveryPeriod) {
    auto game = RainEvery(0.5f);
    game->Frame();
    int wet = 0;
    int changes = 0;
    bool last = Raining(*game);
    // No draws are queued here, so only bounds can be checked. A fair coin gives about 100 wet
    // periods out of 200 with a standard deviation of about 7, which puts 60 and 140 more than
    // five deviations away.
    for (int period = 0; period < 200; ++period) {
        game->RunFor(0.5f);
        wet += Raining(*game) ? 1 : 0;
        changes += Raining(*game) != last ? 1 : 0;
        last = Raining(*game);
    }
    // A fair coin over 200 periods: far from never and from always, and changing about half the time.
    EXPECT_GT(wet, 60);
    EXPECT_LT(wet, 140);
    // The count of wet periods alone would accept 100 wet ones in a row followed by 100 dry ones;
    // the number of changes rules that out.
    EXPECT_GT(changes, 60);
}

// --- Scrolling --------------------------------------------------------------------------------

namespace {

// A row of three tiles of width 20 centred at 0, 20 and 40 under "Row" (at `rowY`), and the main
// camera at x = `cameraX`.
std::unique_ptr<Harness> Row(float cameraX, json scrolling, float rowY = 0) {
    // `scrolling` is taken by value, so a caller passes just the fields it tests, and the type and
    // size are added to this copy. The size equals the spacing of the tiles below; with another
    // value a wrapped tile would leave a gap or an overlap.
    scrolling["type"] = "Scrolling";
    scrolling["backgroundSize"] = 20;
    json tiles = json::array();
    for (int i = 0; i < 3; ++i) {
        tiles.push_back({{"name", "Tile" + std::to_string(i)}, {"position", {20 * i, 0}}});
    }
    auto game = std::make_unique<Harness>(SceneWith(
        {{{"name", "MainCamera"},
          {"tag", "MainCamera"},
          {"position", {cameraX, 0, -10}},
          {"components", {{{"type", "Camera"}}}}},
         {{"name", "Row"}, {"position", {0, rowY}}, {"components", {scrolling}}, {"children", tiles}}}));
    return game;
}

// Changes x alone, keeping the camera's height and depth, and runs one frame so that the row
// reacts to this position. As a frame moves at most one tile, one call stands for at most one
// wrap.
void MoveCamera(Harness& game, float x) {
    SceneObject& camera = game.Object("MainCamera");
    Vec3 at = camera.transform.Position();
    at.x = x;
    camera.transform.SetPosition(at);
    game.Frame();
}

float TileX(Harness& game, int i) {
    return game.Object("/Row/Tile" + std::to_string(i)).transform.Position().x;
}

// `cameraPath` needs at least one entry, since its first value places the camera in the scene.
// `left` and `right` are tile numbers, not positions; in each row of the table the right end is
// the tile just before the left end in the ring, as with left 2 and right 1.
struct WrapCase {
    const char* name;
    std::vector<float> cameraPath; // camera x, one frame each
    float tiles[3];                // world x of Tile0, Tile1, Tile2 after the path
    int left;
    int right;
};

class ScrollingWrap : public ::testing::TestWithParam<WrapCase> {};

} // namespace

TEST_P(ScrollingWrap, MovesTheFarTileRoundToTheNearEnd) {
    const WrapCase& c = GetParam();
    auto game = Row(c.cameraPath.front(), {{"scrolling", true}});
    game->Frame();
    // Starts at 1 because the scene was built with the first position and the frame above has
    // already dealt with it.
    for (std::size_t i = 1; i < c.cameraPath.size(); ++i) {
        MoveCamera(*game, c.cameraPath[i]);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(TileX(*game, i), c.tiles[i]) << "Tile" << i;
    }
    const auto& row = game->Find<ellor::Scrolling>("Row");
    EXPECT_EQ(row.leftIndex, c.left);
    EXPECT_EQ(row.rightIndex, c.right);
}

// Two rows traced. GoingOnRightWrapsAgain: at 35 Tile0 goes to 60; 55 is then beyond 60 - 10, so
// the left end, Tile1, goes from 20 to 80 and Tile2 becomes the left end.
// LeftThenRightPutsTheTileBack: at 5 Tile2 goes to -20 and Tile1 at 20 is the right end; 25 > 20 -
// 10 then sends Tile2 back to 40.
INSTANTIATE_TEST_SUITE_P(Table, ScrollingWrap,
                         ::testing::Values(
                             // 20 - 10 < 20 < 0 + 10 fails on both sides: nothing moves.
                             WrapCase{"CameraInTheMiddleLeavesTheRow", {20}, {0, 20, 40}, 0, 2},
                             // 5 < 0 + 10: the tile at 40 goes to -20 and becomes the left end.
                             WrapCase{"NearTheLeftEndTheRightTileComesRound", {5}, {0, 20, -20}, 2, 1},
                             // Still near the new left end (-20 + 10 = -10 > -15): Tile1 goes to -40.
                             WrapCase{"GoingOnLeftWrapsAgain", {5, -15}, {0, -40, -20}, 1, 0},
                             // Three wraps round the ring: Tile0 is the left end again.
                             WrapCase{"ThreeWrapsLeftCloseTheRing", {5, -15, -35}, {-60, -40, -20}, 0, 2},
                             // 35 > 40 - 10: the tile at 0 goes to 60 and becomes the right end.
                             WrapCase{"NearTheRightEndTheLeftTileComesRound", {20, 35}, {60, 20, 40}, 1, 0},
                             WrapCase{"GoingOnRightWrapsAgain", {20, 35, 55}, {60, 80, 40}, 2, 1},
                             // One step each way: the row is back to one tile on each side of the camera.
                             WrapCase{"LeftThenRightPutsTheTileBack", {5, 25}, {0, 20, 40}, 0, 2},
                             // A jump far right moves one tile per frame only.
                             WrapCase{"OneTilePerFrameOnAJump", {20, 200}, {60, 20, 40}, 1, 0}),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(Scrolling, AMovedTileGoesToWorldHeightZeroWhateverTheRowsHeight) {
    auto game = Row(5, {{"scrolling", true}}, 3);
    game->Frame();
    const Vec3 moved = game->Object("/Row/Tile2").transform.Position();
    EXPECT_FLOAT_EQ(moved.x, -20);
    EXPECT_FLOAT_EQ(moved.y, 0) << "placed at y = 0, not the row's 3";
    EXPECT_FLOAT_EQ(moved.z, 0);
    EXPECT_FLOAT_EQ(game->Object("/Row/Tile0").transform.Position().y, 3) << "the others stay";
}

TEST(Scrolling, TheRowFollowsItsShareOfTheCamerasMovement) {
    struct Case {
        const char* name;
        float speed;
        float move;
        float rowX;
    };
    // The row starts at 0 while the camera starts at 20, so the expected x is the speed times the
    // move alone: 0.5 * -6 = -3. Taking a share of the camera's position instead would give 0.5 *
    // 14 = 7.
    for (const Case c : {Case{"half of +4", 0.5f, 4, 2}, Case{"half of -6", 0.5f, -6, -3},
                         Case{"all of it", 1, 4, 4}, Case{"none", 0, 4, 0}}) {
        SCOPED_TRACE(c.name);
        auto game = Row(20, {{"paralax", true}, {"paralaxSpeed", c.speed}});
        game->Frame();
        MoveCamera(*game, 20 + c.move);
        EXPECT_FLOAT_EQ(game->Object("Row").transform.Position().x, c.rowX);
        EXPECT_FLOAT_EQ(game->Object("Row").transform.Position().y, 0);
        game->Frame();
        EXPECT_FLOAT_EQ(game->Object("Row").transform.Position().x, c.rowX) << "a still camera, a still row";
    }
}

TEST(Scrolling, WithoutWrappingTheRowOnlyFollowsTheCamera) {
    auto game = Row(20, {{"paralax", true}, {"paralaxSpeed", 0.5f}});
    game->Frame();
    MoveCamera(*game, 5); // the row moves by -7.5
    MoveCamera(*game, -40);
    // The camera went from 20 to -40 in two moves, and the shares add up: -7.5 and then 0.5 * -45
    // = -22.5. With wrapping on, -40 would lie beyond the left end's limit of -30 + 10 = -20 and a
    // tile would go round.
    EXPECT_FLOAT_EQ(game->Object("Row").transform.Position().x, -30);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(TileX(*game, i), 20 * i - 30.0f) << "Tile" << i << " never wraps";
    }
}

TEST(Scrolling, WrappingAndParallaxTogetherKeepTheRowAroundTheCamera) {
    auto game = Row(20, {{"scrolling", true}, {"paralax", true}, {"paralaxSpeed", 0.5f}});
    game->Frame();
    // The row follows by half, so a step of 2 brings the camera only 1 closer to the row's end.
    // One wrap per frame is therefore enough to keep up.
    for (float x = 20; x <= 400; x += 2) {
        MoveCamera(*game, x);
    }
    float lowest = 1e9f;
    float highest = -1e9f;
    // After several wraps the tile numbers no longer tell the order along x, so both ends are
    // searched for.
    for (int i = 0; i < 3; ++i) {
        lowest = std::min(lowest, TileX(*game, i));
        highest = std::max(highest, TileX(*game, i));
    }
    EXPECT_LE(lowest, 400 - 10);
    EXPECT_GE(highest, 400 + 10);
    EXPECT_FLOAT_EQ(highest - lowest, 40) << "still a row of three touching tiles";
}

TEST(Scrolling, ARowWithoutTilesFollowsTheCameraAndWrapsNothing) {
    Harness game(SceneWith({{{"name", "MainCamera"},
                             {"tag", "MainCamera"},
                             {"position", {0, 0, -10}},
                             {"components", {{{"type", "Camera"}}}}},
                            {{"name", "Row"},
                             {"components",
                              {{{"type", "Scrolling"},
                                {"scrolling", true},
                                {"paralax", true},
                                {"paralaxSpeed", 0.5f},
                                {"backgroundSize", 20}}}}}}));
    // Both switches are on, so the wrapping has to cope with a row that has no children, while the
    // parallax still gives 0.5 * 4 = 2.
    game.Frame();
    MoveCamera(game, 4);
    EXPECT_FLOAT_EQ(game.Object("Row").transform.Position().x, 2);
    EXPECT_TRUE(game.EngineLog().empty()) << ::testing::PrintToString(game.EngineLog());
}

// --- RotateSpawn ------------------------------------------------------------------------------

TEST(RotateSpawn, ShownAgainItStandsStraightInTheWorld) {
    Harness game(SceneWith({{{"name", "Tilted"},
                             {"rotation", {0, 0, 30}},
                             {"children",
                              {{{"name", "Stone"},
                                {"active", false},
                                {"rotation", {0, 0, 45}},
                                {"components", {{{"type", "RotateSpawn"}}}}}}}}}));
    // The stone is still inactive during this frame, so the first switch-on is the one below.
    game.Frame();
    SceneObject& stone = game.Object("/Tilted/Stone");
    stone.SetActive(true);
    // Checked with no frame in between: the straightening happens within the switch-on itself.
    // Clearing only the local rotation would leave the parent's 30 degrees here.
    EXPECT_NEAR(stone.transform.EulerAngles().z, 0, 1e-3f) << "no turn in the world, under a turned parent";

    // A second round shows that every switch-on straightens the stone, not just the first.
    stone.SetActive(false);
    stone.transform.SetEulerAngles(Vec3(0, 0, -80)); // it tumbled while away
    stone.SetActive(true);
    EXPECT_NEAR(stone.transform.EulerAngles().z, 0, 1e-3f);

    stone.transform.SetEulerAngles(Vec3(0, 0, 60));
    game.Frame();
    EXPECT_NEAR(stone.transform.EulerAngles().z, 60, 1e-3f) << "only a switch-on straightens it";
}
