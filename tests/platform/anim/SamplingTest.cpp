// Track sampling: interpolation modes, stepped tracks and the exact values a clip ends on.
#include "RecordingSink.hpp"
#include "support/CaseName.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace platform::test {
namespace {

// Builds number keys in the order given, without sorting, so callers list the times in ascending
// order. One ease is applied to the whole track.
std::vector<AnimationKey> Keys(std::initializer_list<std::pair<float, float>> points, Ease ease) {
    std::vector<AnimationKey> keys;
    for (const auto& [t, v] : points) {
        AnimationKey key;
        key.t = t;
        key.number = v;
        key.ease = ease;
        keys.push_back(key);
    }
    return keys;
}

// The name becomes part of the test name, so it must be unique within the suite and made of
// letters and digits.
struct SampleCase {
    const char* name;
    Ease ease;
    float t;
    float expected;
};

class SampleFloatTrack : public ::testing::TestWithParam<SampleCase> {};

// The keys give a rising segment from 0 to 10 and a falling one from 10 to 4, so a case can tell
// which segment was picked.
TEST_P(SampleFloatTrack, FollowsTheEaseOfTheKeyBefore) {
    const auto& c = GetParam();
    const auto keys = Keys({{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 4.0f}}, c.ease);
    EXPECT_FLOAT_EQ(SampleFloat(keys, c.t), c.expected);
}

// Linear at 1.5 is halfway from 10 to 4, so 7. Smooth uses 3u² - 2u³: at 0.25 that is 0.1875 -
// 0.03125 = 0.15625, times 10 gives 1.5625. Step keeps the earlier value up to 0.99 and changes
// exactly at the next key's time. Times outside the keys take the nearest end value, 0 before and
// 4 after.
INSTANTIATE_TEST_SUITE_P(Cases, SampleFloatTrack,
                         ::testing::Values(SampleCase{"LinearQuarter", Ease::Linear, 0.25f, 2.5f},
                                           SampleCase{"LinearSecondSegment", Ease::Linear, 1.5f, 7.0f},
                                           SampleCase{"StepHoldsTheKey", Ease::Step, 0.99f, 0.0f},
                                           SampleCase{"StepReachesTheNextKey", Ease::Step, 1.0f, 10.0f},
                                           SampleCase{"StepSecondSegment", Ease::Step, 1.7f, 10.0f},
                                           SampleCase{"SmoothIsSlowAtTheStart", Ease::Smooth, 0.25f, 1.5625f},
                                           SampleCase{"SmoothMidpoint", Ease::Smooth, 0.5f, 5.0f},
                                           SampleCase{"BeforeTheFirstKey", Ease::Linear, -1.0f, 0.0f},
                                           SampleCase{"AfterTheLastKey", Ease::Linear, 9.0f, 4.0f}),
                         platform::testing::NameOfCase{});

// Compared with EXPECT_EQ because interpolating right up to a key can miss its value by a rounding
// step. The values are ones a float cannot hold exactly, which makes such a miss likely to show.
TEST(SampleFloatTrack, KeyTimesGiveTheKeyValuesExactly) {
    for (const Ease ease : {Ease::Linear, Ease::Smooth}) {
        const auto keys = Keys({{0.0f, 0.1f}, {0.37f, 0.3f}, {1.1f, 0.9f}}, ease);
        EXPECT_EQ(SampleFloat(keys, 0.37f), 0.3f);
        EXPECT_EQ(SampleFloat(keys, 1.1f), 0.9f);
        // The smallest float above the last key's time must already be held at the last value.
        EXPECT_EQ(SampleFloat(keys, std::nextafter(1.1f, 2.0f)), 0.9f);
    }
}

// Two keys at 0.5 make a jump with no time between them. Before it the track heads for the first
// one, so 0.25 gives 0.5; at 0.5 itself the later key wins with 5.
TEST(SampleFloatTrack, KeysAtTheSameTimeJumpToTheLaterOne) {
    const auto keys = Keys({{0.0f, 0.0f}, {0.5f, 1.0f}, {0.5f, 5.0f}, {1.0f, 5.0f}}, Ease::Linear);
    EXPECT_FLOAT_EQ(SampleFloat(keys, 0.25f), 0.5f);
    EXPECT_EQ(SampleFloat(keys, 0.5f), 5.0f);
}

// A looping clip at a whole number of lengths is back at 0, not at its end: 3.0 gives 0. A clip
// that does not loop stays at exactly its length, 1.2, however far time has run.
TEST(ClipTime, WrapsLoopsAndHoldsTheEndOtherwise) {
    EXPECT_FLOAT_EQ(ClipTime(2.25, 1.0f, true), 0.25f);
    EXPECT_EQ(ClipTime(3.0, 1.0f, true), 0.0f);
    EXPECT_EQ(ClipTime(7.5, 1.2f, false), 1.2f);
    EXPECT_FLOAT_EQ(ClipTime(0.5, 1.2f, false), 0.5f);
}

// A loading bar that must show exactly 0.9 once its clip has ended, whatever the frame deltas.
class ClipEndValue : public ::testing::TestWithParam<const char*> {};

// The parameter is the track's ease, pasted into the JSON. Under "step" the value 0.9 appears only
// at the last key, so the held time must be the exact clip end; a hair less would still show 0.33.
TEST_P(ClipEndValue, IsHeldExactly) {
    const std::string text = std::string(R"({"format": 1,
        "clips": [{"name": "fill", "length": 1.7,
                   "tracks": [{"target": "Bar", "property": "Slider.value", "ease": ")") +
                             GetParam() + R"(",
                               "keys": [{"t": 0, "v": 0}, {"t": 0.4, "v": 0.33}, {"t": 1.7, "v": 0.9}]}]}],
        "states": [{"name": "Fill", "clip": "fill"}]})";
    AnimatorRuntime animator(Controller(text));
    RecordingSink sink;
    // The clip lasts 102 frames of 1/60 s. Checks begin at index 111, after 112 updates or about
    // 1.87 s, which leaves room for rounding in the summed deltas.
    for (int frame = 0; frame < 200; ++frame) {
        animator.Update(1.0f / 60.0f, sink);
        // Emptying the map and updating by zero proves that an ended clip still writes its value;
        // without a new write, at() would throw.
        sink.floats.clear();
        animator.Update(0.0f, sink);
        if (frame > 110) {
            ASSERT_EQ(sink.floats.at("Bar|Slider.value"), 0.9f) << "frame " << frame;
        }
    }
    // A long uneven step past the end must not disturb the held value either.
    animator.Update(0.35f, sink);
    EXPECT_EQ(sink.floats.at("Bar|Slider.value"), 0.9f);
}

// These parameters are bare strings with no name member, so the test name is made from the string
// itself.
INSTANTIATE_TEST_SUITE_P(Eases, ClipEndValue, ::testing::Values("linear", "smooth", "step"),
                         [](const auto& info) { return platform::testing::CaseName(info.param); });

// The deltas add up to clip times 0.25, 0.375, 0.5, 0.75 and 1.25. They are sums of powers of two
// and so exact, which lets the third and fourth updates land right on the keys at 0.5 and 0.75.
// The last one runs past the end and shows the final values.
TEST(AnimatorValues, BoolAndSpriteTracksStepWhileFloatTracksInterpolate) {
    AnimatorRuntime animator(Controller(R"({"format": 1,
        "clips": [{"name": "door", "length": 1, "tracks": [
            {"target": "Panel", "property": "position.y", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 2}]},
            {"target": "Panel", "property": "color.a", "keys": [{"t": 0, "v": 1, "ease": "step"}, {"t": 1, "v": 0}]},
            {"target": "Panel", "property": "active", "keys": [{"t": 0, "v": false}, {"t": 0.5, "v": true}]},
            {"target": "Panel", "property": "collider.enabled", "keys": [{"t": 0, "v": true}, {"t": 0.75, "v": false}]},
            {"target": "Panel", "property": "enabled", "component": "SpriteRenderer", "keys": [{"t": 0.2, "v": true}]},
            {"target": "Panel/Lock", "property": "sprite", "keys": [{"t": 0, "v": "shut"}, {"t": 0.5, "v": "open"}]}
        ]}],
        "states": [{"name": "Open", "clip": "door"}]})"));
    RecordingSink sink;
    struct Expect {
        float dt;
        float y, alpha;
        bool active, collider;
        const char* sprite;
    };
    for (const Expect e :
         {Expect{0.25f, 0.5f, 1.0f, false, true, "shut"}, Expect{0.125f, 0.75f, 1.0f, false, true, "shut"},
          Expect{0.125f, 1.0f, 1.0f, true, true, "open"}, Expect{0.25f, 1.5f, 1.0f, true, false, "open"},
          Expect{0.5f, 2.0f, 0.0f, true, false, "open"}}) {
        animator.Update(e.dt, sink);
        EXPECT_NEAR(sink.floats.at("Panel|position.y"), e.y, 1e-5f);
        // Exact, unlike position.y: this track's first key is stepped, so alpha stays 1 until the
        // key at 1 and is not blended.
        EXPECT_EQ(sink.floats.at("Panel|color.a"), e.alpha);
        EXPECT_EQ(sink.bools.at("Panel|active"), e.active);
        EXPECT_EQ(sink.bools.at("Panel|collider.enabled"), e.collider);
        EXPECT_EQ(sink.sprites.at("Panel/Lock|sprite"), e.sprite);
        // Before its only key, a track shows that key.
        EXPECT_TRUE(sink.bools.at("Panel|enabled"));
    }
}

// 2.25 s is 0.25 into the third loop, and a quarter of 360 is 90. The track names no target, which
// gives the key an empty first half.
TEST(AnimatorValues, LoopingClipWrapsItsTracks) {
    AnimatorRuntime animator(Controller(R"({"format": 1,
        "clips": [{"name": "spin", "length": 1, "loop": true,
                   "tracks": [{"property": "rotation", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 360}]}]}],
        "states": [{"name": "Spin", "clip": "spin"}]})"));
    RecordingSink sink;
    animator.Update(2.25f, sink);
    EXPECT_FLOAT_EQ(sink.floats.at("|rotation"), 90.0f);
}

// A track stores an index into the controller's property list. Clips a and b both animate the
// camera size, so three tracks share two entries and both clips write to the same slot.
TEST(AnimatorValues, PropertiesAreDescribedForTheBinding) {
    const auto controller = Controller(R"({"format": 1,
        "clips": [{"name": "a", "length": 1, "tracks": [
                      {"target": "Cam", "property": "VirtualCamera.size", "keys": [{"t": 0, "v": 5}]},
                      {"target": "Arm", "property": "enabled", "component": "Collider", "keys": [{"t": 0, "v": true}]}]},
                  {"name": "b", "length": 1, "tracks": [
                      {"target": "Cam", "property": "VirtualCamera.size", "keys": [{"t": 0, "v": 7}]}]}],
        "states": [{"name": "A", "clip": "a"}, {"name": "B", "clip": "b"}]})");
    ASSERT_TRUE(controller);
    // Fatal on a mismatch, since the indexing below relies on the list being filled.
    ASSERT_EQ(controller->properties.size(), 2u) << "one slot per distinct target and property";
    // Reached through clip b and compared with clip a's index, which shows that the entry is
    // shared and that its slot is its own position in the list.
    const auto& size = controller->properties[controller->clips[1].tracks[0].property];
    EXPECT_EQ(size.slot, controller->clips[0].tracks[0].property);
    EXPECT_EQ(size.kind, AnimatedPropertyKind::ComponentField);
    EXPECT_EQ(size.component, "VirtualCamera");
    EXPECT_EQ(size.field, "size");
    EXPECT_EQ(size.target, "Cam");
    // "enabled" carries its component in a separate field of the track, whereas
    // "VirtualCamera.size" is split at the dot into component and field.
    const auto& enabled = controller->properties[controller->clips[0].tracks[1].property];
    EXPECT_EQ(enabled.kind, AnimatedPropertyKind::ComponentEnabled);
    EXPECT_EQ(enabled.component, "Collider");
    EXPECT_EQ(enabled.ValueType(), AnimatedValueType::Bool);
}

} // namespace
} // namespace platform::test
