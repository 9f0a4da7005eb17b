/*
 * Checks that a recorded input run survives being written as JSON and read back, and that
 * replaying it gives the same readings as the live run. SampleRecording fills a recording with
 * values that are hard to write exactly, and ExpectIdentical compares two recordings field by
 * field, with event, delta and draw floats compared by their bits. The read-error table patches
 * the JSON of that same sample. The replay tests follow the whole path: InputRecorder, JSON text,
 * RecordingFromJson, InputReplayer and then, in the last test, InputState.
 */
#include "InputTestSupport.hpp"
#include "platform/input/InputDataError.hpp"
#include "platform/input/InputReplay.hpp"
#include "support/CaseName.hpp"
#include "support/TempFiles.hpp"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

using namespace platform;
using namespace platform::test;
using nlohmann::json;

namespace {

// Floats that a careless writer loses: thirds and tenths, the smallest denormal, the largest
// float, a negative zero, and a delta one ulp off 1/60.
const float kAwkward[] = {1.0f / 3.0f,
                          0.1f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          -0.0f,
                          std::nextafter(1.0f / 60.0f, 1.0f),
                          123456.789f,
                          -0.7071068f};

// Lists the bit patterns of an event's floats, position first and then the pad axis value. Bits
// are needed because == takes -0.0f and 0.0f as equal, so a lost sign would go unnoticed. A new
// event type with a float outside these two places has to be added here.
std::vector<std::uint32_t> FloatBits(const InputEvent& e) {
    std::vector<std::uint32_t> bits;
    const auto add = [&](float f) { bits.push_back(std::bit_cast<std::uint32_t>(f)); };
    const auto addPos = [&](Vec2 p) {
        add(p.x);
        add(p.y);
    };
    std::visit(
        [&](const auto& ev) {
            using T = std::decay_t<decltype(ev)>;
            // Decided at compile time for each event type, so a new event with a position member
            // is picked up without a change here.
            if constexpr (requires { ev.position; }) {
                addPos(ev.position);
            }
            if constexpr (std::is_same_v<T, PadAxisEvent>) {
                add(ev.value);
            }
        },
        e);
    return bits;
}

InputRecording SampleRecording() {
    InputRecording r;
    // Close to the top of 64 bits: 18446744073709539270. It is beyond a signed 64-bit integer and
    // beyond the whole numbers a double holds exactly, so passing it through either type would
    // change it.
    r.seed = std::numeric_limits<std::uint64_t>::max() - 12345;
    r.locale = "ru-RU";
    // JSON text stored as a string inside JSON, so its quotes and backslashes have to be escaped a
    // second time. It also holds a two-byte UTF-8 character, an escaped quote and an escaped line
    // break.
    r.startStore = "{\"Coins\":{\"int\":5},\"Name\":\"\xD0\x9F\\\"x\\n\"}";
    // The third member gives Space a keyboard key list of its own, so the optional list is covered
    // as well as the pad buttons.
    r.startBindings.SetVirtualKey(Key::Space,
                                  VirtualKeyBinding{{GamepadButton::A}, {}, std::vector<Key>{Key::X}});
    r.touchScreen = true;
    std::size_t i = 0;
    // Walks through kAwkward and starts again after its eight values. Braced initializers are
    // evaluated from left to right, so the value each field gets is fixed by the order of the
    // calls below.
    const auto next = [&] { return kAwkward[i++ % std::size(kAwkward)]; };
    // Frame 0 has no events on purpose: EventsAreWrittenByName checks that such a frame writes no
    // "events" field.
    r.frames.push_back(RecordedFrame{1.0f / 60.0f, {}, {}});
    // Frame 1 holds the events. EventsAreWrittenByName looks up numbers 0, 3, 11 and 13 by
    // position, so new events belong at the end of the list.
    r.frames.push_back(RecordedFrame{
        next(),
        {KeyDownEvent{Key::Space}, KeyDownEvent{Key::W}, KeyUpEvent{Key::LeftShift},
         KeyDownEvent{Key::Keypad7}, MouseButtonDownEvent{1, {next(), next()}},
         MouseButtonUpEvent{4, {next(), next()}}, MouseMoveEvent{{next(), next()}},
         PointerDownEvent{0, {next(), next()}}, PointerMoveEvent{3, {next(), next()}},
         PointerUpEvent{12, {next(), next()}}, PadAddedEvent{-5},
         PadButtonDownEvent{-5, GamepadButton::DPadLeft}, PadButtonUpEvent{2, GamepadButton::RightStick},
         PadAxisEvent{2, GamepadAxis::TriggerRight, next()}, PadAxisEvent{2, GamepadAxis::LeftY, next()},
         PadRemovedEvent{2}},
        {3, 0, -1}});
    r.frames.push_back(RecordedFrame{next(), {}, {7}});
    r.frames.push_back(RecordedFrame{0.0f, {KeyUpEvent{Key::Space}}, {}});
    // What a window and a test add: focus, a resize, scripted draws, the fingerprint.
    r.outputSize = {1280, 800};
    // Zero is the lowest cap the reader accepts; a negative one is refused in the table below.
    r.maxFrameDelta = 0.0f;
    r.endStore = "{\"coin\":{\"int\":9}}";
    RecordedFrame windowed;
    windowed.unscaledDelta = next();
    // Both flags are set in one frame, so they have to be stored separately and not as a single
    // focus state.
    windowed.focusLost = true;
    windowed.focusGained = true;
    // The reader takes sizes from 1 to 1000000, hence the added 2000 and a height right at the
    // lower limit. This is the 18th call of next(), which gives 0.1 and a width of about 2000.1.
    // Two more calls before it would bring the largest float here, and the recording could no
    // longer be read back.
    windowed.outputSize = Vec2{next() + 2000, 1.0f};
    windowed.scriptedInts = {0, -7, std::numeric_limits<int>::max()};
    windowed.scriptedFloats = {next(), next()};
    // The largest 64-bit value, so a fingerprint read as a signed number or a double would not
    // match.
    windowed.check = std::numeric_limits<std::uint64_t>::max();
    r.frames.push_back(windowed);
    return r;
}

// The ASSERT checks on sizes come before the loops that index both sides. A failed one returns
// from this helper, not from the test that called it.
void ExpectIdentical(const InputRecording& a, const InputRecording& b) {
    EXPECT_EQ(a.seed, b.seed);
    EXPECT_EQ(a.locale, b.locale);
    EXPECT_EQ(a.startStore, b.startStore);
    // Bindings are compared through the JSON they write.
    EXPECT_EQ(a.startBindings.ToJson(), b.startBindings.ToJson());
    EXPECT_EQ(a.touchScreen, b.touchScreen);
    EXPECT_EQ(a.outputSize, b.outputSize);
    EXPECT_EQ(a.maxFrameDelta, b.maxFrameDelta);
    EXPECT_EQ(a.endStore, b.endStore);
    ASSERT_EQ(a.frames.size(), b.frames.size());
    for (std::size_t f = 0; f < a.frames.size(); ++f) {
        const RecordedFrame& x = a.frames[f];
        const RecordedFrame& y = b.frames[f];
        // Compared as bits, so a difference of one ulp or a lost minus sign fails.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(x.unscaledDelta),
                  std::bit_cast<std::uint32_t>(y.unscaledDelta))
            << "frame " << f;
        EXPECT_EQ(x.readyLoads, y.readyLoads) << "frame " << f;
        EXPECT_EQ(x.focusLost, y.focusLost) << "frame " << f;
        EXPECT_EQ(x.focusGained, y.focusGained) << "frame " << f;
        EXPECT_EQ(x.outputSize, y.outputSize) << "frame " << f;
        EXPECT_EQ(x.scriptedInts, y.scriptedInts) << "frame " << f;
        ASSERT_EQ(x.scriptedFloats.size(), y.scriptedFloats.size()) << "frame " << f;
        for (std::size_t i = 0; i < x.scriptedFloats.size(); ++i) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(x.scriptedFloats[i]),
                      std::bit_cast<std::uint32_t>(y.scriptedFloats[i]))
                << "frame " << f << " draw " << i;
        }
        EXPECT_EQ(x.check, y.check) << "frame " << f;
        ASSERT_EQ(x.events.size(), y.events.size()) << "frame " << f;
        for (std::size_t e = 0; e < x.events.size(); ++e) {
            EXPECT_EQ(x.events[e], y.events[e]) << "frame " << f << " event " << e;
            // The comparison above covers the event type and its other members; this one adds the
            // sign of zero, which == ignores.
            EXPECT_EQ(FloatBits(x.events[e]), FloatBits(y.events[e])) << "frame " << f << " event " << e;
        }
    }
}

// Goes through dump() and parse() because the numbers turn into digits only there. Handing the
// json object straight to the reader would skip the step where precision can be lost.
TEST(Recording, RoundTripsThroughTextBitForBit) {
    const InputRecording original = SampleRecording();
    const std::string text = RecordingToJson(original).dump();
    ExpectIdentical(original, RecordingFromJson(json::parse(text)));
}

TEST(Recording, RoundTripsThroughAFile) {
    const platform::testing::TempDir dir;
    const auto file = dir / "run.json";
    const InputRecording original = SampleRecording();
    WriteRecording(original, file);
    ExpectIdentical(original, ReadRecording(file));
}

TEST(Recording, EventsAreWrittenByName) {
    const json doc = RecordingToJson(SampleRecording());
    const json& events = doc["frames"][1]["events"];
    // Compares the whole object, so an extra field in a key event would fail too.
    EXPECT_EQ(events[0], json::parse(R"({"type": "KeyDown", "key": "Space"})"));
    EXPECT_EQ(events[3]["key"], "Keypad7");
    EXPECT_EQ(events[11]["button"], "DPadLeft");
    EXPECT_EQ(events[13]["axis"], "TriggerRight");
    EXPECT_FALSE(doc["frames"][0].contains("events")); // empty frames stay small
}

// JSON has no infinity or NaN, and nlohmann's dump() writes them as null. The writer therefore has
// to refuse them with an error, wherever they stand: in a delta, an event, a scripted draw or the
// output size.
TEST(Recording, RefusesWhatItCannotWriteExactly) {
    InputRecording r;
    r.frames.push_back(RecordedFrame{std::numeric_limits<float>::infinity(), {}, {}});
    EXPECT_THROW(RecordingToJson(r), InputDataError);
    r.frames[0] = RecordedFrame{0.01f, {MouseMoveEvent{{std::numeric_limits<float>::quiet_NaN(), 0}}}, {}};
    EXPECT_THROW(RecordingToJson(r), InputDataError);
    // Clears the NaN event first; left in place, it would throw by itself and hide whether the
    // scripted float is checked.
    r.frames[0] = RecordedFrame{};
    r.frames[0].scriptedFloats = {std::numeric_limits<float>::infinity()};
    EXPECT_THROW(RecordingToJson(r), InputDataError);
    // Again a clean frame, so the output size is the one thing left to refuse.
    r.frames[0] = RecordedFrame{};
    r.outputSize = {std::numeric_limits<float>::quiet_NaN(), 720};
    EXPECT_THROW(RecordingToJson(r), InputDataError);
}

// The edit turns a good recording into a bad one, so each case shows just the part that is wrong.
struct ReadErrorCase {
    const char* name;
    const char* edit; // a JSON merge patch over a good recording
    const char* message;
};

class RecordingReadError : public ::testing::TestWithParam<ReadErrorCase> {};

TEST_P(RecordingReadError, NamesTheField) {
    json doc = RecordingToJson(SampleRecording());
    // A merge patch merges objects member by member, replaces arrays whole and removes a member
    // that is set to null. So {"locale": null} gives a document without a locale, and a patch with
    // "frames" drops the sample's frames and leaves just its own.
    doc.merge_patch(json::parse(GetParam().edit));
    try {
        RecordingFromJson(doc);
        FAIL() << GetParam().edit;
    } catch (const InputDataError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// The path leads to the exact entry: in FrameWithoutDelta frame 0 has its dt, so the error is at
// frames[1].dt, and MissingPosition gives x, so y is named. StartBindingsKey shows an error from
// the bindings reader passed on with "startBindings: " in front of its own path.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordingReadError,
    ::testing::Values(
        ReadErrorCase{"Format", R"({"format": "other"})", "format: expected \"ellor-input-recording\""},
        ReadErrorCase{"Version", R"({"version": 9})", "version: expected 1"},
        ReadErrorCase{"NegativeSeed", R"({"seed": -1})", "seed: expected a whole number of 0 or more"},
        ReadErrorCase{"NoLocale", R"({"locale": null})", "locale: missing"},
        ReadErrorCase{"FrameWithoutDelta", R"({"frames": [{"dt": 0.1}, {"events": []}]})",
                      "frames[1].dt: missing"},
        ReadErrorCase{"UnknownEvent", R"({"frames": [{"dt": 0.1, "events": [{"type": "Jump"}]}]})",
                      "frames[0].events[0].type: unknown event type \"Jump\""},
        ReadErrorCase{"UnknownKey",
                      R"({"frames": [{"dt": 0.1, "events": [{"type": "KeyDown", "key": "Spase"}]}]})",
                      "frames[0].events[0].key: unknown key \"Spase\""},
        ReadErrorCase{"MissingPosition",
                      R"({"frames": [{"dt": 0.1, "events": [{"type": "PointerDown", "id": 1, "x": 2}]}]})",
                      "frames[0].events[0].y: missing"},
        ReadErrorCase{"LoadIdNotInt", R"({"frames": [{"dt": 0.1, "readyLoads": [1.5]}]})",
                      "frames[0].readyLoads[0]: expected a whole number"},
        ReadErrorCase{"TouchScreenNotABool", R"({"touchScreen": 1})", "touchScreen: expected true or false"},
        // A load id past what an int holds must not wrap round into a small one.
        ReadErrorCase{"LoadIdTooLarge", R"({"frames": [{"dt": 0.1, "readyLoads": [18446744073709551615]}]})",
                      "frames[0].readyLoads[0]: expected a whole number"},
        ReadErrorCase{"OutputSizeZero", R"({"outputSize": [0, 720]})",
                      "outputSize: expected [width, height] in pixels, each from 1 to 1000000"},
        ReadErrorCase{"FrameOutputSizeOneNumber", R"({"frames": [{"dt": 0.1, "outputSize": [1280]}]})",
                      "frames[0].outputSize: expected [width, height] in pixels, each from 1 to 1000000"},
        ReadErrorCase{"NegativeFrameCap", R"({"maxFrameDelta": -0.5})",
                      "maxFrameDelta: expected a number of 0 or more"},
        ReadErrorCase{"EndStoreNotText", R"({"endStore": 3})", "endStore: expected a string"},
        ReadErrorCase{"FocusNotABool", R"({"frames": [{"dt": 0.1, "focusLost": "yes"}]})",
                      "frames[0].focusLost: expected true or false"},
        ReadErrorCase{"ScriptedIntNotWhole", R"({"frames": [{"dt": 0.1, "scriptedInts": [1, 2.5]}]})",
                      "frames[0].scriptedInts[1]: expected a whole number"},
        ReadErrorCase{"ScriptedFloatsNotAList", R"({"frames": [{"dt": 0.1, "scriptedFloats": 0.5}]})",
                      "frames[0].scriptedFloats: expected a list of numbers"},
        ReadErrorCase{"NegativeCheck", R"({"frames": [{"dt": 0.1, "check": -3}]})",
                      "frames[0].check: expected a whole number of 0 or more"},
        ReadErrorCase{"StartBindingsKey",
                      R"({"startBindings": {"virtualKeys": {"Space": {"keys": ["Spase"]}}}})",
                      "startBindings: virtualKeys.Space.keys[0]: unknown key \"Spase\""}),
    platform::testing::NameOfCase{});

// The field is erased but the version stays 1, so the reader has to take a missing startBindings
// as empty bindings and not as an error.
TEST(Recording, OneMadeBeforeBindingsWereRecordedStartsWithNone) {
    json doc = RecordingToJson(SampleRecording());
    doc.erase("startBindings");
    EXPECT_TRUE(RecordingFromJson(doc).startBindings.Empty());
}

TEST(Recording, OneMadeBeforeTheTouchScreenWasRecordedHadNone) {
    json doc = RecordingToJson(SampleRecording());
    doc.erase("touchScreen");
    EXPECT_FALSE(RecordingFromJson(doc).touchScreen);
}

// Older recordings: the headless size, the project's frame cap, no end to compare, no fingerprints.
TEST(Recording, OneMadeBeforeTheWindowAndFingerprintsWereRecordedPlaysAsHeadless) {
    json doc = RecordingToJson(SampleRecording());
    for (const char* field : {"outputSize", "maxFrameDelta", "endStore"}) {
        doc.erase(field);
    }
    // Taken by reference, so the erase changes the document itself and not a copy of each frame.
    for (json& frame : doc["frames"]) {
        frame.erase("check");
    }
    const InputRecording old = RecordingFromJson(doc);
    EXPECT_EQ(old.outputSize, Vec2(1920, 1080));
    EXPECT_FALSE(old.maxFrameDelta);
    EXPECT_FALSE(old.endStore);
    // The last frame is the one SampleRecording gave a check value, so this shows that the erased
    // field stays unset.
    EXPECT_FALSE(old.frames.back().check);
}

TEST(Replay, RecorderAndReplayerHandBackTheSameFrames) {
    InputRecorder recorder(42, "en-US", "{}");
    const std::vector<InputEvent> first = {KeyDownEvent{Key::D}};
    const std::vector<int> loads = {5};
    recorder.AddFrame(1.0f / 60.0f, first);
    // A frame without events but with a finished load; the frame before it left the loads out and
    // gets none.
    recorder.AddFrame(0.35f, {}, loads);

    // Goes through text again, so the replayer sees what a saved recording would give it.
    InputReplayer replayer(RecordingFromJson(json::parse(RecordingToJson(recorder.Recording()).dump())));
    EXPECT_EQ(replayer.Seed(), 42u);
    EXPECT_EQ(replayer.Locale(), "en-US");
    EXPECT_EQ(replayer.StartStore(), "{}");
    ASSERT_EQ(replayer.FrameCount(), 2u);
    // Frame() looks a frame up by index and leaves the replay position alone: the first Next()
    // below still returns frame 0. An index equal to the frame count throws.
    EXPECT_EQ(replayer.Frame(1).unscaledDelta, 0.35f);
    EXPECT_THROW(replayer.Frame(2), std::out_of_range);

    const RecordedFrame* f = replayer.Next();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->events, first);
    f = replayer.Next();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->readyLoads, loads);
    // The replay is finished as soon as the last frame has been handed out, before Next() has
    // returned null.
    EXPECT_TRUE(replayer.Finished());
    EXPECT_EQ(replayer.Next(), nullptr);
}

// Driving the input state from the replayed frames gives the very same readings.
TEST(Replay, ReplayedRunReadsTheSameAxisValues) {
    // One list of events per frame, matched by index with deltas below, so both must keep the same
    // length. It has idle frames, a switch from D to A within one frame, and a stick movement
    // while A is held.
    const std::vector<std::vector<InputEvent>> script = {{KeyDownEvent{Key::D}},
                                                         {},
                                                         {},
                                                         {KeyDownEvent{Key::A}, KeyUpEvent{Key::D}},
                                                         {},
                                                         {PadAxisEvent{0, GamepadAxis::LeftX, 0.37f}},
                                                         {KeyUpEvent{Key::A}},
                                                         {}};
    // Uneven steps on purpose, including a long frame of a third of a second and a frame of zero
    // length, which falls on the switch from D to A.
    const float deltas[] = {0.016f, 0.0171f, 1.0f / 3.0f, 0.0f, 0.02f, 0.016f, 0.05f, 0.1f};

    InputRecorder recorder(1, "", "");
    InputState live(TestBindings());
    std::vector<std::uint32_t> liveValues;
    for (std::size_t i = 0; i < script.size(); ++i) {
        // BeginFrame has to come before GetAxis, so that the reading belongs to this frame; the
        // replay loop below keeps the same order.
        live.BeginFrame(script[i], deltas[i]);
        recorder.AddFrame(deltas[i], script[i]);
        liveValues.push_back(std::bit_cast<std::uint32_t>(live.GetAxis("Horizontal")));
    }

    InputReplayer replayer(RecordingFromJson(json::parse(RecordingToJson(recorder.Recording()).dump())));
    // A fresh state with the same bindings as the live one. The smoothed axis carries over from
    // frame to frame, so a different start or a single changed delta could alter the later
    // readings too.
    InputState replayed(TestBindings());
    std::vector<std::uint32_t> replayedValues;
    while (const RecordedFrame* f = replayer.Next()) {
        replayed.BeginFrame(f->events, f->unscaledDelta);
        replayedValues.push_back(std::bit_cast<std::uint32_t>(replayed.GetAxis("Horizontal")));
    }
    // Comparing the vectors also compares their lengths, so a dropped frame fails as well.
    EXPECT_EQ(liveValues, replayedValues);
}

} // namespace
