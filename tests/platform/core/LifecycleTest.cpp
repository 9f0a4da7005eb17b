/*
 * Checks the order in which components are created, enabled, ticked, disabled and destroyed. Each
 * test loads a small scene into a bare harness, whose Probe components write a line for each hook
 * that runs, and then compares those lines. Time moves only when a test runs frames, so the frame
 * length passed in decides how many physics ticks happen. Several tests read the log between steps
 * to tell what happens at once from what waits for the next frame.
 */
#include "Probe.hpp"
#include "platform/core/Register.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// With the empty default the whole log is returned; otherwise only the lines matching what.
std::vector<std::string> Lines(Harness& game, const std::string& what = {}) {
    return ProbeLines(game.Context(), what);
}

int IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == line) {
            return static_cast<int>(i);
        }
    }
    // A missing line gives -1, which is below every real index. A "comes before" check therefore
    // holds when its left-hand line is absent, so presence needs a check of its own.
    return -1;
}

} // namespace

TEST(Lifecycle, EveryCreatedOfALoadedSceneRunsBeforeAnyFirstTick) {
    Harness game(R"({"format":1,"objects":[
        {"name":"A","components":[{"type":"Probe","label":"a"}]},
        {"name":"B","components":[{"type":"Probe","label":"b","enabled":false}],
         "children":[{"name":"C","components":[{"type":"Probe","label":"c"}]}]}]})",
                 HarnessOptions::Bare());
    game.Frame();
    const auto lines = Lines(game);
    // If even the last of the three created lines comes before the first tick of A, then no first
    // tick can have come between them.
    const int lastCreated =
        std::max({IndexOf(lines, "a:created"), IndexOf(lines, "b:created"), IndexOf(lines, "c:created")});
    ASSERT_GE(IndexOf(lines, "b:created"), 0) << "created runs for a disabled component";
    EXPECT_LT(lastCreated, IndexOf(lines, "a:first"));
    EXPECT_LT(IndexOf(lines, "a:created"), IndexOf(lines, "a:enabled"));
    // B's component is disabled but the object itself is active, so created still runs, while
    // enabled and the first tick do not.
    EXPECT_EQ(IndexOf(lines, "b:enabled"), -1);
    EXPECT_EQ(IndexOf(lines, "b:first"), -1) << "a disabled component gets no first tick";
}

TEST(Lifecycle, ObjectInactiveAtLoadIsCreatedAtFirstActivationOnly) {
    Harness game(R"({"format":1,"objects":[
        {"name":"Panel","active":false,"components":[{"type":"Probe","label":"p"},
                                                     {"type":"Probe","label":"q","enabled":false}]}]})",
                 HarnessOptions::Bare());
    game.Frame();
    EXPECT_TRUE(Lines(game, "p:").empty());

    SceneObject& panel = game.Object("Panel");
    panel.SetActive(true);
    // Activation runs both hooks inside the SetActive call. The disabled q is created as well, but
    // only p is enabled.
    EXPECT_EQ(Lines(game, ":created"), (std::vector<std::string>{"p:created", "q:created"}));
    EXPECT_EQ(Lines(game, ":enabled"), (std::vector<std::string>{"p:enabled"}));
    EXPECT_TRUE(Lines(game, ":first").empty()) << "first tick waits for the next tick";

    game.Frame();
    // The second activation adds just disabled and enabled: created and first belong to the first
    // time and are not repeated.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(Lines(game, "p:"), (std::vector<std::string>{"p:created", "p:enabled", "p:first", "p:physics",
                                                           "p:frame", "p:late", "p:disabled", "p:enabled"}));
}

TEST(Lifecycle, FrameRunsPhysicsThenFrameThenLateTicks) {
    Harness game(R"({"format":1,"objects":[{"name":"A","components":[{"type":"Probe","label":"a"}]}]})",
                 HarnessOptions::Bare());
    // One frame of 0.02 s holds exactly one physics step, so each hook appears once.
    game.Frame(0.02f);
    EXPECT_EQ(Lines(game, "a:"), (std::vector<std::string>{"a:created", "a:enabled", "a:first", "a:physics",
                                                           "a:frame", "a:late"}));
}

TEST(Lifecycle, PhysicsTicksCatchUpWithTheFrameTime) {
    Harness game(R"({"format":1,"objects":[{"name":"A","components":[{"type":"Probe"}]}]})",
                 HarnessOptions::Bare());
    // Frames of 1/60 s against 0.02 s steps: 0, 1, 1 ... ticks; a 0.35 s frame takes 17 or 18.
    game.Frame(0.01f);
    EXPECT_EQ(Lines(game, "physics").size(), 0u);
    // Time left over from a frame is carried on: 0.01 + 0.01 s make up one 0.02 s step.
    game.Frame(0.01f);
    EXPECT_EQ(Lines(game, "physics").size(), 1u);
    game.Frame(0.35f);
    // The count is the total since the start: 0.01 + 0.01 + 0.35 = 0.37 s holds 18 whole steps,
    // one of them taken before, so the long frame ran 17.
    EXPECT_EQ(Lines(game, "physics").size(), 18u);
}

TEST(Lifecycle, TimeScaleZeroStopsPhysicsButFrameTicksGoOnWithZeroDelta) {
    Harness game(R"({"format":1,"objects":[{"name":"A","components":[{"type":"Probe"}]}]})",
                 HarnessOptions::Bare());
    // One frame at normal speed comes first, which is why 31 frame ticks are expected after the 30
    // paused ones.
    game.Frame();
    game.Context().clock.SetTimeScale(0);
    const auto before = Lines(game, "physics").size();
    const float timeBefore = game.Context().clock.Time();
    game.Frames(30);
    EXPECT_EQ(Lines(game, "physics").size(), before);
    EXPECT_EQ(game.Context().clock.DeltaTime(), 0.0f);
    EXPECT_EQ(game.Context().clock.Time(), timeBefore);
    // The unscaled delta goes on while the game is paused.
    EXPECT_GT(game.Context().clock.UnscaledDeltaTime(), 0.0f);
    EXPECT_EQ(Lines(game, "frame").size(), 31u);
}

TEST(Lifecycle, EnablingAComponentLaterGivesItItsFirstTickThen) {
    Harness game(R"({"format":1,"objects":[{"name":"A","components":[{"type":"Probe","enabled":false}]}]})",
                 HarnessOptions::Bare());
    game.Frames(3);
    auto& probe = game.Find<Probe>("A");
    probe.SetEnabled(true);
    // Enabling runs its hook at once, but the first tick is left to the next frame, ahead of that
    // frame's physics tick.
    EXPECT_EQ(Lines(game).back(), "probe:enabled");
    game.Frame(0.02f);
    EXPECT_EQ(Lines(game), (std::vector<std::string>{"probe:created", "probe:enabled", "probe:first",
                                                     "probe:physics", "probe:frame", "probe:late"}));
    probe.SetEnabled(false);
    game.Frame(0.02f);
    EXPECT_EQ(Lines(game).back(), "probe:disabled") << "a disabled component gets no ticks";
}

TEST(Lifecycle, AddingAComponentToALiveObjectRunsCreatedAndEnabledAtOnce) {
    Harness game(R"({"format":1,"objects":[{"name":"A"}]})", HarnessOptions::Bare());
    game.Frame();
    auto& probe = game.Object("A").AddComponent<Probe>();
    // No frame is run after the component is added, so both hooks must have run inside
    // AddComponent. The first tick is still to come.
    EXPECT_EQ(Lines(game), (std::vector<std::string>{"probe:created", "probe:enabled"}));
    EXPECT_EQ(probe.Type()->name, "Probe");
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheSubtree) {
    Harness game(R"({"format":1,"objects":[
        {"name":"Parent","components":[{"type":"Probe","label":"parent"}],
         "children":[{"name":"Child","components":[{"type":"Probe","label":"child"}]}]}]})",
                 HarnessOptions::Bare());
    game.Frame();
    // A Ref tests false once its object is gone, so it can be asked safely after the frame in
    // which a plain reference would dangle.
    Ref<SceneObject> parent(game.Object("Parent"));
    Ref<Probe> child = game.Object("Child").GetComponent<Probe>();

    game.GetScene().Destroy(*parent);
    game.GetScene().Destroy(*parent); // harmless
    EXPECT_TRUE(parent) << "the object exists until the end of the frame";
    EXPECT_TRUE(parent->IsDestroyed());
    // The child is part of the destroyed subtree but stays usable until the frame ends, so a
    // callback already under way can finish its calls.
    child->Count();
    EXPECT_EQ(child->counter, 1) << "calls still reach it";

    game.Frame(0.02f);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_NE(IndexOf(Lines(game), "child:frame"), -1) << "it ticks in the frame it was destroyed in";
    EXPECT_NE(IndexOf(Lines(game), "child:destroyed"), -1);
    // Destruction goes through disabled first, so a component can rely on that hook to undo what
    // enabled set up.
    EXPECT_LT(IndexOf(Lines(game), "child:disabled"), IndexOf(Lines(game), "child:destroyed"));
}

TEST(Lifecycle, DelayedDestroyUsesScaledTime) {
    Harness game(R"({"format":1,"objects":[{"name":"A"}]})", HarnessOptions::Bare());
    Ref<SceneObject> a(game.Object("A"));
    // The two runs stop on either side of the 0.5 s delay, at about 0.45 and 0.55 s, which leaves
    // room for the length of a frame.
    game.GetScene().Destroy(*a, 0.5f);
    game.RunFor(0.45f);
    EXPECT_TRUE(a);
    game.RunFor(0.1f);
    EXPECT_FALSE(a);
}

TEST(Lifecycle, UsingAnEmptyReferenceStopsOnlyThatCallbackAndIsLoggedOnceWithThePath) {
    Harness game(R"({"format":1,"objects":[{"name":"Root","children":[{"name":"Leaf","components":[
        {"type":"Probe","label":"leaf"}]}]}]})",
                 HarnessOptions::Bare());
    game.Frame();
    auto& probe = game.Find<Probe>("Leaf");
    auto& scene = game.GetScene();
    for (int i = 0; i < 3; ++i) {
        // Guard catches the failure of the empty reference, so the loop gets through three calls.
        // The same failure each time must still give only one log line.
        scene.Guard(&probe, "button", [&] { probe.UseTarget(); });
    }
    EXPECT_TRUE(Lines(game, "after-target").empty()) << "the rest of the callback does not run";
    int mentions = 0;
    for (const auto& line : game.EngineLog()) {
        // The full path is searched for, since the name of the object alone may occur more than
        // once in a scene.
        mentions += line.find("/Root/Leaf") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(mentions, 1);
    game.Frame();
    EXPECT_FALSE(Lines(game, "leaf:frame").empty()) << "the game carries on";
}

TEST(Lifecycle, PriorityOrdersComponentsWithinAPhaseThenSceneOrder) {
    struct Late : Component {
        void OnFrameTick() override { Context().Static<ProbeLog>().lines.push_back("late-type"); }
    };
    // Registered inside the test because the type is local to it; being static, the registration
    // runs once even if the test is repeated in the same process.
    static const bool registered =
        RegisterType<Late>("TestLatePriority", [](TypeBuilder<Late>& t) { t.Priority(10); });
    (void)registered;
    Harness game(R"({"format":1,"objects":[
        {"name":"A","components":[{"type":"TestLatePriority"},{"type":"Probe","label":"first"}]},
        {"name":"B","components":[{"type":"Probe","label":"second"}]}]})",
                 HarnessOptions::Bare());
    game.Frame();
    EXPECT_EQ(ProbeLines(game.Context(), "frame"), (std::vector<std::string>{"first:frame", "second:frame"}));
    // Priority reorders components only within a phase: the late ticks still come after the frame
    // tick of the type with priority 10.
    EXPECT_EQ(game.Context().Static<ProbeLog>().lines.back(), "second:late");
    auto all = game.Context().Static<ProbeLog>().lines;
    // That component stands first in the scene, yet its frame tick comes after the one on B.
    // Priority is compared before scene order, and the higher number runs later.
    EXPECT_LT(IndexOf(all, "second:frame"), IndexOf(all, "late-type"));
}
