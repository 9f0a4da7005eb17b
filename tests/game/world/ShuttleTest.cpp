// The shuttles: the waypoint order from their start, the closed loop of the four-point platform, the
// boat's turn at each end, a speed of 0, waypoints that move (followed to where they are) and a start
// off the route. The waypoints are 4 units apart.
#include "support/HeroKit.hpp"
#include "world/Boat.hpp"
#include "world/MovingPlatform.hpp"
#include "world/MovingPlatform3pos.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

namespace {

json Waypoint(const std::string& name, float x, float y) {
    return {{"name", name}, {"position", {x, y}}};
}

// "Mover" at (x, y) with the shuttle component `shuttle` (type and fields), among the waypoints.
std::unique_ptr<Harness> Shuttling(json shuttle, float x, float y, std::vector<json> waypoints) {
    auto game = std::make_unique<Harness>();
    json objects = waypoints;
    objects.push_back({{"name", "Mover"}, {"position", {x, y}}, {"components", {shuttle}}});
    game->LoadSceneJson(json{{"format", 1}, {"objects", objects}}.dump());
    return game;
}

Vec3 At(Harness& game, const char* name = "Mover") {
    return game.Object(name).transform.Position();
}

// The names of the waypoints the mover stood on, in order, over `seconds`.
std::vector<std::string> Visits(Harness& game, float seconds, const std::vector<std::string>& waypoints) {
    std::vector<std::string> visited;
    const int frames = static_cast<int>(seconds * 60);
    for (int frame = 0; frame < frames; ++frame) {
        game.Frame();
        for (const std::string& name : waypoints) {
            if (Approximately(At(game), At(game, name.c_str())) &&
                (visited.empty() || visited.back() != name)) {
                visited.push_back(name);
            }
        }
    }
    return visited;
}

} // namespace

TEST(Shuttles, VisitTheirWaypointsInOrderFromTheirStart) {
    struct Case {
        const char* name;
        json shuttle;
        float x, y;
        std::vector<std::string> visits; // stood on over 9 s at 2 units a second, 4 units apart
    };
    const std::vector<json> square = {Waypoint("W1", 0, 0), Waypoint("W2", 4, 0), Waypoint("W3", 4, 4),
                                      Waypoint("W4", 0, 4)};
    const Case cases[] = {
        {"two points from pos1",
         {{"type", "MovingPlatform"}, {"pos1", "/W1"}, {"pos2", "/W2"}, {"speed", 2}, {"startPos", "/W1"}},
         0,
         0,
         {"W1", "W2", "W1", "W2", "W1"}},
        {"two points, start pos2, standing on pos1: to pos2 first",
         {{"type", "MovingPlatform"}, {"pos1", "/W1"}, {"pos2", "/W2"}, {"speed", 2}, {"startPos", "/W2"}},
         0,
         0,
         {"W2", "W1", "W2", "W1"}},
        {"two points, start pos1 from between them",
         {{"type", "MovingPlatform"}, {"pos1", "/W1"}, {"pos2", "/W2"}, {"speed", 2}, {"startPos", "/W1"}},
         2,
         0,
         {"W1", "W2", "W1", "W2", "W1"}},
        {"four points: the closed loop",
         {{"type", "MovingPlatform3pos"},
          {"pos1", "/W1"},
          {"pos2", "/W2"},
          {"pos3", "/W3"},
          {"pos4", "/W4"},
          {"speed", 2},
          {"startPos", "/W1"}},
         0,
         0,
         {"W1", "W2", "W3", "W4", "W1"}},
        {"four points from pos3",
         {{"type", "MovingPlatform3pos"},
          {"pos1", "/W1"},
          {"pos2", "/W2"},
          {"pos3", "/W3"},
          {"pos4", "/W4"},
          {"speed", 2},
          {"startPos", "/W3"}},
         4,
         0,
         {"W3", "W4", "W1", "W2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Shuttling(c.shuttle, c.x, c.y, square);
        EXPECT_EQ(Visits(*game, 9.1f, {"W1", "W2", "W3", "W4"}), c.visits);
    }
}

// Constant speed, never past the waypoint: 2 units a second is 1/30 of a unit a frame, and the
// frame that would overshoot lands on the waypoint.
TEST(Shuttles, MoveAtTheirSpeedAndLandExactlyOnTheWaypoint) {
    auto game = Shuttling(
        {{"type", "MovingPlatform"}, {"pos1", "/W1"}, {"pos2", "/W2"}, {"speed", 2}, {"startPos", "/W2"}}, 0,
        0, {Waypoint("W1", 0, 0), Waypoint("W2", 1.01f, 0)});
    for (int frame = 1; frame <= 30; ++frame) {
        game->Frame();
        EXPECT_NEAR(At(*game).x, frame / 30.0f, 1e-4f) << frame;
    }
    game->Frame();
    EXPECT_EQ(At(*game).x, 1.01f) << "landed on it";
    game->Frame();
    EXPECT_NEAR(At(*game).x, 1.01f - 1 / 30.0f, 1e-4f) << "and back";
}

TEST(Shuttles, AtSpeedZeroStayPut) {
    for (const char* type : {"MovingPlatform", "Boat"}) {
        SCOPED_TRACE(type);
        auto game =
            Shuttling({{"type", type}, {"pos1", "/W1"}, {"pos2", "/W2"}, {"speed", 0}, {"startPos", "/W2"}},
                      1, 0, {Waypoint("W1", 0, 0), Waypoint("W2", 4, 0)});
        game->Frames(120);
        EXPECT_EQ(At(*game), Vec3(1, 0, 0));
    }
}

// A boat with speed 0 on its start waypoint turns about on arriving there, once, and then waits for
// good heading for the other one (it does not turn on every frame).
TEST(Shuttles, AStillBoatOnAWaypointTurnsOnce) {
    auto game =
        Shuttling({{"type", "Boat"}, {"pos1", "/W1"}, {"pos2", "/W2"}, {"speed", 0}, {"startPos", "/W1"}}, 0,
                  0, {Waypoint("W1", 0, 0), Waypoint("W2", 4, 0)});
    auto& boat = game->Find<ellor::Boat>("Mover");
    int turns = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const bool was = boat.IsFacingRight();
        game->Frame();
        turns += boat.IsFacingRight() != was ? 1 : 0;
    }
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(game->Object("Mover").transform.LocalScale().x, -1);
}

// The boat turns about at each end: its facing flag and the sign of its scale, from a start on pos1
// (turned at once) and from between the waypoints.
TEST(Shuttles, TheBoatTurnsAboutAtEachEnd) {
    struct Case {
        const char* name;
        float x;
        std::vector<bool> facing; // after each turn, over 2.67 s at 4 units a second, 4 units apart
    };
    const Case cases[] = {
        {"placed on pos1: turns on its first frame, then at 1 s and 2 s", 0, {true, false, true}},
        {"placed between: turns at pos1 after 0.5 s, then at pos2 and pos1", 2, {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game =
            Shuttling({{"type", "Boat"}, {"pos1", "/W1"}, {"pos2", "/W2"}, {"speed", 4}, {"startPos", "/W1"}},
                      c.x, 0, {Waypoint("W1", 0, 0), Waypoint("W2", 4, 0)});
        game->Object("Mover").transform.SetLocalScale(Vec3(2, 1, 1));
        auto& boat = game->Find<ellor::Boat>("Mover");
        std::vector<bool> facing;
        std::vector<float> scales;
        bool was = boat.IsFacingRight();
        EXPECT_FALSE(was);
        for (int frame = 0; frame < 160; ++frame) {
            game->Frame();
            if (boat.IsFacingRight() != was) {
                was = boat.IsFacingRight();
                facing.push_back(was);
                scales.push_back(game->Object("Mover").transform.LocalScale().x);
            }
        }
        EXPECT_EQ(facing, c.facing);
        EXPECT_EQ(scales, (std::vector<float>{-2, 2, -2})) << "the scale's x negated at each turn";
    }
}

// A waypoint that moves is followed to where it is, and reaching it there turns the shuttle round:
// it does not stop for good at the waypoint's old place.
TEST(Shuttles, FollowAWaypointThatMoves) {
    auto game = Shuttling(
        {{"type", "MovingPlatform"}, {"pos1", "/W1"}, {"pos2", "/W2"}, {"speed", 2}, {"startPos", "/W2"}}, 0,
        0, {Waypoint("W1", 0, 0), Waypoint("W2", 4, 0)});
    SceneObject& w2 = game->Object("W2");
    // W2 runs away at 1 unit a second for 3 s (to x = 7), then stays: the shuttle meets it at 7
    // after 3.5 s and comes back to W1 at 7 s.
    float farthest = 0;
    bool back = false;
    for (int frame = 0; frame < 60 * 7 + 5; ++frame) {
        if (frame < 180) {
            w2.transform.Translate(Vec3(1 / 60.0f, 0, 0));
        }
        game->Frame();
        farthest = std::max(farthest, At(*game).x);
        back = back || (farthest > 6.9f && At(*game).x < 1e-4f);
        EXPECT_LE(At(*game).x, w2.transform.Position().x + 1e-4f) << frame << ": never past the waypoint";
    }
    EXPECT_NEAR(farthest, 7, 1e-3f) << "went all the way to where the waypoint is";
    EXPECT_TRUE(back) << "and back to pos1";
    EXPECT_NEAR(game->Find<ellor::MovingPlatform>("Mover").nextPos.x, 7, 1e-4f) << "heading for it again";
}

// A start that is none of the waypoints: reached first, then the loop from pos1 on.
TEST(Shuttles, AStartOffTheRouteLeadsOnToTheFirstWaypoint) {
    auto game = Shuttling(
        {{"type", "MovingPlatform"}, {"pos1", "/W1"}, {"pos2", "/W2"}, {"speed", 2}, {"startPos", "/Dock"}},
        0, 0, {Waypoint("W1", 0, 0), Waypoint("W2", 4, 0), Waypoint("Dock", 0, 2)});
    EXPECT_EQ(Visits(*game, 6.1f, {"Dock", "W1", "W2"}),
              (std::vector<std::string>{"Dock", "W1", "W2", "W1"}));
}
