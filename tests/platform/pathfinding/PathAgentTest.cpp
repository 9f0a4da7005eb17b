// Route requests through a flyer's agent on a real level: routes around walls, snapping, errors,
// delivery on the next frame, refusals while busy, destroyed agents, guarded callbacks.
#include "platform/pathfinding/PathAgent.hpp"

#include "PathScenes.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/pathfinding/GridSearch.hpp"
#include "platform/pathfinding/PathGrid.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "support/FakePathfinder.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;

namespace {

// The results an agent's callback received.
struct Received {
    std::vector<PathResult> results;

    // The callback holds a pointer to this object, so it must stay in place and alive until the
    // delivery.
    PathAgent::Callback Sink() {
        return [this](const PathResult& r) { results.push_back(r); };
    }
    // Needs at least one result; callers check the count first.
    const PathResult& Last() const { return results.back(); }
};

class AgentOnLevel : public ::testing::Test {
protected:
    // The level text is the obstacle placed between the grid and the two flyers. The frame run in
    // the body lets the grid build itself before any test asks for a route.
    explicit AgentOnLevel(const std::string& level = TallWall())
        : game(SceneOf({Grid(), level, Flyer("Flyer"), Flyer("Other")}), Bare()) {
        game.Frame();
    }

    PathAgent& Agent(const char* name = "Flyer") { return game.Find<PathAgent>(name); }
    PathGrid& Level() { return game.Find<PathGrid>("Level"); }

    // Asks, then runs one frame; the result must have arrived.
    PathResult Route(Vec3 start, Vec3 end, const char* agent = "Flyer") {
        Received got;
        // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT. The
        // agent must be idle here, or the request is refused.
        EXPECT_TRUE(Agent(agent).StartPath(start, end, got.Sink()));
        game.Frame();
        EXPECT_EQ(got.results.size(), 1u);
        // If nothing arrived, a failed result stands in, so the caller's error check fails instead
        // of reading from an empty list.
        return got.results.empty() ? PathResult::Failed() : got.Last();
    }

    // No segment of the route meets a solid collider (a thin ray along each one).
    void ExpectClearOfWalls(const PathResult& r) {
        // Asks the physics world rather than the grid, so a mistake in the grid's cells cannot
        // hide a route through a wall.
        PhysicsWorld& world = PhysicsWorld::Of(game.GetScene());
        for (std::size_t i = 1; i < r.points.size(); ++i) {
            const Vec2 a(r.points[i - 1]);
            const Vec2 b(r.points[i]);
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            // Two equal points have no direction, and dividing by their distance would divide by
            // zero.
            if (length > 0) {
                // The direction is scaled to length 1 and the ray stops at the segment's end, so
                // walls beyond it do not count.
                const PhysicsHit hit = world.Raycast(a, (b - a) / length, length);
                EXPECT_FALSE(hit) << "segment " << i << " hits " << (hit ? hit.object->name : "");
            }
        }
    }

    Harness game;
};

// Consecutive points are neighbouring cells of the grid (no smoothing).
void ExpectCellSteps(PathGrid& grid, const PathResult& r) {
    for (std::size_t i = 1; i < r.points.size(); ++i) {
        const auto a = grid.CellOf(Vec2(r.points[i - 1]));
        const auto b = grid.CellOf(Vec2(r.points[i]));
        // A point off the grid has no cell, so both must exist before they are compared.
        ASSERT_TRUE(a && b);
        EXPECT_LE(std::abs(a->x - b->x), 1) << "point " << i;
        EXPECT_LE(std::abs(a->y - b->y), 1) << "point " << i;
        EXPECT_TRUE(grid.IsWalkable(*b));
    }
}

} // namespace

// The wall fills column 5 in rows 0 to 4 of a grid six rows high, so the route has to pass through
// cell (5,5).
TEST_F(AgentOnLevel, RouteGoesOverTheWallFromStartToEnd) {
    const PathResult r = Route({1.5f, 1.5f, 2}, {8.5f, 1.5f, 0});
    ASSERT_FALSE(r.error);
    ASSERT_GE(r.points.size(), 3u);
    EXPECT_EQ(r.points.front(), Vec3(1.5f, 1.5f, 2)) << "starts where asked";
    // The end was asked for at depth 0; the route keeps the start's depth of 2 throughout.
    EXPECT_EQ(r.points.back(), Vec3(8.5f, 1.5f, 2)) << "ends where asked, at the start's depth";
    ExpectCellSteps(Level(), r);
    ExpectClearOfWalls(r);
    bool overTheWall = false;
    for (const Vec3& p : r.points) {
        // The centre of cell (5,5). Diagonal moves past the wall's top corners are not allowed, so
        // no route can skip this cell.
        overTheWall = overTheWall || p == Vec3(5.5f, 5.5f, 2);
        EXPECT_EQ(p.z, 2.0f);
    }
    EXPECT_TRUE(overTheWall) << "the only gap is the top row";
}

TEST_F(AgentOnLevel, StraightenedRouteHasOnlyTurningPointsAndStaysClear) {
    // Taken before the flag is set, as the unsmoothed route to compare with. Route waits for the
    // delivery, so the same agent can ask twice.
    const PathResult plain = Route({1.5f, 1.5f, 0}, {8.5f, 1.5f, 0});
    Agent().straighten = true;
    const PathResult straight = Route({1.5f, 1.5f, 0}, {8.5f, 1.5f, 0});
    ASSERT_FALSE(straight.error);
    EXPECT_LT(straight.points.size(), plain.points.size());
    EXPECT_GE(straight.points.size(), 3u) << "the wall is between start and end";
    EXPECT_EQ(straight.points.front(), plain.points.front());
    EXPECT_EQ(straight.points.back(), plain.points.back());
    ExpectClearOfWalls(straight);
}

TEST_F(AgentOnLevel, StartAndEndInsideAWallSnapToTheNearestOpenCell) {
    // (5.2, 1.2) lies in the wall's cell (5, 1); the nearest open centre is (4.5, 1.5).
    const PathResult r = Route({5.2f, 1.2f, 0}, {5.9f, 3.6f, 0});
    ASSERT_FALSE(r.error);
    EXPECT_EQ(r.points.front(), Vec3(4.5f, 1.5f, 0));
    // The end lies in wall cell (5,3): the centre at 6.5 is about 0.6 away, the one at 4.5 about
    // 1.4.
    EXPECT_EQ(r.points.back(), Vec3(6.5f, 3.5f, 0)) << "the end snaps to the right side";
    ExpectCellSteps(Level(), r);
    ExpectClearOfWalls(r);
}

TEST_F(AgentOnLevel, TargetOutsideTheGridIsAnError) {
    // Past the right edge, below the bottom, and exactly on the top edge: with six rows, y = 6 is
    // already outside.
    for (const Vec3 end : {Vec3(12, 1, 0), Vec3(3, -0.5f, 0), Vec3(3, 6, 0)}) {
        const PathResult r = Route({1.5f, 1.5f, 0}, end);
        EXPECT_TRUE(r.error) << end.x << "," << end.y;
        EXPECT_TRUE(r.points.empty());
    }
    const PathResult fromOutside = Route({-3, 1.5f, 0}, {2.5f, 1.5f, 0});
    ASSERT_FALSE(fromOutside.error) << "a start off the grid is moved onto its edge";
    // Only x is pulled in, from -3 to 0. The point then lies in an open cell, so it is kept as it
    // is and not moved to the cell's centre.
    EXPECT_EQ(fromOutside.points.front(), Vec3(0, 1.5f, 0));
}

TEST_F(AgentOnLevel, SameRequestGivesTheSamePoints) {
    const PathResult a = Route({0.5f, 0.5f, 0}, {9.5f, 0.5f, 0});
    // Another agent must get the same points too, so the choice among equal routes cannot depend
    // on who asks.
    const PathResult b = Route({0.5f, 0.5f, 0}, {9.5f, 0.5f, 0}, "Other");
    (void)Route({9.5f, 5.5f, 0}, {0.5f, 2.5f, 0});
    const PathResult c = Route({0.5f, 0.5f, 0}, {9.5f, 0.5f, 0});
    ASSERT_FALSE(a.error);
    EXPECT_EQ(a.points, b.points);
    EXPECT_EQ(a.points, c.points);
}

TEST_F(AgentOnLevel, ResultArrivesOnTheNextFrameNeverInsideStartPath) {
    Received got;
    PathAgent& agent = Agent();
    EXPECT_TRUE(agent.IsDone());
    ASSERT_TRUE(agent.StartPath({1.5f, 1.5f, 0}, {8.5f, 1.5f, 0}, got.Sink()));
    EXPECT_TRUE(got.results.empty()) << "not inside StartPath";
    EXPECT_FALSE(agent.IsDone());
    // Physics steps without a frame must leave the result waiting, since delivery belongs to the
    // frame.
    game.PhysicsTicks(3);
    EXPECT_TRUE(got.results.empty()) << "physics steps alone do not deliver";
    game.Frame();
    ASSERT_EQ(got.results.size(), 1u);
    EXPECT_FALSE(got.Last().error);
    EXPECT_TRUE(agent.IsDone());
    // Further frames must not repeat the callback.
    game.Frames(3);
    EXPECT_EQ(got.results.size(), 1u) << "delivered once";
}

namespace {

// Asks for a route from its frame tick on a chosen frame, and writes down the order of events.
class Requester : public Component {
public:
    long long askOnFrame = -1;
    bool askInPhysicsTick = false;
    // Must be set before the first frame tick, which writes through it without checking.
    std::vector<std::string>* log = nullptr;

    void OnPhysicsTick() override {
        // One frame may run several physics steps. Once the first has asked, the agent is no
        // longer done, so later steps of that frame do not ask again and log a refusal.
        if (askInPhysicsTick && Time().FrameCount() == askOnFrame && GetComponent<PathAgent>()->IsDone()) {
            Ask("physics");
        }
    }

    void OnFrameTick() override {
        const long long frame = Time().FrameCount();
        // Logged before asking, so a request made in this tick always follows its own tick in the
        // log.
        log->push_back("tick " + std::to_string(frame));
        if (frame == askOnFrame && !askInPhysicsTick) {
            Ask("frame");
        }
    }

private:
    void Ask(const std::string& where) {
        const bool asked =
            GetComponent<PathAgent>()->StartPath({1.5f, 1.5f, 0}, {2.5f, 1.5f, 0}, [this](const PathResult&) {
                log->push_back("route " + std::to_string(Time().FrameCount()));
            });
        // Written after StartPath returns, so a callback run inside StartPath would show up as a
        // route line ahead of this one.
        log->push_back(asked ? "asked in " + where : "refused");
    }
};

} // namespace

TEST_F(AgentOnLevel, RequestFromAFrameTickIsDeliveredBeforeTheNextFramesTicks) {
    std::vector<std::string> log;
    auto& requester = game.Object("Flyer").AddComponent<Requester>();
    requester.log = &log;
    const long long now = game.Context().clock.FrameCount();
    // The next frame to run has the number now + 1.
    requester.askOnFrame = now + 1;
    game.Frames(3);
    // The route line stands before the tick of now + 2: deliveries come ahead of that frame's
    // component ticks.
    const std::vector<std::string> expected{
        "tick " + std::to_string(now + 1), "asked in frame", "route " + std::to_string(now + 2),
        "tick " + std::to_string(now + 2), "tick " + std::to_string(now + 3)};
    EXPECT_EQ(log, expected);
}

TEST_F(AgentOnLevel, RequestFromAPhysicsTickWaitsPastThatFramesDelivery) {
    // Physics steps run before the delivery phase of the same frame; the route still waits a frame,
    // also from a service that asks for no delay at all.
    auto instant = std::make_shared<FakePathfinder>();
    instant->delayFrames = 0;
    instant->QueueRoute({{1.5f, 1.5f, 0}, {2.5f, 1.5f, 0}});
    // The first pass uses the grid and Flyer, the second the scripted service and Other, so each
    // pass starts with an idle agent that has a single requester.
    for (const bool scripted : {false, true}) {
        SCOPED_TRACE(scripted ? "scripted, no delay" : "grid");
        if (scripted) {
            instant->InstallOn(game.GetScene());
        }
        std::vector<std::string> log;
        auto& requester = game.Object(scripted ? "Other" : "Flyer").AddComponent<Requester>();
        requester.log = &log;
        requester.askInPhysicsTick = true;
        const long long now = game.Context().clock.FrameCount();
        requester.askOnFrame = now + 1;
        game.Frame(0.05f); // at least one fixed step
        game.Frames(2);
        // The request is logged before the tick of now + 1 because physics steps run first, yet
        // the route appears only in frame now + 2.
        const std::vector<std::string> expected{
            "asked in physics", "tick " + std::to_string(now + 1), "route " + std::to_string(now + 2),
            "tick " + std::to_string(now + 2), "tick " + std::to_string(now + 3)};
        EXPECT_EQ(log, expected);
        // The log ends with this pass, and a requester that kept ticking would write to it through
        // a dead pointer.
        requester.SetEnabled(false);
    }
    // The grid pass ran before the scripted service was installed, so that service saw just one
    // request.
    EXPECT_EQ(instant->Requests().size(), 1u);
}

TEST_F(AgentOnLevel, SecondRequestIsRefusedUntilTheFirstIsDelivered) {
    Received first;
    Received second;
    PathAgent& agent = Agent();
    ASSERT_TRUE(agent.StartPath({1.5f, 1.5f, 0}, {8.5f, 1.5f, 0}, first.Sink()));
    // Refused, so its callback must never run; second later holds only what Other received.
    EXPECT_FALSE(agent.StartPath({1.5f, 1.5f, 0}, {2.5f, 1.5f, 0}, second.Sink()));
    EXPECT_TRUE(Agent("Other").StartPath({1.5f, 1.5f, 0}, {2.5f, 1.5f, 0}, second.Sink()))
        << "other agents are not held up";
    game.Frame();
    ASSERT_EQ(first.results.size(), 1u);
    EXPECT_EQ(first.Last().points.back(), Vec3(8.5f, 1.5f, 0)) << "the first request's route";
    ASSERT_EQ(second.results.size(), 1u) << "only the other agent's request";
    EXPECT_EQ(second.Last().points.back(), Vec3(2.5f, 1.5f, 0));
    EXPECT_TRUE(agent.StartPath({1.5f, 1.5f, 0}, {2.5f, 1.5f, 0}, second.Sink())) << "done again";
}

TEST_F(AgentOnLevel, CallbackMayAskAgainAndThatRouteComesAFrameLater) {
    std::vector<long long> frames;
    PathAgent& agent = Agent();
    // A named std::function, captured by reference, so the callback can pass itself on to the next
    // request. It has to outlive the frames run below.
    std::function<void(const PathResult&)> again = [&](const PathResult&) {
        frames.push_back(game.Context().clock.FrameCount());
        if (frames.size() < 3) {
            // Accepted inside the callback, which means the agent counts as done before its
            // callback is called.
            EXPECT_TRUE(agent.StartPath({1.5f, 1.5f, 0}, {2.5f, 1.5f, 0}, again));
        }
    };
    const long long now = game.Context().clock.FrameCount();
    ASSERT_TRUE(agent.StartPath({1.5f, 1.5f, 0}, {2.5f, 1.5f, 0}, again));
    game.Frames(5);
    // Five frames run but only three deliveries come: the third callback finds three entries and
    // does not ask again.
    EXPECT_EQ(frames, (std::vector<long long>{now + 1, now + 2, now + 3}));
}

TEST_F(AgentOnLevel, DestroyedAgentIsNeverCalledBack) {
    Received got;
    ASSERT_TRUE(Agent().StartPath({1.5f, 1.5f, 0}, {8.5f, 1.5f, 0}, got.Sink()));
    // Destroyed between the request and the frame that would deliver it.
    game.GetScene().Destroy(game.Object("Flyer"));
    game.Frames(3);
    EXPECT_TRUE(got.results.empty());
    // The result is dropped quietly, without a logged callback failure.
    EXPECT_FALSE(game.EngineLogMentions("path callback"));
}

TEST_F(AgentOnLevel, AgentDestroyedByAnEarlierCallbackOfTheSameFrameIsSkipped) {
    Received other;
    // Flyer asks first, so its callback runs first and destroys Other when Other's result is
    // already due in the same frame.
    ASSERT_TRUE(Agent().StartPath({1.5f, 1.5f, 0}, {2.5f, 1.5f, 0},
                                  [&](const PathResult&) { game.GetScene().Destroy(game.Object("Other")); }));
    ASSERT_TRUE(Agent("Other").StartPath({1.5f, 1.5f, 0}, {2.5f, 1.5f, 0}, other.Sink()));
    game.Frames(2);
    EXPECT_TRUE(other.results.empty());
}

TEST_F(AgentOnLevel, FailingCallbackIsLoggedAndTheAgentIsDoneAfterwards) {
    PathAgent& agent = Agent();
    // The exception must stop at the delivery: it goes to the engine log, and the results still
    // waiting are handed out as usual.
    ASSERT_TRUE(agent.StartPath({1.5f, 1.5f, 0}, {2.5f, 1.5f, 0},
                                [](const PathResult&) { throw std::runtime_error("flyer broke"); }));
    Received other;
    ASSERT_TRUE(Agent("Other").StartPath({1.5f, 1.5f, 0}, {2.5f, 1.5f, 0}, other.Sink()));
    game.Frame();
    EXPECT_TRUE(game.EngineLogMentions("flyer broke"));
    EXPECT_EQ(other.results.size(), 1u) << "the next callback still runs";
    // The agent is free again although its callback never finished.
    EXPECT_TRUE(agent.IsDone());
}

TEST_F(AgentOnLevel, InactiveAgentStillGetsItsRoute) {
    Received got;
    ASSERT_TRUE(Agent().StartPath({1.5f, 1.5f, 0}, {2.5f, 1.5f, 0}, got.Sink()));
    // Switched off only after the request was accepted, so this is about delivery and not about
    // asking while inactive.
    game.Object("Flyer").SetActive(false);
    game.Frame();
    EXPECT_EQ(got.results.size(), 1u) << "only destruction drops a delivery";
}

namespace {

// How a flyer uses the agent: it keeps following its current route and replaces it only with a
// successful one.
struct RouteKeeper {
    std::vector<Vec3> route;
    int failures = 0;

    void Take(const PathResult& r) {
        // Returns before the assignment, because a failed result carries no points and would wipe
        // the route still being followed.
        if (r.error) {
            ++failures;
            return;
        }
        route = r.points;
    }
};

} // namespace

TEST_F(AgentOnLevel, CallerKeepsItsOldRouteWhenTheNextRequestFails) {
    RouteKeeper flyer;
    PathAgent& agent = Agent();
    ASSERT_TRUE(
        agent.StartPath({1.5f, 1.5f, 0}, {8.5f, 1.5f, 0}, [&](const PathResult& r) { flyer.Take(r); }));
    game.Frame();
    ASSERT_FALSE(flyer.route.empty());
    // A copy to compare with after the failed request.
    const std::vector<Vec3> first = flyer.route;

    // The gap over the wall closes: the same target is now unreachable.
    SceneObject& lid = game.GetScene().CreateObject("Lid");
    // A box of one unit centred in cell (5,5), the only opening above the wall.
    lid.transform.SetPosition(Vec3(5.5f, 5.5f, 0));
    lid.AddComponent<BoxCollider>().size = Vec2(1, 1);
    // Makes the grid take in the new box before the next request is made.
    Level().Rebuild();
    ASSERT_TRUE(
        agent.StartPath({1.5f, 1.5f, 0}, {8.5f, 1.5f, 0}, [&](const PathResult& r) { flyer.Take(r); }));
    game.Frame();
    EXPECT_EQ(flyer.failures, 1);
    EXPECT_EQ(flyer.route, first);
    EXPECT_TRUE(agent.IsDone()) << "an error is delivered like a route";
}

TEST(PathAgentScene, WithoutAGridEveryRequestFails) {
    Harness game(SceneOf({Flyer()}), Bare());
    game.Frame();
    Received got;
    // The request is still accepted; the missing grid shows only in the result, delivered a frame
    // later like any other.
    ASSERT_TRUE(game.Find<PathAgent>("Flyer").StartPath({0, 0, 0}, {1, 1, 0}, got.Sink()));
    game.Frame();
    ASSERT_EQ(got.results.size(), 1u);
    EXPECT_TRUE(got.Last().error);
}

TEST(PathAgentScene, FieldsComeFromSceneData) {
    Harness game(
        SceneOf({R"({"name":"Level","components":[{"type":"PathGrid","origin":[-2,1],"width":7,"height":3,)"
                 R"("nodeSize":0.5,"agentRadius":0.1,"obstacles":"Nothing"}]})",
                 Flyer("Flyer", R"(,"straighten":true)")}),
        Bare());
    // Checked right after loading, with no frame run, so these values come straight from the
    // scene's text.
    EXPECT_TRUE(game.Find<PathAgent>("Flyer").straighten);
    const PathGrid& grid = game.Find<PathGrid>("Level");
    EXPECT_EQ(grid.origin, Vec2(-2, 1));
    EXPECT_EQ(grid.width, 7);
    EXPECT_EQ(grid.height, 3);
    EXPECT_EQ(grid.nodeSize, 0.5f);
    EXPECT_EQ(grid.agentRadius, 0.1f);
    // The text "Nothing" is read as a mask with no layers in it.
    EXPECT_EQ(grid.obstacles, LayerMask::Nothing());
}
