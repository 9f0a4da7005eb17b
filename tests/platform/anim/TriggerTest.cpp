// Trigger latching and the rule that a trigger leading into the playing state is used up.
#include "RecordingSink.hpp"
#include "support/CaseName.hpp"

#include <gtest/gtest.h>

namespace platform::test {
namespace {

// One frame at 60 updates per second, short enough that many updates pass before a 1 second clip
// ends.
constexpr float kFrame = 1.0f / 60.0f;

// Movement code that fires a trigger on each physics tick must neither restart the playing state
// nor leave a trigger behind that acts later. The test goes through ground, air and landing with
// such repeated firing and expects three state entries in all.
TEST(AnimatorTriggers, PerTickJumpAndIdleNeverBounceTheJumperBackIntoTheAir) {
    AnimatorRuntime animator(ControllerFile("jumper.json"));
    RecordingSink sink;
    // Grounded: the movement code fires "Idle" on every physics tick (several per frame).
    for (int frame = 0; frame < 5; ++frame) {
        animator.SetTrigger("Idle");
        // A trigger is a flag and not a count: setting it twice before an update is the same as
        // setting it once.
        animator.SetTrigger("Idle");
        animator.Update(kFrame, sink);
    }
    // "Idle" leads into the state already playing, so the updates used it up without entering Idle
    // again.
    EXPECT_FALSE(animator.IsTriggerSet("Idle"));
    // Take off, then "Jump" on every airborne tick.
    animator.SetTrigger("Jump");
    animator.Update(kFrame, sink);
    ASSERT_EQ(animator.CurrentState().name, "Air");
    // After the update that entered Air, this is one frame's worth of time. A restart in the next
    // update would give that same value again, so the strict comparison below catches it from the
    // first pass.
    float lastTime = animator.NormalizedTime();
    for (int frame = 0; frame < 30; ++frame) {
        animator.SetTrigger("Jump");
        animator.SetTrigger("Jump");
        animator.Update(kFrame, sink);
        EXPECT_EQ(animator.CurrentState().name, "Air");
        EXPECT_GT(animator.NormalizedTime(), lastTime) << "Air restarted at frame " << frame;
        lastTime = animator.NormalizedTime();
    }
    // The landing frame has one airborne tick, then grounded ticks.
    animator.SetTrigger("Jump");
    // Both triggers are now set while Air plays. "Idle" is taken; "Jump" leads into the playing
    // Air and has to be cleared in the same update, or it would fire from Idle on the next one.
    animator.SetTrigger("Idle");
    animator.Update(kFrame, sink);
    EXPECT_EQ(animator.CurrentState().name, "Idle");
    EXPECT_FALSE(animator.IsTriggerSet("Jump")) << "a stale Jump would pull the jumper back up";
    for (int frame = 0; frame < 10; ++frame) {
        animator.SetTrigger("Idle");
        animator.Update(kFrame, sink);
    }
    // The repeated triggers on the ground, in the air and after landing added no entries.
    EXPECT_EQ(sink.entered, (std::vector<std::string>{"Idle", "Air", "Idle"}));
}

// Two ways of leading into the same state: from any state, and from another state only.
struct GraphCase {
    const char* name;
    const char* controller;
};

class TriggerIntoPlayingState : public ::testing::TestWithParam<GraphCase> {};

// "Attack" names both a trigger and a state. In the second graph the trigger's one transition
// starts at Idle, so while Attack plays nothing can take it, yet it must still be cleared because
// it leads to the playing state.
TEST_P(TriggerIntoPlayingState, IsUsedUpWithoutRestartingIt) {
    AnimatorRuntime animator(Controller(GetParam().controller));
    RecordingSink sink;
    animator.Update(kFrame, sink);
    animator.SetTrigger("Attack");
    animator.Update(kFrame, sink);
    ASSERT_EQ(animator.CurrentState().name, "Attack");
    float lastTime = animator.NormalizedTime();
    // 120 frames are 2 seconds of a 1 second loop, so the clip wraps during the run and a restart
    // at the wrap would be noticed as well.
    for (int frame = 0; frame < 120; ++frame) {
        animator.SetTrigger("Attack");
        animator.Update(kFrame, sink);
        // Checked after each update: the trigger is gone by the end of the same update that saw
        // it.
        EXPECT_FALSE(animator.IsTriggerSet("Attack"));
        // Strictly growing, across the loop's wrap too, because normalised time counts whole
        // loops.
        EXPECT_GT(animator.NormalizedTime(), lastTime);
        lastTime = animator.NormalizedTime();
    }
    EXPECT_GT(lastTime, 1.5f) << "normalised time keeps growing over loops";
    EXPECT_EQ(sink.entered, (std::vector<std::string>{"Idle", "Attack"}));
}

// The second graph gives Attack a transition of its own that waits for "calm", which is never set.
// It shows that having some way out does not keep the trigger alive; the way out would have to use
// that trigger.
INSTANTIATE_TEST_SUITE_P(Graphs, TriggerIntoPlayingState,
                         ::testing::Values(GraphCase{"FromAnyState", R"({"format": 1,
        "clips": [{"name": "swing", "length": 1, "loop": true}],
        "parameters": [{"name": "Attack", "type": "trigger"}],
        "states": [{"name": "Idle"}, {"name": "Attack", "clip": "swing"}],
        "anyStateTransitions": [{"to": "Attack", "conditions": [{"param": "Attack", "op": "if"}]}]})"},
                                           GraphCase{"FromIdleOnly", R"({"format": 1,
        "clips": [{"name": "swing", "length": 1, "loop": true}],
        "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "calm", "type": "bool"}],
        "states": [{"name": "Idle"}, {"name": "Attack", "clip": "swing"}],
        "transitions": [{"from": "Idle", "to": "Attack", "conditions": [{"param": "Attack", "op": "if"}]},
                        {"from": "Attack", "to": "Idle", "conditions": [{"param": "calm", "op": "if"}]}]})"}),
                         platform::testing::NameOfCase{});

// Idle -> Attack on "attack"; Attack leaves only at its end; "death" leads into Death.
constexpr const char* kDeathWhileAttacking = R"({"format": 1,
    "clips": [{"name": "swing", "length": 1}],
    "parameters": [{"name": "attack", "type": "trigger"}, {"name": "death", "type": "trigger"}],
    "states": [{"name": "Idle"}, {"name": "Attack", "clip": "swing"}, {"name": "Death"}],
    "transitions": [
        {"from": "Idle", "to": "Attack", "conditions": [{"param": "attack", "op": "if"}]},
        {"from": "Attack", "to": "Death", "hasExitTime": true, "exitTime": 1,
         "conditions": [{"param": "death", "op": "if"}]},
        {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1},
        {"from": "Idle", "to": "Death", "conditions": [{"param": "death", "op": "if"}]}]})";

// "death" is set at time 0.2, far too early for the exit time of 1. It leads to a state that is
// not playing, so it is not used up and stays set until the transition can be taken.
TEST(AnimatorTriggers, OneShotTriggerWaitsForTheExitTimeThenIsTaken) {
    AnimatorRuntime animator(Controller(kDeathWhileAttacking));
    RecordingSink sink;
    animator.Update(0.1f, sink);
    animator.SetTrigger("attack");
    animator.Update(0.1f, sink);
    ASSERT_EQ(animator.CurrentState().name, "Attack");
    animator.Update(0.1f, sink);
    animator.SetTrigger("death");
    // Seven steps of 0.1 take Attack from 0.2 to 0.9.
    for (int frame = 0; frame < 7; ++frame) {
        animator.Update(0.1f, sink);
        EXPECT_EQ(animator.CurrentState().name, "Attack");
        EXPECT_TRUE(animator.IsTriggerSet("death"));
    }
    // Normalised time is 0.9 and reaches 1.0 after this update; the next one leaves.
    animator.Update(0.1f, sink);
    EXPECT_EQ(animator.CurrentState().name, "Attack");
    // Evaluated at 1.0, where the plain transition to Idle holds as well. The one to Death is
    // listed before it and wins; in the other order Idle would be entered first.
    animator.Update(0.1f, sink);
    EXPECT_EQ(animator.CurrentState().name, "Death");
    EXPECT_FALSE(animator.IsTriggerSet("death"));
    EXPECT_EQ(sink.entered, (std::vector<std::string>{"Idle", "Attack", "Death"}));
}

// Attack has no use for "death", and "death" does not lead to Attack, so neither rule for clearing
// a trigger applies and it passes through untouched.
TEST(AnimatorTriggers, TriggerLatchesThroughAStateThatCannotUseIt) {
    // Without the Attack -> Death transition the trigger waits through Attack and Idle takes it.
    AnimatorRuntime animator(Controller(R"({"format": 1,
        "clips": [{"name": "swing", "length": 0.5}],
        "parameters": [{"name": "attack", "type": "trigger"}, {"name": "death", "type": "trigger"}],
        "states": [{"name": "Idle"}, {"name": "Attack", "clip": "swing"}, {"name": "Death"}],
        "transitions": [
            {"from": "Idle", "to": "Attack", "conditions": [{"param": "attack", "op": "if"}]},
            {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1},
            {"from": "Idle", "to": "Death", "conditions": [{"param": "death", "op": "if"}]}]})"));
    RecordingSink sink;
    animator.Update(0.1f, sink);
    animator.SetTrigger("attack");
    // Only one transition is taken per update, so "attack" is used up here and "death" stays
    // pending.
    animator.SetTrigger("death"); // Idle -> Attack comes first in file order and wins
    animator.Update(0.1f, sink);
    ASSERT_EQ(animator.CurrentState().name, "Attack");
    // Runs until the state changes instead of for a fixed count, so the test does not depend on
    // how steps of 0.1 add up to 0.5.
    while (animator.CurrentState().name == "Attack") {
        EXPECT_TRUE(animator.IsTriggerSet("death"));
        animator.Update(0.1f, sink);
    }
    // Idle is really entered for one update before Death, because leaving Attack and leaving Idle
    // cannot happen in the same update.
    EXPECT_EQ(animator.CurrentState().name, "Idle");
    animator.Update(0.1f, sink);
    EXPECT_EQ(animator.CurrentState().name, "Death");
    EXPECT_FALSE(animator.IsTriggerSet("death"));
}

// Two rules meet here: "attack" leads into the playing Attack, which would use it up, but Attack's
// own transition also waits for it. The second takes priority, so a press made before the exit
// time is remembered and acts when 0.8 is reached.
TEST(AnimatorTriggers, TriggerIntoPlayingStateIsKeptWhenThatStateCanUseItLater) {
    // A combo: "attack" leads into Attack, and Attack itself moves on with it at 0.8.
    AnimatorRuntime animator(Controller(R"({"format": 1,
        "clips": [{"name": "swing", "length": 1}],
        "parameters": [{"name": "attack", "type": "trigger"}],
        "states": [{"name": "Idle"}, {"name": "Attack", "clip": "swing"}, {"name": "Attack2", "clip": "swing"}],
        "transitions": [
            {"from": "Idle", "to": "Attack", "conditions": [{"param": "attack", "op": "if"}]},
            {"from": "Attack", "to": "Attack2", "hasExitTime": true, "exitTime": 0.8,
             "conditions": [{"param": "attack", "op": "if"}]}]})"));
    RecordingSink sink;
    animator.Update(0.1f, sink);
    animator.SetTrigger("attack");
    animator.Update(0.1f, sink);
    // Brings Attack to 0.3, well short of 0.8, so that the next press counts as an early one.
    animator.Update(0.2f, sink);
    // The first press was used up on entering Attack; this one is the press that should carry the
    // combo on.
    animator.SetTrigger("attack");
    animator.Update(0.2f, sink); // evaluated at 0.3: not yet, and the trigger is kept
    EXPECT_EQ(animator.CurrentState().name, "Attack");
    EXPECT_TRUE(animator.IsTriggerSet("attack"));
    animator.Update(0.2f, sink); // evaluated at 0.5, too early
    animator.Update(0.2f, sink); // evaluated at 0.7, too early
    EXPECT_EQ(animator.CurrentState().name, "Attack");
    animator.Update(0.2f, sink); // evaluated at 0.9
    EXPECT_EQ(animator.CurrentState().name, "Attack2");
    // Taking the transition uses the trigger up, although the new state plays the same clip.
    EXPECT_FALSE(animator.IsTriggerSet("attack"));
}

// A transition that fails on one condition must not use up the trigger of another. Here "hit"
// holds and "armed" does not, so five updates pass with "hit" still set.
TEST(AnimatorTriggers, UntakenTransitionLeavesItsTriggerSetAndResetTriggerClearsIt) {
    AnimatorRuntime animator(Controller(R"({"format": 1,
        "parameters": [{"name": "hit", "type": "trigger"}, {"name": "armed", "type": "bool"}],
        "states": [{"name": "Idle"}, {"name": "Hurt"}],
        "transitions": [{"from": "Idle", "to": "Hurt",
                         "conditions": [{"param": "hit", "op": "if"}, {"param": "armed", "op": "if"}]}]})"));
    RecordingSink sink;
    animator.Update(kFrame, sink);
    animator.SetTrigger("hit");
    for (int frame = 0; frame < 5; ++frame) {
        animator.Update(kFrame, sink);
    }
    EXPECT_TRUE(animator.IsTriggerSet("hit"));
    // Cleared before "armed" becomes true. Had the trigger survived, the next update would have
    // both conditions and go to Hurt.
    animator.ResetTrigger("hit");
    animator.SetBool("armed", true);
    animator.Update(kFrame, sink);
    EXPECT_EQ(animator.CurrentState().name, "Idle");
    // With "armed" still true, a fresh trigger is all that is missing, which shows that the
    // transition itself works and that the earlier refusal came from the reset.
    animator.SetTrigger("hit");
    animator.Update(kFrame, sink);
    EXPECT_EQ(animator.CurrentState().name, "Hurt");
    EXPECT_FALSE(animator.IsTriggerSet("hit"));
}

// Starts in a state with a transition of its own that competes with the any-state one, then checks
// that the any-state transition cannot restart its own target.
TEST(AnimatorTriggers, AnyStateTransitionLeavesEveryStateAndComesBeforeTheStatesOwn) {
    AnimatorRuntime animator(ControllerFile("jumper.json"));
    RecordingSink sink;
    animator.Update(kFrame, sink);
    // A bool stays set, so "Walk" is still true while Death plays below and must not lead out of
    // it.
    animator.SetBool("Walk", true);
    animator.Update(kFrame, sink);
    ASSERT_EQ(animator.CurrentState().name, "Run");
    // Both Run -> Air and any-state -> Death hold: the any-state one wins.
    animator.SetTrigger("Jump");
    // Set after "Jump", but the order of the calls has no influence: triggers are flags, and the
    // controller decides between them.
    animator.SetTrigger("Death");
    animator.Update(kFrame, sink);
    EXPECT_EQ(animator.CurrentState().name, "Death");
    // Death leaves only on "Ress"; walking, idling, jumping and dying again change nothing.
    const float before = animator.NormalizedTime();
    // "Death" is fired on each pass and would match the any-state transition while Death is
    // playing. The growing time and the single "Death" in the entered list show that it is used up
    // without a restart.
    for (int frame = 0; frame < 20; ++frame) {
        animator.SetTrigger("Idle");
        animator.SetTrigger("Death");
        animator.Update(kFrame, sink);
    }
    EXPECT_EQ(animator.CurrentState().name, "Death");
    EXPECT_GT(animator.NormalizedTime(), before);
    animator.SetTrigger("Ress");
    animator.Update(kFrame, sink);
    EXPECT_EQ(animator.CurrentState().name, "Ress");
    // Air is missing, so the "Jump" that lost to "Death" did not take effect later.
    EXPECT_EQ(sink.entered, (std::vector<std::string>{"Idle", "Run", "Death", "Ress"}));
}

// Builds a new runtime for each start state, so no trigger or bool carries over from one pass to
// the next. The branches set what leads to that state, and the shared update after them takes the
// transition.
TEST(AnimatorTriggers, AnyStateTransitionIsTakenFromEachState) {
    for (const char* start : {"Idle", "Run", "Air", "Ress"}) {
        AnimatorRuntime animator(ControllerFile("jumper.json"));
        RecordingSink sink;
        animator.Update(kFrame, sink);
        // Wrapped in a string_view to compare the text; comparing two const char pointers would
        // compare addresses.
        if (std::string_view(start) == "Run") {
            animator.SetBool("Walk", true);
        } else if (std::string_view(start) == "Air") {
            animator.SetTrigger("Jump");
        } else if (std::string_view(start) == "Ress") {
            animator.SetTrigger("Death");
            // Ress is reached by way of Death, and one update takes at most one transition, so
            // this path needs an update of its own before "Ress" is set.
            animator.Update(kFrame, sink);
            animator.SetTrigger("Ress");
        }
        animator.Update(kFrame, sink);
        // Confirms the starting point first, as otherwise a failed setup could pass for a working
        // any-state transition. For Idle, the update above simply stays in place.
        ASSERT_EQ(animator.CurrentState().name, start);
        animator.SetTrigger("Death");
        animator.Update(kFrame, sink);
        EXPECT_EQ(animator.CurrentState().name, "Death") << "from " << start;
    }
}

} // namespace
} // namespace platform::test
