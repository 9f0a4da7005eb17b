/*
 * Checks routines, which are coroutines that wait across frames, and delayed calls, which run an
 * operation by its name. Waiter's routines add a word to steps at each point they reach, so a test
 * runs some frames and reads off how far they got. A routine is made by calling the member and
 * begins once handed to StartRoutine. The delayed calls use Probe and count in its counter.
 */
#include "Probe.hpp"
#include "platform/core/Register.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

class Waiter : public Component {
public:
    std::vector<std::string> steps;
    bool flag = false;

    Routine WaitSeconds(float s) {
        steps.push_back("start");
        co_await Seconds(s);
        // The tests look at the number of steps: one means still waiting, two means resumed.
        steps.push_back("after@" + std::to_string(Time().Time()));
    }
    Routine WaitFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame();
            steps.push_back("frame");
        }
    }
    Routine WaitFlag() {
        // The condition reads flag through this at each check, so the component has to outlive the
        // wait.
        co_await Until([this] { return flag; });
        steps.push_back("flag");
    }
    Routine HideSelfThenContinue() {
        co_await NextFrame();
        // Deactivating the object doesn't cut the running step short: "hidden" is still logged,
        // and the routine ends at its next wait.
        Object().SetActive(false);
        steps.push_back("hidden");
        co_await NextFrame();
        steps.push_back("never");
    }
    // The reference is taken by value so that it lives in the coroutine's own frame across the
    // wait.
    Routine Fail(Ref<SceneObject> missing) {
        co_await NextFrame();
        missing->name = "x";
        steps.push_back("never");
    }
};

[[maybe_unused]] const bool registered = RegisterType<Waiter>("TestWaiter", nullptr);

// Two Waiters on one object let a test act on one and see that the other is left alone.
constexpr const char* kScene = R"({"format":1,"objects":[{"name":"W","components":[{"type":"TestWaiter"},
    {"type":"TestWaiter"}]}]})";

std::vector<Ref<Waiter>> Waiters(Harness& game) {
    return game.Object("W").GetComponents<Waiter>();
}

} // namespace

TEST(Routines, RunSynchronouslyUpToTheFirstWait) {
    Harness game(kScene, HarnessOptions::Bare());
    auto w = Waiters(game)[0];
    w->StartRoutine(w->WaitSeconds(1));
    EXPECT_EQ(w->steps, (std::vector<std::string>{"start"}));
}

TEST(Routines, SecondsResumeOnTheFirstFrameAtOrPastTheWait) {
    struct Case {
        float wait;
        int framesBeforeResume; // frames of 0.1 s
    };
    // With frames of 0.1 s, a wait of 0.25 is still open after the second frame (0.2) and over on
    // the third (0.3). A wait of zero still takes one frame.
    for (const Case c : {Case{0.25f, 3}, Case{0.3f, 3}, Case{0.0f, 1}, Case{1.0f, 10}}) {
        Harness game(kScene, HarnessOptions::Bare());
        auto w = Waiters(game)[0];
        w->StartRoutine(w->WaitSeconds(c.wait));
        int frames = 0;
        // The limit of 100 frames turns a routine that doesn't resume into a failed test instead
        // of an endless loop.
        while (w->steps.size() < 2 && frames < 100) {
            game.Frame(0.1f);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesBeforeResume) << "wait " << c.wait;
    }
}

TEST(Routines, TimeScaleZeroFreezesSecondsButNotFrames) {
    Harness game(kScene, HarnessOptions::Bare());
    auto w = Waiters(game);
    w[0]->StartRoutine(w[0]->WaitSeconds(0.1f));
    w[1]->StartRoutine(w[1]->WaitFrames(3));
    game.Context().clock.SetTimeScale(0);
    // At scale zero these 20 frames add no game time, so the 0.1 s wait stays open while the three
    // frame waits run out.
    game.Frames(20);
    EXPECT_EQ(w[0]->steps.size(), 1u);
    EXPECT_EQ(w[1]->steps.size(), 3u);
    game.Context().clock.SetTimeScale(1);
    game.RunFor(0.2f);
    EXPECT_EQ(w[0]->steps.size(), 2u);
}

TEST(Routines, UntilIsCheckedOncePerFrame) {
    Harness game(kScene, HarnessOptions::Bare());
    auto w = Waiters(game)[0];
    w->StartRoutine(w->WaitFlag());
    game.Frames(3);
    EXPECT_TRUE(w->steps.empty());
    w->flag = true;
    game.Frame();
    EXPECT_EQ(w->steps, (std::vector<std::string>{"flag"}));
}

TEST(Routines, DeactivationAndDestructionEndThemButDisablingDoesNot) {
    Harness game(kScene, HarnessOptions::Bare());
    auto w = Waiters(game);
    w[0]->StartRoutine(w[0]->WaitFrames(100));
    w[0]->SetEnabled(false);
    game.Frames(2);
    EXPECT_EQ(w[0]->steps.size(), 2u) << "a disabled component's routines go on";

    game.Object("W").SetActive(false);
    game.Frames(2);
    game.Object("W").SetActive(true);
    game.Frames(2);
    // Still the two steps from before the deactivation, although two frames have passed since the
    // object came back.
    EXPECT_EQ(w[0]->steps.size(), 2u) << "deactivation ended it, and nothing restarts it";

    w[1]->StartRoutine(w[1]->WaitFrames(100));
    game.GetScene().Destroy(game.Object("W"));
    game.Frame();
    // The frame after Destroy has removed the object, so the handle reads empty and its routine
    // has left the scheduler.
    EXPECT_FALSE(w[1]);
    EXPECT_EQ(game.GetScene().Scheduler().RoutineCount(), 0u);
}

TEST(Routines, StopAllEndsOnlyThatComponentsRoutines) {
    Harness game(kScene, HarnessOptions::Bare());
    auto w = Waiters(game);
    w[0]->StartRoutine(w[0]->WaitFrames(10));
    w[0]->StartRoutine(w[0]->WaitFrames(10));
    w[1]->StartRoutine(w[1]->WaitFrames(10));
    // Ends both routines of the first Waiter. The second sits on the same object and goes on, so
    // the stop goes by component.
    w[0]->StopAllRoutines();
    game.Frames(2);
    EXPECT_TRUE(w[0]->steps.empty());
    EXPECT_EQ(w[1]->steps.size(), 2u);
}

TEST(Routines, ARoutineThatDeactivatesItsOwnObjectEndsSafely) {
    Harness game(kScene, HarnessOptions::Bare());
    auto w = Waiters(game)[0];
    w->StartRoutine(w->HideSelfThenContinue());
    // Four frames are more than the routine's two waits need, so "never" would have shown up by
    // now.
    game.Frames(4);
    EXPECT_EQ(w->steps, (std::vector<std::string>{"hidden"}));
}

TEST(Routines, AFailingStepIsLoggedAndTheGameGoesOn) {
    Harness game(kScene, HarnessOptions::Bare());
    auto w = Waiters(game);
    // The empty reference throws after the first wait, inside the scheduler's frame and not in
    // this call. The other routine has to finish its three frames regardless.
    w[0]->StartRoutine(w[0]->Fail(Ref<SceneObject>()));
    w[1]->StartRoutine(w[1]->WaitFrames(3));
    game.Frames(3);
    EXPECT_TRUE(w[0]->steps.empty());
    EXPECT_EQ(w[1]->steps.size(), 3u);
    EXPECT_TRUE(game.EngineLogMentions("routine"));
    EXPECT_EQ(game.GetScene().Scheduler().RoutineCount(*w[0]), 0u);
}

TEST(DelayedCalls, OnceRepeatingDuplicatesAndCancel) {
    Harness game(R"({"format":1,"objects":[{"name":"P","components":[{"type":"Probe"}]}]})",
                 HarnessOptions::Bare());
    auto& p = game.Find<Probe>("P");
    p.Invoke("Count", 0.3f);
    p.Invoke("Count", 0.3f); // every request schedules its own call
    game.RunFor(0.25f);
    EXPECT_EQ(p.counter, 0);
    // Brings the total to 0.35 s, past the 0.3 s delay, so both requests have fired.
    game.RunFor(0.1f);
    EXPECT_EQ(p.counter, 2);

    p.counter = 0;
    p.InvokeRepeating("Count", 0, 0.5f);
    game.Frame();
    EXPECT_EQ(p.counter, 1) << "delay 0 calls on the next run";
    // After the first call on the frame above, the 0.5 s interval gives two more within this
    // second, three in all.
    game.RunFor(1.0f);
    EXPECT_EQ(p.counter, 3);
    EXPECT_TRUE(p.IsInvoking("Count"));
    p.CancelInvoke("Count");
    game.RunFor(1.0f);
    EXPECT_EQ(p.counter, 3);
    EXPECT_FALSE(p.IsInvoking("Count"));
}

TEST(DelayedCalls, DeactivationKeepsThemDestructionCancelsThem) {
    Harness game(R"({"format":1,"objects":[{"name":"P","components":[{"type":"Probe"}]}]})",
                 HarnessOptions::Bare());
    auto& p = game.Find<Probe>("P");
    p.Invoke("Count", 0.1f);
    game.Object("P").SetActive(false);
    game.RunFor(0.2f);
    // Unlike a routine, a pending call survives the deactivation of its object.
    EXPECT_EQ(p.counter, 1);

    p.Invoke("Count", 0.1f);
    game.GetScene().Destroy(game.Object("P"));
    game.Frame();
    EXPECT_EQ(game.GetScene().Scheduler().PendingCallCount(), 0u);
}

TEST(DelayedCalls, AnUnknownOperationIsRefusedAndLogged) {
    Harness game(R"({"format":1,"objects":[{"name":"P","components":[{"type":"Probe"}]}]})",
                 HarnessOptions::Bare());
    game.Find<Probe>("P").Invoke("NoSuchThing", 0.1f);
    // The name is checked when Invoke is called: the log entry is there before a frame has run,
    // and nothing is queued.
    EXPECT_TRUE(game.EngineLogMentions("NoSuchThing"));
    EXPECT_EQ(game.GetScene().Scheduler().PendingCallCount(), 0u);
}
