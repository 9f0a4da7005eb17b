// Conditions, exit times and how many transitions an update may take.
#include "RecordingSink.hpp"
#include "support/CaseName.hpp"

#include <gtest/gtest.h>

namespace platform::test {
namespace {

// One row per rule: the condition array, what a game would set beforehand, and whether the state
// must change.
struct ConditionCase {
    const char* name;
    const char* conditions; // JSON array
    // Runs between the first and the second update, the point where a change can first affect a
    // transition.
    std::function<void(AnimatorRuntime&)> set;
    bool taken;
};

class AnimatorConditions : public ::testing::TestWithParam<ConditionCase> {};

// The states have no clip and the transition has no exit time, so the conditions alone decide.
// Left untouched, "b" is false, "i" is 2, "f" is 0.5 and "t" is unset; rows that set nothing test
// against these values.
TEST_P(AnimatorConditions, DecideWhetherTheTransitionIsTaken) {
    const auto& c = GetParam();
    const std::string text = std::string(R"({"format": 1,
        "parameters": [{"name": "b", "type": "bool"}, {"name": "i", "type": "int", "default": 2},
                       {"name": "f", "type": "float", "default": 0.5}, {"name": "t", "type": "trigger"}],
        "states": [{"name": "From"}, {"name": "To"}],
        "transitions": [{"from": "From", "to": "To", "conditions": )") +
                             c.conditions + "}]}";
    AnimatorRuntime animator(Controller(text));
    RecordingSink sink;
    // Enters From. The first update takes no transition, so even a condition that already holds
    // has to wait for the next one.
    animator.Update(0.01f, sink);
    c.set(animator);
    animator.Update(0.01f, sink);
    EXPECT_EQ(animator.CurrentState().name, c.taken ? "To" : "From");
}

// Used by rows that test the defaults; the member needs a callable, as the test calls it without
// checking.
const auto kNothing = [](AnimatorRuntime&) {};

// "greater" and "less" are strict: with a threshold of 2, the value 2 satisfies neither, 3 is
// greater and 1 is less. Each comparison is tried on both sides of its boundary, so turning one
// into "or equal" fails a row. The generic lambdas fit the std::function member because it calls
// them with an AnimatorRuntime reference.
INSTANTIATE_TEST_SUITE_P(
    Ops, AnimatorConditions,
    ::testing::Values(
        ConditionCase{"IfTrue", R"([{"param": "b", "op": "if"}])", [](auto& a) { a.SetBool("b", true); },
                      true},
        ConditionCase{"IfFalse", R"([{"param": "b", "op": "if"}])", kNothing, false},
        ConditionCase{"IfNotFalse", R"([{"param": "b", "op": "ifnot"}])", kNothing, true},
        ConditionCase{"IfNotTrue", R"([{"param": "b", "op": "ifnot"}])",
                      [](auto& a) { a.SetBool("b", true); }, false},
        ConditionCase{"IntGreaterAbove", R"([{"param": "i", "op": "greater", "value": 2}])",
                      [](auto& a) { a.SetInt("i", 3); }, true},
        ConditionCase{"IntGreaterEqual", R"([{"param": "i", "op": "greater", "value": 2}])", kNothing, false},
        ConditionCase{"IntLessBelow", R"([{"param": "i", "op": "less", "value": 2}])",
                      [](auto& a) { a.SetInt("i", 1); }, true},
        ConditionCase{"IntLessEqual", R"([{"param": "i", "op": "less", "value": 2}])", kNothing, false},
        ConditionCase{"IntEqualsSame", R"([{"param": "i", "op": "equals", "value": 2}])", kNothing, true},
        ConditionCase{"IntEqualsOther", R"([{"param": "i", "op": "equals", "value": 2}])",
                      [](auto& a) { a.SetInt("i", -2); }, false},
        ConditionCase{"IntNotEqualsOther", R"([{"param": "i", "op": "notequals", "value": 2}])",
                      [](auto& a) { a.SetInt("i", 7); }, true},
        ConditionCase{"IntNotEqualsSame", R"([{"param": "i", "op": "notequals", "value": 2}])", kNothing,
                      false},
        ConditionCase{"FloatGreaterAbove", R"([{"param": "f", "op": "greater", "value": 0.5}])",
                      [](auto& a) { a.SetFloat("f", 0.5001f); }, true},
        ConditionCase{"FloatGreaterEqual", R"([{"param": "f", "op": "greater", "value": 0.5}])", kNothing,
                      false},
        ConditionCase{"FloatLessBelow", R"([{"param": "f", "op": "less", "value": 0.5}])",
                      [](auto& a) { a.SetFloat("f", -3.0f); }, true},
        ConditionCase{"FloatLessEqual", R"([{"param": "f", "op": "less", "value": 0.5}])", kNothing, false},
        // Thresholds compare in single precision: 0.1 in the file is 0.1f, not the double below it.
        ConditionCase{"FloatThresholdIsSinglePrecision", R"([{"param": "f", "op": "greater", "value": 0.1}])",
                      [](auto& a) { a.SetFloat("f", 0.1f); }, false},
        ConditionCase{"TriggerSet", R"([{"param": "t", "op": "if"}])", [](auto& a) { a.SetTrigger("t"); },
                      true},
        ConditionCase{"TriggerUnset", R"([{"param": "t", "op": "if"}])", kNothing, false},
        ConditionCase{"AllMustHold",
                      R"([{"param": "b", "op": "if"}, {"param": "i", "op": "equals", "value": 5}])",
                      [](auto& a) { a.SetBool("b", true); }, false},
        ConditionCase{"AllHold",
                      R"([{"param": "b", "op": "if"}, {"param": "i", "op": "equals", "value": 5}])",
                      [](auto& a) {
                          // Both values are in place before the single deciding update. The row
                          // above sets just the bool, so "i" is still 2 and not 5, and the
                          // transition is refused.
                          a.SetBool("b", true);
                          a.SetInt("i", 5);
                      },
                      true}),
    platform::testing::NameOfCase{});

// One state with a clip of length 1 leaving at an exit time; updates of 0.25 s.
struct ExitTimeCase {
    const char* name;
    bool loop;
    float exitTime;
    // For exit time 0 this is 1 and not 0, because the first update enters the state without
    // looking at its transitions.
    int updatesInState; // updates spent in From (the first one enters it) before the one that leaves
};

class AnimatorExitTime : public ::testing::TestWithParam<ExitTimeCase> {};

// The clip is 1 second long at normal speed, so seconds and normalised time are the same number
// here.
TEST_P(AnimatorExitTime, IsCheckedAgainstNormalisedTime) {
    const auto& c = GetParam();
    const std::string text = std::string(R"({"format": 1,
        "clips": [{"name": "c", "length": 1, "loop": )") +
                             (c.loop ? "true" : "false") + R"(}],
        "states": [{"name": "From", "clip": "c"}, {"name": "To"}],
        "transitions": [{"from": "From", "to": "To", "hasExitTime": true, "exitTime": )" +
                             std::to_string(c.exitTime) + "}]}";
    AnimatorRuntime animator(Controller(text));
    RecordingSink sink;
    // Checked after each update, so an early exit is reported at the update where it happened.
    for (int update = 0; update < c.updatesInState; ++update) {
        animator.Update(0.25f, sink);
        ASSERT_EQ(animator.CurrentState().name, "From") << "left early, at update " << update;
    }
    animator.Update(0.25f, sink);
    EXPECT_EQ(animator.CurrentState().name, "To");
}

// "AfterTwoLoops" needs eight updates to reach 2.0, so the count includes finished loops and does
// not wrap. "PastEndOfHeldClip" shows the same without looping: the pose is held at the end, but
// normalised time goes on to 1.5.
INSTANTIATE_TEST_SUITE_P(Cases, AnimatorExitTime,
                         ::testing::Values(ExitTimeCase{"AtEnd", false, 1.0f, 4},
                                           ExitTimeCase{"Midway", false, 0.5f, 2},
                                           ExitTimeCase{"BetweenUpdates", false, 0.6f, 3},
                                           ExitTimeCase{"AfterTwoLoops", true, 2.0f, 8},
                                           ExitTimeCase{"PastEndOfHeldClip", false, 1.5f, 6},
                                           ExitTimeCase{"ZeroLeavesAtOnce", false, 0.0f, 1}),
                         platform::testing::NameOfCase{});

// An exit time of 0.5 on a loop is met at 0.5, 1.5 and so on, in the update whose evaluation first
// reaches that point. If the conditions fail there, the chance is gone until the next loop, even
// if they come to hold a moment later.
TEST(AnimatorExitTime, BelowOneOnALoopIsOfferedOncePerLoop) {
    AnimatorRuntime animator(Controller(R"({"format": 1,
        "clips": [{"name": "c", "length": 1, "loop": true}],
        "parameters": [{"name": "go", "type": "bool"}],
        "states": [{"name": "From", "clip": "c"}, {"name": "To"}],
        "transitions": [{"from": "From", "to": "To", "hasExitTime": true, "exitTime": 0.5,
                         "conditions": [{"param": "go", "op": "if"}]}]})"));
    RecordingSink sink;
    animator.Update(0.25f, sink); // enters, time 0.25
    animator.Update(0.25f, sink); // time 0.5: the exit point is passed
    animator.Update(0.25f, sink); // offered now, but "go" is false
    animator.SetBool("go", true);
    for (int update = 0; update < 3; ++update) { // evaluated at 0.75, 1.0 and 1.25
        animator.Update(0.25f, sink);
        ASSERT_EQ(animator.CurrentState().name, "From") << update;
    }
    animator.Update(0.25f, sink); // evaluated at 1.5: the second loop's exit point
    EXPECT_EQ(animator.CurrentState().name, "To");
}

// Speed is already part of normalised time: 0.25 s at speed 2 is 0.5, and the second update
// reaches 1.0. The third one sees that and leaves, after half the real time the clip would take at
// speed 1.
TEST(AnimatorExitTime, FollowsStateSpeed) {
    AnimatorRuntime animator(Controller(R"({"format": 1,
        "clips": [{"name": "c", "length": 1}],
        "states": [{"name": "From", "clip": "c", "speed": 2}, {"name": "To"}],
        "transitions": [{"from": "From", "to": "To", "hasExitTime": true, "exitTime": 1}]})"));
    RecordingSink sink;
    animator.Update(0.25f, sink);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    animator.Update(0.25f, sink);
    animator.Update(0.25f, sink);
    EXPECT_EQ(animator.CurrentState().name, "To");
}

// "go" is a bool and stays true after a transition, unlike a trigger, so the chain could run from
// A to D at once. The limit of one transition per update holds it to a single step each time. D
// has no way out, so the fifth update stays there.
TEST(AnimatorTransitions, AtMostOnePerUpdateAndNoneOnTheFirst) {
    AnimatorRuntime animator(Controller(R"({"format": 1,
        "parameters": [{"name": "go", "type": "bool", "default": true}],
        "states": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}],
        "transitions": [
            {"from": "A", "to": "B", "conditions": [{"param": "go", "op": "if"}]},
            {"from": "B", "to": "C", "conditions": [{"param": "go", "op": "if"}]},
            {"from": "C", "to": "D", "conditions": [{"param": "go", "op": "if"}]}]})"));
    RecordingSink sink;
    for (const char* expected : {"A", "B", "C", "D", "D"}) {
        // A zero delta still enters states and evaluates transitions.
        animator.Update(0.0f, sink);
        EXPECT_EQ(animator.CurrentState().name, expected);
    }
    // A newly entered state gets its own update call in the same update, and the state just left
    // gets none.
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"enter:A", "update:A", "enter:B", "update:B", "enter:C",
                                                    "update:C", "enter:D", "update:D", "update:D"}));
}

// Both conditions hold from the start. The transition to Second is written first although First
// comes earlier in the state list, so the result can come from the order of transitions and not
// from the order of states.
TEST(AnimatorTransitions, FileOrderDecidesBetweenTransitionsThatBothHold) {
    AnimatorRuntime animator(Controller(R"({"format": 1,
        "parameters": [{"name": "x", "type": "bool", "default": true}, {"name": "y", "type": "bool", "default": true}],
        "states": [{"name": "Start"}, {"name": "First"}, {"name": "Second"}],
        "transitions": [
            {"from": "Start", "to": "Second", "conditions": [{"param": "y", "op": "if"}]},
            {"from": "Start", "to": "First", "conditions": [{"param": "x", "op": "if"}]}]})"));
    RecordingSink sink;
    animator.Update(0.1f, sink);
    animator.Update(0.1f, sink);
    EXPECT_EQ(animator.CurrentState().name, "Second");
}

} // namespace
} // namespace platform::test
