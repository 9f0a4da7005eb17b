// The scripted route service: scripted routes and errors in order, delivery after N frames or on
// command, and swapping it in per agent, per scene or for every later scene of the run.
#include "support/FakePathfinder.hpp"

#include "PathScenes.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/pathfinding/PathAgent.hpp"
#include "platform/pathfinding/PathRouting.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;
using namespace platform::testing;

namespace {

// Sends route requests through real agents on a level with a grid, a wall and two flyers, while a
// scripted service installed on the scene supplies the answers. A test scripts paths first, then
// calls Ask, which goes through the flyer's agent, and then runs frames until the callback fires.
// The callback appends to got and who together, so the same index in both describes one delivery,
// in the order the deliveries came. Tests that need the script bypassed change the service on the
// agent or on the scene.
class ScriptedRoutes : public ::testing::Test {
protected:
    // The body runs after all members are initialised, so paths already exists here although it is
    // declared after game.
    ScriptedRoutes() : game(SceneOf({Grid(), TallWall(), Flyer("Flyer"), Flyer("Other")}), Bare()) {
        game.Frame();
        paths->InstallOn(game.GetScene());
    }

    PathAgent& Agent(const char* name = "Flyer") { return game.Find<PathAgent>(name); }

    // Returns StartPath's own answer, which is false while that agent is still busy. The callback
    // keeps only the name pointer, so callers pass string literals, which outlive any delivery.
    bool Ask(const char* name = "Flyer", Vec3 end = {8, 1, 0}) {
        return Agent(name).StartPath({1, 1, 0}, end, [this, name](const PathResult& r) {
            got.push_back(r);
            who.emplace_back(name);
        });
    }

    Harness game;
    std::shared_ptr<FakePathfinder> paths = std::make_shared<FakePathfinder>();
    std::vector<PathResult> got;
    std::vector<std::string> who;
};

} // namespace

TEST_F(ScriptedRoutes, ScriptedResultsComeInOrderThenErrors) {
    // Two scripted answers for three requests: the third finds the script used up.
    paths->QueueRoute({{1, 1, 0}, {4, 4, 0}, {8, 1, 0}});
    paths->QueueError();
    // Each pass runs a frame so the agent is done before the next Ask; a busy agent would refuse
    // it.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Ask());
        game.Frame();
    }
    ASSERT_EQ(got.size(), 3u);
    EXPECT_FALSE(got[0].error);
    EXPECT_EQ(got[0].points, (std::vector<Vec3>{{1, 1, 0}, {4, 4, 0}, {8, 1, 0}})) << "exactly as scripted";
    EXPECT_TRUE(got[1].error);
    EXPECT_TRUE(got[2].error) << "an empty script answers with an error";
    ASSERT_EQ(paths->Requests().size(), 3u);
    EXPECT_EQ(paths->Requests()[0].agent, &Agent());
    EXPECT_EQ(paths->Requests()[0].end, Vec3(8, 1, 0));
}

TEST_F(ScriptedRoutes, DeliveryWaitsTheScriptedNumberOfFrames) {
    paths->delayFrames = 3;
    paths->QueueRoute({{1, 1, 0}, {8, 1, 0}});
    ASSERT_TRUE(Ask());
    game.Frames(2);
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(Agent().IsDone());
    // Asked after two of the three frames, so the agent still waits for its first result.
    EXPECT_FALSE(Ask()) << "still busy";
    game.Frame();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(Agent().IsDone());
    EXPECT_EQ(paths->Requests().size(), 1u) << "the refused request never reached the service";
}

TEST_F(ScriptedRoutes, HeldResultsArriveTheFrameAfterTheyAreReleased) {
    paths->holdResults = true;
    paths->QueueRoute({{1, 1, 0}, {2, 2, 0}});
    paths->QueueRoute({{1, 1, 0}, {3, 3, 0}});
    // Two agents are needed to hold two results at once, because one agent refuses a second
    // request while the first is out.
    ASSERT_TRUE(Ask("Flyer"));
    ASSERT_TRUE(Ask("Other"));
    game.Frames(5);
    EXPECT_TRUE(got.empty()) << "held back however long it takes";
    EXPECT_EQ(paths->HeldCount(), 2u);
    // Releases the oldest held result, the one for Flyer; Other's stays held until ReleaseAll.
    ASSERT_TRUE(paths->ReleaseNext());
    EXPECT_TRUE(got.empty()) << "releasing does not call back by itself";
    game.Frame();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(who[0], "Flyer");
    EXPECT_EQ(got[0].points.back(), Vec3(2, 2, 0));
    EXPECT_FALSE(Agent("Other").IsDone());
    paths->ReleaseAll();
    game.Frame();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(who[1], "Other");
    // With nothing left to release the call reports false.
    EXPECT_FALSE(paths->ReleaseNext());
}

TEST_F(ScriptedRoutes, ReleasedResultOfADestroyedAgentIsDropped) {
    paths->holdResults = true;
    paths->QueueRoute({{1, 1, 0}, {2, 2, 0}});
    ASSERT_TRUE(Ask());
    // The agent is destroyed while its result is still held, and a frame passes before the
    // release, so the result has no receiver left.
    game.GetScene().Destroy(game.Object("Flyer"));
    game.Frame();
    paths->ReleaseAll();
    game.Frames(2);
    EXPECT_TRUE(got.empty());
}

TEST_F(ScriptedRoutes, AnAgentsOwnServiceWinsOverTheScenes) {
    auto own = std::make_shared<FakePathfinder>();
    own->QueueRoute({{0, 0, 0}, {9, 9, 0}});
    // Set before asking, so Other's request goes to this service while Flyer's still goes to the
    // scene's.
    Agent("Other").SetService(own);
    paths->QueueRoute({{1, 1, 0}, {8, 1, 0}});
    ASSERT_TRUE(Ask("Flyer"));
    ASSERT_TRUE(Ask("Other"));
    game.Frame();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].points.back(), Vec3(8, 1, 0));
    EXPECT_EQ(got[1].points.back(), Vec3(9, 9, 0));
    EXPECT_EQ(own->Requests().size(), 1u);
    EXPECT_EQ(paths->Requests().size(), 1u);

    Agent("Other").SetService(nullptr);
    ASSERT_TRUE(Ask("Other"));
    // Read without running a frame: the service records a request as soon as StartPath hands it
    // over.
    EXPECT_EQ(paths->Requests().size(), 2u) << "back on the scene's service";
}

TEST_F(ScriptedRoutes, SceneCanGoBackToTheGridService) {
    // Null takes the scripted service off the scene, and requests are then answered from the
    // level's grid.
    PathRouting::Find(game.GetScene())->SetService(nullptr);
    ASSERT_TRUE(Ask("Flyer", {8.5f, 1.5f, 0}));
    game.Frame();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0].error) << "a real route over the wall";
    EXPECT_GT(got[0].points.size(), 2u);
    EXPECT_TRUE(paths->Requests().empty());
}

TEST(ScriptedRoutesDefault, InstalledAsDefaultServesScenesLoadedLater) {
    Harness game(Bare());
    auto paths = std::make_shared<FakePathfinder>();
    // Installed before the scene is loaded, since the default serves scenes loaded from here on.
    paths->InstallAsDefault(game.Context());
    paths->QueueRoute({{0, 0, 0}, {1, 0, 0}});
    game.LoadSceneJson(SceneOf({Grid(), Flyer()}));
    game.Frame();
    std::vector<PathResult> got;
    ASSERT_TRUE(game.Find<PathAgent>("Flyer").StartPath({0, 0, 0}, {1, 0, 0},
                                                        [&](const PathResult& r) { got.push_back(r); }));
    game.Frame();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].points, (std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(paths->Requests().size(), 1u);
}
