// The animation file loader: what it accepts and how it names what it refuses.
#include "RecordingSink.hpp"
#include "support/CaseName.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace platform::test {
namespace {

using nlohmann::json;

// The base of the refusal cases, which reach into it by index, so the order of its entries
// matters. Track 0 is a number track and track 1 a bool one; the parameters are bool, int, float
// and trigger in that order. Transition 0 waits on "go" and the any-state transition on "t". A new
// entry belongs at the end of its list, or the pointers and expected messages below shift. Each
// call returns a fresh document, so a test may change it freely.
json ValidFile() {
    return json::parse(R"({
        "format": 1,
        "clips": [{"name": "idle", "length": 1, "loop": true,
                   "tracks": [{"target": "Body", "property": "position.y", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 1}]},
                              {"target": "Body", "property": "active", "keys": [{"t": 0, "v": true}]}],
                   "events": [{"t": 0.5, "name": "Step"}]}],
        "parameters": [{"name": "go", "type": "bool"}, {"name": "n", "type": "int"},
                       {"name": "f", "type": "float"}, {"name": "t", "type": "trigger"}],
        "states": [{"name": "Idle", "clip": "idle"}, {"name": "Run", "clip": "idle"}],
        "defaultState": "Idle",
        "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"param": "go", "op": "if"}]}],
        "anyStateTransitions": [{"to": "Idle", "conditions": [{"param": "t", "op": "if"}]}]
    })");
}

// Shows that the base file has no fault of its own; without that, a refusal below could come from
// the base and not from the changed field.
TEST(AnimatorLoader, AcceptsTheValidFile) {
    const auto result = ParseAnimatorController(ValidFile(), "valid.json");
    // Has to stop the test on failure, because the controller is dereferenced below.
    ASSERT_TRUE(result.Ok());
    EXPECT_TRUE(result.errors.empty());
    EXPECT_EQ(result.controller->states.size(), 2u);
    EXPECT_EQ(result.controller->file, "valid.json");
}

// One change to the valid file and the error it must raise. As null means removal, a case cannot
// place a JSON null in the file.
struct BadField {
    const char* name;
    const char* pointer; // where to change the valid file
    json value;          // what to put there; null removes the member
    const char* message; // part of the expected error, after "bad.json: "
};

class AnimatorLoaderRefuses : public ::testing::TestWithParam<BadField> {};

// Applies the change to a fresh copy, parses it, and then checks two things: every error starts
// with the file name, and at least one contains the expected text. The other errors are not
// compared, since one change can upset more than one rule.
TEST_P(AnimatorLoaderRefuses, NamingTheFileAndTheField) {
    const auto& c = GetParam();
    auto data = ValidFile();
    const json::json_pointer pointer(c.pointer);
    if (c.value.is_null()) {
        // Removal goes through the parent, which must be an object because the last part of the
        // pointer is used as a member name. For "/format" the parent is the document itself.
        data[pointer.parent_pointer()].erase(pointer.back());
    } else {
        // Assigning through a pointer creates what is not there yet. "/transitions/0/exittime"
        // adds a member, and "/clips/1" appends a second clip because the list holds one.
        data[pointer] = c.value;
    }
    const auto result = ParseAnimatorController(data, "bad.json");
    EXPECT_FALSE(result.Ok());
    ASSERT_FALSE(result.errors.empty());
    bool found = false;
    for (const auto& error : result.errors) {
        // Finding the prefix at position 0 means the error starts with it; a file name further
        // inside would not do.
        EXPECT_EQ(error.rfind("bad.json: ", 0), 0u) << error;
        found = found || error.find(c.message) != std::string::npos;
    }
    EXPECT_TRUE(found) << "no error contains: " << c.message << "\nfirst error: " << result.errors.front();
}

// Many cases work through what the valid file already holds. DuplicateTrack turns the "active"
// track of Body into a second "position.y" one; SelfTransition points the transition from Idle
// back at Idle. KeysOutOfOrder puts key 1 at -0.0001, before key 0 at 0 and also before the clip's
// start, so it expects just the field and no reason. Where parameter and operator must change
// together, the whole condition is replaced: "f" with equals fails on the operator, while "n" with
// equals is a valid pair and fails only on its value 1.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorLoaderRefuses,
    ::testing::Values(
        BadField{"MissingFormat", "/format", nullptr, "format: missing"},
        BadField{"NewerFormat", "/format", 2, "format: unsupported version 2"},
        BadField{"ZeroLength", "/clips/0/length", 0, "clips[0].length: must be above 0"},
        BadField{"LoopNotBool", "/clips/0/loop", "yes", "clips[0].loop: expected true or false"},
        BadField{"UnknownProperty", "/clips/0/tracks/0/property", "position.w",
                 "clips[0].tracks[0].property: unknown property \"position.w\""},
        BadField{"EnabledWithoutComponent", "/clips/0/tracks/1/property", "enabled",
                 "clips[0].tracks[1].component: \"enabled\" needs the component type"},
        BadField{"ComponentOnOtherProperty", "/clips/0/tracks/0/component", "Slider",
                 "clips[0].tracks[0].component: only used with"},
        BadField{"AbsoluteTarget", "/clips/0/tracks/0/target", "/Body", "clips[0].tracks[0].target"},
        BadField{"DuplicateTrack", "/clips/0/tracks/1/property", "position.y",
                 "already animated by another track"},
        BadField{"BoolKeyNotBool", "/clips/0/tracks/1/keys/0/v", 1,
                 "clips[0].tracks[1].keys[0].v: expected true or false"},
        BadField{"FloatKeyNotNumber", "/clips/0/tracks/0/keys/1/v", "high",
                 "clips[0].tracks[0].keys[1].v: expected a number"},
        BadField{"KeyWithoutValue", "/clips/0/tracks/0/keys/1/v", nullptr,
                 "clips[0].tracks[0].keys[1].v: missing"},
        BadField{"KeysOutOfOrder", "/clips/0/tracks/0/keys/1/t", -0.0001, "clips[0].tracks[0].keys[1].t"},
        BadField{"KeyBeyondClip", "/clips/0/tracks/0/keys/1/t", 1.5,
                 "clips[0].tracks[0].keys[1].t: outside the clip"},
        BadField{"NoKeys", "/clips/0/tracks/0/keys", json::array(),
                 "clips[0].tracks[0].keys: needs at least one key"},
        BadField{"UnknownEase", "/clips/0/tracks/0/keys/0/ease", "bounce", "clips[0].tracks[0].keys[0].ease"},
        BadField{"EaseOnBoolTrack", "/clips/0/tracks/1/ease", "smooth",
                 "clips[0].tracks[1].ease: bool and sprite"},
        BadField{"EventWithoutName", "/clips/0/events/0/name", nullptr, "clips[0].events[0].name: missing"},
        BadField{"EventBeyondClip", "/clips/0/events/0/t", 2, "clips[0].events[0].t: outside the clip"},
        BadField{"EventArgBool", "/clips/0/events/0/arg", true, "clips[0].events[0].arg"},
        BadField{"DuplicateClip", "/clips/1", json::parse(R"({"name": "idle", "length": 1})"),
                 "clips[1].name: another clip"},
        BadField{"ParameterType", "/parameters/0/type", "boolean", "parameters[0].type: expected bool"},
        BadField{"DuplicateParameter", "/parameters/1/name", "go", "parameters[1].name: another parameter"},
        BadField{"IntDefaultNotInteger", "/parameters/1/default", 1.5,
                 "parameters[1].default: expected an integer"},
        BadField{"TriggerDefaultSet", "/parameters/3/default", true, "parameters[3].default"},
        BadField{"NoStates", "/states", nullptr, "states: missing"},
        BadField{"EmptyStates", "/states", json::array(), "states: needs at least one state"},
        BadField{"UnknownClip", "/states/0/clip", "walk", "states[0].clip: no clip is called \"walk\""},
        BadField{"DuplicateState", "/states/1/name", "Idle", "states[1].name: another state"},
        BadField{"NegativeSpeed", "/states/0/speed", -1, "states[0].speed"},
        BadField{"RelayNotName", "/states/0/relays", json::array({""}), "states[0].relays[0]"},
        BadField{"UnknownDefault", "/defaultState", "Walk", "defaultState: no state is called \"Walk\""},
        BadField{"UnknownTarget", "/transitions/0/to", "Walk", "transitions[0].to: no state is called"},
        BadField{"UnknownSource", "/transitions/0/from", "Walk", "transitions[0].from: no state is called"},
        BadField{"SelfTransition", "/transitions/0/to", "Idle",
                 "transitions[0].to: leads back into its own state"},
        BadField{"NothingToWaitFor", "/transitions/0/conditions", json::array(),
                 "transitions[0]: needs conditions or an exit time"},
        BadField{"MisspeltField", "/transitions/0/exittime", 1, "transitions[0].exittime: unknown field"},
        BadField{"FromOnAnyState", "/anyStateTransitions/0/from", "Run",
                 "anyStateTransitions[0].from: unknown field"},
        BadField{"UnknownParam", "/transitions/0/conditions/0/param", "Go",
                 "transitions[0].conditions[0].param: no parameter is called \"Go\""},
        BadField{"UnknownOp", "/transitions/0/conditions/0/op", "is", "transitions[0].conditions[0].op"},
        BadField{"TriggerIfNot", "/anyStateTransitions/0/conditions/0/op", "ifnot",
                 "anyStateTransitions[0].conditions[0].op: \"t\" takes if"},
        BadField{"BoolGreater", "/transitions/0/conditions/0/op", "greater", "\"go\" takes if or ifnot"},
        BadField{"FloatEquals", "/transitions/0/conditions/0",
                 json::parse(R"({"param": "f", "op": "equals", "value": 1})"), "\"f\" takes greater or less"},
        BadField{"IntValueNotInteger", "/transitions/0/conditions/0",
                 json::parse(R"({"param": "n", "op": "equals", "value": 1.5})"),
                 "transitions[0].conditions[0].value: expected an integer"},
        BadField{"MissingValue", "/transitions/0/conditions/0",
                 json::parse(R"({"param": "f", "op": "less"})"),
                 "transitions[0].conditions[0].value: missing"},
        BadField{"ValueWithIf", "/transitions/0/conditions/0/value", 1,
                 "transitions[0].conditions[0].value: not used with if"},
        BadField{"NegativeExitTime", "/transitions/0/exitTime", -0.5, "transitions[0].exitTime"},
        BadField{"TwoLayers", "/layers", json::parse(R"([{"states": []}, {"states": []}])"),
                 "layers: exactly one layer"}),
    platform::testing::NameOfCase{});

// The three faults sit in different sections, a clip, a state and a transition, so the parser has
// to go on past a broken section to report them all.
TEST(AnimatorLoader, ReportsEveryFaultOfAFileNotJustTheFirst) {
    auto data = ValidFile();
    data["clips"][0]["length"] = -1;
    data["states"][1]["clip"] = "missing";
    data["transitions"][0]["conditions"][0]["param"] = "missing";
    const auto result = ParseAnimatorController(data, "bad.json");
    EXPECT_FALSE(result.Ok());
    // At least three, not exactly three: the bad length may bring further errors, as the keys and
    // the event of that clip have times measured against it.
    EXPECT_GE(result.errors.size(), 3u);
}

// Covers two kinds of refusal. The first text breaks off in the middle and is not JSON; "[1, 2]"
// and "42" are valid JSON but have no fields to read. Both kinds must come back as errors with the
// file name in front, not as an exception.
TEST(AnimatorLoader, RefusesTextThatIsNotAnObjectOrNotJson) {
    for (const char* text : {"{\"format\": 1, \"states\": [", "[1, 2]", "", "42"}) {
        const auto result = ParseAnimatorControllerText(text, "broken.json");
        EXPECT_FALSE(result.Ok()) << text;
        // Guards front() on the next line, which needs at least one error. A failure here also
        // ends the loop, so later texts are not tried.
        ASSERT_FALSE(result.errors.empty()) << text;
        EXPECT_EQ(result.errors.front().rfind("broken.json: ", 0), 0u) << result.errors.front();
    }
}

// An unreadable file gives exactly one error: with no content there is nothing further to complain
// about. The message is searched for the end of the path only, as the directory in front depends
// on the build.
TEST(AnimatorLoader, NamesAFileThatCannotBeRead) {
    const auto result =
        LoadAnimatorControllerFile(std::string(ELLOR_TEST_DATA_DIR) + "/anim/no_such_file.json");
    EXPECT_FALSE(result.Ok());
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("no_such_file.json: cannot be read"), std::string::npos);
}

// The same graph in its two forms. Clips and parameters stay at the top level, while the states,
// the default state and both transition lists move into the layer. Equal counts show that nothing
// was dropped on the way.
TEST(AnimatorLoader, ReadsTheGraphFromItsOneLayer) {
    auto flat = ValidFile();
    json layered = {{"format", 1}, {"clips", flat["clips"]}, {"parameters", flat["parameters"]}};
    json layer = {{"name", "Base"}};
    for (const char* key : {"states", "defaultState", "transitions", "anyStateTransitions"}) {
        layer[key] = flat[key];
    }
    layered["layers"] = json::array({layer});
    const auto result = ParseAnimatorController(layered, "layered.json");
    // The message is evaluated only when the check fails, so calling front() does no harm on
    // success, when the list has no entries.
    ASSERT_TRUE(result.Ok()) << result.errors.front();
    EXPECT_EQ(result.controller->states.size(), 2u);
    EXPECT_EQ(result.controller->transitions.size(), 1u);
    EXPECT_EQ(result.controller->anyStateTransitions.size(), 1u);

    // The layered file was accepted a moment ago, so the states added at the top level are the
    // only reason for the refusal: a graph may not be given in both places.
    layered["states"] = flat["states"];
    const auto mixed = ParseAnimatorController(layered, "layered.json");
    EXPECT_FALSE(mixed.Ok());
}

// The file names no default state, speed or exit time. Its transition has no conditions either and
// is accepted because hasExitTime gives it something to wait for.
TEST(AnimatorLoader, DefaultsWhatAFileLeavesOut) {
    const auto controller = Controller(R"({"format": 1,
        "clips": [{"name": "c", "length": 0.5, "loop": true}],
        "parameters": [{"name": "b", "type": "bool", "default": true}],
        "states": [{"name": "First", "clip": "c"}, {"name": "Second", "clip": "c", "loop": false}],
        "transitions": [{"from": "First", "to": "Second", "hasExitTime": true}]})");
    ASSERT_TRUE(controller);
    // The default state is held as an index into the states, so 0 means First, the first one
    // listed.
    EXPECT_EQ(controller->defaultState, 0u);
    // Both states play the same looping clip. Only Second sets the flag itself, so the two results
    // differ just by that override.
    EXPECT_TRUE(controller->states[0].loop) << "from the clip";
    EXPECT_FALSE(controller->states[1].loop) << "the state overrides the clip";
    EXPECT_EQ(controller->states[0].speed, 1.0f);
    // Exit time asked for without a number becomes 1.
    EXPECT_EQ(controller->transitions[0].exitTime, 1.0f);
    EXPECT_TRUE(controller->parameters[0].defaultBool);
}

} // namespace
} // namespace platform::test
