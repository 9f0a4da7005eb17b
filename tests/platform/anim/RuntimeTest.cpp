// State relays, parameter access by name, and Reset.
#include "RecordingSink.hpp"

#include <gtest/gtest.h>

namespace platform::test {
namespace {

// Both states play the same looping clip, whose event at time 0 marks a fresh start. Slam has no
// transition out, so once entered it stays, and the relay calls can be counted without a state
// change getting in the way.
constexpr const char* kRelayGraph = R"({"format": 1,
    "clips": [{"name": "c", "length": 1, "loop": true, "events": [{"t": 0, "name": "Start"}]}],
    "parameters": [{"name": "slam", "type": "trigger"}, {"name": "speed", "type": "float", "default": 1.5},
                   {"name": "mode", "type": "int", "default": 4}, {"name": "calm", "type": "bool", "default": true}],
    "states": [{"name": "Idle", "clip": "c"},
               {"name": "Slam", "clip": "c", "relays": ["SlamRelay", "ShakeRelay"]}],
    "transitions": [{"from": "Idle", "to": "Slam", "conditions": [{"param": "slam", "op": "if"}]}]})";

// The first update just enters Idle and is wiped from the record. The second takes the transition,
// so "enter", "update" and the time 0 event arrive together. Three more updates bring Slam to
// about 0.4 of a 1 second loop: no wrap, hence no second "Start", and four relay updates in total.
TEST(AnimatorRelays, EntryOnceThenAnUpdateEveryAnimationUpdate) {
    AnimatorRuntime animator(Controller(kRelayGraph));
    RecordingSink sink;
    animator.Update(0.1f, sink);
    sink.Clear();
    // Clear does not touch the relay lists, and Idle's entry and update have already added to
    // them.
    sink.enteredRelays.clear();
    sink.updatedRelays.clear();
    animator.SetTrigger("slam");
    animator.Update(0.1f, sink);
    for (int frame = 0; frame < 3; ++frame) {
        animator.SetTrigger("slam"); // fired every frame by the relay's owner: never re-enters
        animator.Update(0.1f, sink);
    }
    const std::vector<std::string> relays{"SlamRelay", "ShakeRelay"};
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"enter:Slam", "update:Slam", "event:Start", "update:Slam",
                                                    "update:Slam", "update:Slam"}));
    EXPECT_EQ(sink.enteredRelays, (std::vector<std::vector<std::string>>{relays}));
    EXPECT_EQ(sink.updatedRelays, std::vector<std::vector<std::string>>(4, relays));
}

// Five bad writes and one bad read give three warnings, because the report is per name and not per
// call: "Slam" is tried as bool and trigger, "nothing" is written and then read, and "speed" is
// written as int and bool.
TEST(AnimatorParameters, UnknownOrMistypedNamesAreIgnoredAndReportedOncePerName) {
    std::vector<std::string> warnings;
    AnimatorRuntime animator(Controller(kRelayGraph), [&](std::string_view w) { warnings.emplace_back(w); });
    animator.SetBool("Slam", true); // names are case-sensitive
    animator.SetTrigger("Slam");
    animator.SetFloat("nothing", 1.0f);
    animator.SetInt("speed", 3); // a float, not an int
    animator.SetBool("speed", true);
    // Still the default: the int 3 was dropped, not converted to 3.0.
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 1.5f);
    EXPECT_FALSE(animator.GetBool("nothing"));
    // Fatal on a mismatch, since the lines below index into the list.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("\"Slam\""), std::string::npos);
    // The text passed to Controller is loaded under this name, so a warning tells which controller
    // it concerns.
    EXPECT_NE(warnings[0].find("test.json"), std::string::npos);
    EXPECT_NE(warnings[1].find("\"nothing\""), std::string::npos);
    EXPECT_NE(warnings[2].find("is a float"), std::string::npos);
    // Nothing changed, and without a callback nothing is reported or broken.
    AnimatorRuntime silent(Controller(kRelayGraph));
    silent.SetTrigger("nope");
    RecordingSink sink;
    // Two updates are needed: the first enters Idle and takes no transition, so a wrongly accepted
    // "Slam" would show in the second.
    animator.Update(0.1f, sink);
    animator.Update(0.1f, sink);
    EXPECT_EQ(animator.CurrentState().name, "Idle");
}

// No update runs here: parameters can be read and written as soon as the runtime exists, and a
// trigger reads as set until an update or a reset uses it up.
TEST(AnimatorParameters, StartAtTheirDefaultsAndReadBackWrites) {
    AnimatorRuntime animator(Controller(kRelayGraph));
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 1.5f);
    EXPECT_EQ(animator.GetInt("mode"), 4);
    EXPECT_TRUE(animator.GetBool("calm"));
    EXPECT_FALSE(animator.IsTriggerSet("slam"));
    animator.SetFloat("speed", -2.0f);
    animator.SetInt("mode", 9);
    animator.SetBool("calm", false);
    animator.SetTrigger("slam");
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), -2.0f);
    EXPECT_EQ(animator.GetInt("mode"), 9);
    EXPECT_FALSE(animator.GetBool("calm"));
    EXPECT_TRUE(animator.IsTriggerSet("slam"));
    EXPECT_TRUE(animator.HasParameter("mode"));
    EXPECT_FALSE(animator.HasParameter("Mode"));
}

// Leaves something for Reset to undo in each area: another state, a non-zero time, a changed int
// and a pending trigger.
TEST(AnimatorReset, ReturnsToTheDefaultStateAndParametersAndStartsItAgain) {
    AnimatorRuntime animator(Controller(kRelayGraph));
    RecordingSink sink;
    animator.Update(0.1f, sink);
    animator.SetTrigger("slam");
    animator.Update(0.3f, sink);
    animator.SetInt("mode", 1);
    // The first "slam" was used up on entering Slam, so it is set again to have one pending when
    // Reset runs.
    animator.SetTrigger("slam");
    ASSERT_EQ(animator.CurrentState().name, "Slam");

    animator.Reset();
    EXPECT_EQ(animator.CurrentState().name, "Idle");
    EXPECT_EQ(animator.NormalizedTime(), 0.0f);
    EXPECT_EQ(animator.GetInt("mode"), 4);
    EXPECT_FALSE(animator.IsTriggerSet("slam"));
    sink.Clear();
    // Acts like a first update: Idle is entered again and its event at time 0 fires again.
    animator.Update(0.1f, sink);
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"enter:Idle", "update:Idle", "event:Start"}));
}

// One step of 0.5 passes both events, at 0.1 and 0.2. The reset made while "First" is delivered
// must drop "Second", and the interrupted update must not store its own time of 0.5 over the
// reset.
TEST(AnimatorReset, FromInsideAnUpdateStopsThatUpdate) {
    // The binding may reset when an event handler deactivates and reactivates the object.
    AnimatorRuntime animator(Controller(R"({"format": 1,
        "clips": [{"name": "c", "length": 1, "events": [{"t": 0.1, "name": "First"}, {"t": 0.2, "name": "Second"}]}],
        "states": [{"name": "S", "clip": "c"}]})"));
    RecordingSink sink;
    // Captures the animator by reference, so the handler resets the very runtime that is calling
    // it.
    sink.onEvent = [&](const AnimationEvent& e) {
        if (e.name == "First") {
            animator.Reset();
        }
    };
    animator.Update(0.5f, sink);
    EXPECT_EQ(sink.EventNames(), (std::vector<std::string>{"First"}));
    EXPECT_EQ(animator.NormalizedTime(), 0.0f);
}

// Normalised time is seconds times speed divided by clip length. Empty has no clip and counts as 1
// second long, so 0.25 s gives 0.25. Slow gives 1.0 * 0.5 / 2 = 0.25, which also shows that the
// update taking a transition advances the new state by its full delta.
TEST(AnimatorRuntime, StateWithoutAClipTimesAsOneSecondAndSpeedScalesTime) {
    AnimatorRuntime animator(Controller(R"({"format": 1,
        "clips": [{"name": "c", "length": 2}],
        "parameters": [{"name": "go", "type": "trigger"}],
        "states": [{"name": "Empty"}, {"name": "Slow", "clip": "c", "speed": 0.5}],
        "transitions": [{"from": "Empty", "to": "Slow", "conditions": [{"param": "go", "op": "if"}]}]})"));
    RecordingSink sink;
    animator.Update(0.25f, sink);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
    animator.SetTrigger("go");
    animator.Update(1.0f, sink);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
    animator.Update(-1.0f, sink); // a negative delta does not run time backwards
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
}

// Both a null pointer and a default-constructed controller are rejected in the constructor, before
// an update can be asked for.
TEST(AnimatorRuntime, RefusesAControllerItCannotPlay) {
    EXPECT_THROW(AnimatorRuntime(nullptr), std::invalid_argument);
    EXPECT_THROW(AnimatorRuntime(std::make_shared<const AnimatorController>()), std::invalid_argument);
}

} // namespace
} // namespace platform::test
