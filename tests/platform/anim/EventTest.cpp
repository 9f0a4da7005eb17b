// Animation events: order, long updates, loops and the start of a state.
#include "RecordingSink.hpp"
#include "support/CaseName.hpp"

#include <gtest/gtest.h>

namespace platform::test {
namespace {

// The events are pasted in as raw JSON, so the argument must be a complete array. The single state
// sets no loop of its own, which leaves the clip's flag to decide.
std::string OneClip(bool loop, float length, const char* events) {
    return std::string(R"({"format": 1, "clips": [{"name": "c", "length": )") + std::to_string(length) +
           R"(, "loop": )" + (loop ? "true" : "false") + R"(, "events": )" + events +
           R"(}], "states": [{"name": "S", "clip": "c"}]})";
}

// Returns all the events the sink holds, not just those of this call, so a sink used before has to
// be cleared first.
int RunUpdates(AnimatorRuntime& animator, RecordingSink& sink, const std::vector<float>& deltas) {
    for (const float dt : deltas) {
        animator.Update(dt, sink);
    }
    return static_cast<int>(sink.events.size());
}

TEST(AnimatorEvents, PassedInOneLongUpdateAllFireInTimeOrder) {
    // Listed out of order; equal times keep file order.
    AnimatorRuntime animator(Controller(OneClip(false, 1.0f, R"([
        {"t": 0.6, "name": "Late"}, {"t": 0.2, "name": "Early"}, {"t": 0.4, "name": "MidA"},
        {"t": 0.4, "name": "MidB"}, {"t": 0.9, "name": "NotYet"}])")));
    RecordingSink sink;
    animator.Update(0.1f, sink);
    EXPECT_TRUE(sink.events.empty());
    // Time goes from 0.1 to 0.7, which passes 0.2, both events at 0.4 and 0.6, but not 0.9.
    animator.Update(0.6f, sink);
    EXPECT_EQ(sink.EventNames(), (std::vector<std::string>{"Early", "MidA", "MidB", "Late"}));
}

struct LoopCase {
    const char* name;
    bool loop;
    std::vector<float> deltas;
    int fired; // events at 0.25 in a clip of 0.5 s
};

class AnimatorEventLoops : public ::testing::TestWithParam<LoopCase> {};

// The cases differ in how the time is cut into updates; the count must depend only on which event
// times were passed.
TEST_P(AnimatorEventLoops, FireOncePerPass) {
    const auto& c = GetParam();
    AnimatorRuntime animator(Controller(OneClip(c.loop, 0.5f, R"([{"t": 0.25, "name": "Step"}])")));
    RecordingSink sink;
    EXPECT_EQ(RunUpdates(animator, sink, c.deltas), c.fired);
}

// In a looping clip the event falls at 0.25, 0.75, 1.25, 1.75 and so on. SmallSteps runs 2 s and
// meets four of them; one update of 1.3 meets three. LongThenShort stands at 0.1, 1.0, 1.1 and
// 1.3, so its second update fires two and its last one. LandingExactlyOnTheEvent fires on arrival
// at 0.25 and must not fire again when the next update leaves that time; it ends at 0.7, short of
// 0.75.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorEventLoops,
    ::testing::Values(LoopCase{"SmallSteps", true, std::vector<float>(120, 1.0f / 60.0f), 4},
                      LoopCase{"SeveralLoopsInOneUpdate", true, {1.3f}, 3},
                      LoopCase{"LongThenShort", true, {0.1f, 0.9f, 0.1f, 0.2f}, 3},
                      LoopCase{"LandingExactlyOnTheEvent", true, {0.25f, 0.25f, 0.2f}, 1},
                      LoopCase{"NotLoopingFiresOnce", false, {0.3f, 1.0f, 1.0f}, 1},
                      LoopCase{"NotLoopingLongUpdate", false, {5.0f}, 1}),
    platform::testing::NameOfCase{});

TEST(AnimatorEvents, AtZeroFiresWhenTheStateStartsEvenWithoutTimePassing) {
    AnimatorRuntime animator(Controller(R"({"format": 1,
        "clips": [{"name": "once", "length": 0.5, "events": [{"t": 0, "name": "Begin"}, {"t": 0.5, "name": "End"}]},
                  {"name": "loop", "length": 0.5, "loop": true, "events": [{"t": 0, "name": "Loop"}]}],
        "parameters": [{"name": "go", "type": "trigger"}],
        "states": [{"name": "Once", "clip": "once"}, {"name": "Loop", "clip": "loop"}],
        "transitions": [{"from": "Once", "to": "Loop", "conditions": [{"param": "go", "op": "if"}]}]})"));
    RecordingSink sink;
    animator.Update(0.0f, sink); // the default state starts paused (time scale 0)
    EXPECT_EQ(sink.EventNames(), (std::vector<std::string>{"Begin"}));
    // The state has already started, so a second update without time must not repeat Begin. The
    // next two reach 0.3 and 0.6, and End fires at 0.5 although the clip does not loop.
    animator.Update(0.0f, sink);
    animator.Update(0.3f, sink);
    animator.Update(0.3f, sink); // passes the end
    animator.Update(0.3f, sink); // held: nothing more
    EXPECT_EQ(sink.EventNames(), (std::vector<std::string>{"Begin", "End"}));

    sink.Clear();
    animator.SetTrigger("go");
    // The trigger is taken within this update, and the event at 0 of the new state fires in it as
    // well. The 0.1 s already counts for the new state, which is why the next 0.4 lands on its
    // loop point.
    animator.Update(0.1f, sink);
    EXPECT_EQ(sink.EventNames(), (std::vector<std::string>{"Loop"}));
    animator.Update(0.4f, sink); // time 0.5: the second loop starts
    animator.Update(1.0f, sink); // 1.0 and 1.5
    // One from the start, one at 0.5 and two from the last update.
    EXPECT_EQ(sink.EventNames(), (std::vector<std::string>{"Loop", "Loop", "Loop", "Loop"}));
}

TEST(AnimatorEvents, FireAfterTheValuesOfTheirUpdate) {
    AnimatorRuntime animator(Controller(R"({"format": 1,
        "clips": [{"name": "c", "length": 1,
                   "tracks": [{"property": "position.x", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 10}]}],
                   "events": [{"t": 0.5, "name": "Half"}]}],
        "states": [{"name": "S", "clip": "c"}]})"));
    RecordingSink sink;
    // No key gives a negative value, so -1 left over would mean the event never fired.
    float seen = -1;
    // Reads the value from inside the callback; at() throws if the track has not been written yet.
    sink.onEvent = [&](const AnimationEvent&) { seen = sink.floats.at("|position.x"); };
    animator.Update(0.6f, sink);
    // The track runs from 0 to 10 in one second, so 6 is the value at the end of the update. A
    // value sampled at the event's own time would be 5.
    EXPECT_FLOAT_EQ(seen, 6.0f);
}

TEST(AnimatorEvents, CarryTheirArgument) {
    AnimatorRuntime animator(Controller(OneClip(false, 1.0f, R"([
        {"t": 0.1, "name": "None"}, {"t": 0.2, "name": "Int", "arg": 3},
        {"t": 0.3, "name": "Float", "arg": 2.5}, {"t": 0.4, "name": "Text", "arg": "crow"}])")));
    RecordingSink sink;
    animator.Update(0.5f, sink);
    // Stops the test here if an event is lost, since the lines below index the list.
    ASSERT_EQ(sink.events.size(), 4u);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(sink.events[0].arg));
    EXPECT_EQ(std::get<int>(sink.events[1].arg), 3);
    EXPECT_EQ(std::get<float>(sink.events[2].arg), 2.5f);
    EXPECT_EQ(std::get<std::string>(sink.events[3].arg), "crow");
}

TEST(AnimatorEvents, OfAStateLeftBeforeTheyArePassedDoNotFire) {
    AnimatorRuntime animator(Controller(R"({"format": 1,
        "clips": [{"name": "c", "length": 1, "events": [{"t": 0.5, "name": "Shoot"}]}],
        "parameters": [{"name": "stop", "type": "trigger"}],
        "states": [{"name": "Aim", "clip": "c"}, {"name": "Calm"}],
        "transitions": [{"from": "Aim", "to": "Calm", "conditions": [{"param": "stop", "op": "if"}]}]})"));
    RecordingSink sink;
    animator.Update(0.4f, sink);
    animator.SetTrigger("stop");
    // Staying in Aim would bring the time to 0.8 and pass the event at 0.5. The transition has to
    // win over the time step for nothing to fire.
    animator.Update(0.4f, sink);
    EXPECT_TRUE(sink.events.empty());
}

} // namespace
} // namespace platform::test
