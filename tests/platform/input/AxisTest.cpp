/*
 * Checks how key, button and stick events become axis values. Frame feeds an InputState one
 * frame's events and its duration, and Hold runs further frames without events; the tests then
 * read the smoothed GetAxis and the unsmoothed GetAxisRaw. Values from keys ramp by speed times
 * frame time, so an expected number depends on the frames run before it: at speed 3 and the
 * default duration, one frame is worth 0.05. Sticks skip the ramp.
 */
#include "InputTestSupport.hpp"
#include "support/CaseName.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

namespace {

// Ramps are sums of many small float steps, so they are compared with a little room; values that
// must be exact use EXPECT_EQ instead.
constexpr float kTolerance = 1e-5f;

// Builds an input state whose one axis has A and D as its keys and the caller's smoothing, so a
// test can vary a single setting without touching the shared bindings.
InputState WithSmoothing(float sensitivity, float gravity, bool snap, float deadZone) {
    AxisBinding axis;
    axis.negativeKeys = {Key::A};
    axis.positiveKeys = {Key::D};
    axis.smoothing = AxisSmoothing{sensitivity, gravity, snap, deadZone};
    InputBindings bindings;
    bindings.SetAxis("Horizontal", axis);
    return InputState(bindings);
}

// With no events the keys keep their state: a pressed key goes on ramping, and after a release the
// value goes on falling.
void Hold(InputState& input, int frames, float delta = kFrame) {
    for (int i = 0; i < frames; ++i) {
        Frame(input, {}, delta);
    }
}

struct RampCase {
    int frames;
    float expected;
};

class AxisRamp : public ::testing::TestWithParam<RampCase> {};

// One frame of a held key gives 0.05: the value the hero creeps at on the ground.
TEST_P(AxisRamp, MovesTowardsThePressedSideAtSensitivityPerSecond) {
    InputState input(TestBindings());
    Frame(input, {KeyDownEvent{Key::D}});
    // The frame of the press already moves the value, so it counts as the first. Twenty frames
    // give 20 * 0.05 = 1, and the case with 30 shows that the value stops there.
    Hold(input, GetParam().frames - 1);
    EXPECT_NEAR(input.GetAxis("Horizontal"), GetParam().expected, kTolerance);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Frames, AxisRamp,
                         ::testing::Values(RampCase{1, 0.05f}, RampCase{2, 0.1f}, RampCase{10, 0.5f},
                                           RampCase{19, 0.95f}, RampCase{20, 1.0f}, RampCase{30, 1.0f}),
                         [](const auto& info) {
                             // This becomes part of the test's name, which may hold only letters,
                             // digits and underscores and must differ between cases; the frame
                             // count sees to that.
                             return "After" + std::to_string(info.param.frames) +
                                    (info.param.frames == 1 ? "Frame" : "Frames");
                         });

TEST(Axis, FirstFrameValueFollowsTheFrameTime) {
    InputState input(TestBindings());
    // A longer frame gives a larger first step: 3 * 0.1 = 0.3, negative for the left key. The
    // frame of length 0 after it must leave the value alone.
    Frame(input, {KeyDownEvent{Key::LeftArrow}}, 0.1f);
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.3f, kTolerance);
    Frame(input, {}, 0.0f);
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.3f, kTolerance);
}

TEST(Axis, ReturnsToZeroAtGravityPerSecondNotSensitivity) {
    // Gravity is twice the sensitivity, so the two can be told apart: the value rises by 0.05 a
    // frame and falls by 0.1, from 0.5 to 0.4 in the frame of the release.
    InputState input = WithSmoothing(3, 6, true, 0.001f);
    Frame(input, {KeyDownEvent{Key::D}});
    Hold(input, 9);
    ASSERT_NEAR(input.GetAxis("Horizontal"), 0.5f, kTolerance);

    Frame(input, {KeyUpEvent{Key::D}});
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.4f, kTolerance);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
    Hold(input, 3);
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.1f, kTolerance);
    Hold(input, 1);
    // Exact on purpose: no rounding remainder may be left at rest, and the five frames that follow
    // must not carry the value past 0.
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    Hold(input, 5);
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
}

TEST(Axis, BothSidesHeldReadsZeroAndDecays) {
    InputState input(TestBindings());
    Frame(input, {KeyDownEvent{Key::D}});
    Hold(input, 9);
    // Opposite keys cancel to a raw 0, so the value sinks by one step, from 0.5 to 0.45, instead
    // of snapping to 0 or turning towards the newer key.
    Frame(input, {KeyDownEvent{Key::A}});
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.45f, kTolerance);
}

struct ReversalCase {
    const char* name;
    bool snap;
    float afterOneFrame;
};

class AxisReversal : public ::testing::TestWithParam<ReversalCase> {};

TEST_P(AxisReversal, PressingTheOtherSide) {
    InputState input = WithSmoothing(3, 3, GetParam().snap, 0.001f);
    Frame(input, {KeyDownEvent{Key::D}});
    Hold(input, 9);
    ASSERT_NEAR(input.GetAxis("Horizontal"), 0.5f, kTolerance);
    // Both events fall in one frame, so no neutral frame lies between the sides. From 0.5,
    // snapping gives 0 - 0.05 = -0.05 and travelling gives 0.5 - 0.05 = 0.45.
    Frame(input, {KeyUpEvent{Key::D}, KeyDownEvent{Key::A}});
    EXPECT_NEAR(input.GetAxis("Horizontal"), GetParam().afterOneFrame, kTolerance);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1.0f);
}

// Snap jumps to 0 and moves on from there; without it the value has to travel back.
INSTANTIATE_TEST_SUITE_P(Snap, AxisReversal,
                         ::testing::Values(ReversalCase{"Snapping", true, -0.05f},
                                           ReversalCase{"Travelling", false, 0.45f}),
                         platform::testing::NameOfCase{});

TEST(Axis, ValuesInsideTheDeadZoneReadZero) {
    InputState input = WithSmoothing(3, 3, true, 0.08f);
    Frame(input, {KeyDownEvent{Key::D}});
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    // The dead zone hides the value without clearing it: the first 0.05 read as 0 but was kept, so
    // the second frame reaches 0.1, past the limit of 0.08.
    Frame(input);
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.1f, kTolerance);
    Frame(input, {KeyUpEvent{Key::D}});
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f); // 0.05 left, inside the dead zone
}

TEST(Axis, PadDPadButtonsActLikeKeys) {
    InputState input(TestBindings());
    Frame(input, {PadAddedEvent{3}, PadButtonDownEvent{3, GamepadButton::DPadLeft}});
    // The button ramps as a key does, one step of 0.05 in its first frame, while the raw value is
    // at full at once.
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.05f, kTolerance);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1.0f);
}

struct StickCase {
    const char* name;
    const char* axis;
    GamepadAxis padAxis;
    float value;
    float expected;
};

class AxisStick : public ::testing::TestWithParam<StickCase> {};

// Sticks are read as they are, past the pad dead zone (0.2 here) and rescaled from its edge.
TEST_P(AxisStick, ReadsTheStickDirectly) {
    const StickCase& c = GetParam();
    InputState input(TestBindings());
    Frame(input, {PadAxisEvent{0, c.padAxis, c.value}});
    EXPECT_NEAR(input.GetAxis(c.axis), c.expected, kTolerance);
    EXPECT_NEAR(input.GetAxisRaw(c.axis), c.expected, kTolerance);
}

// Rescaling runs from the edge of the dead zone to full: 0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5.
// The pad's Y axis is positive downwards, so its sign is turned for Vertical.
INSTANTIATE_TEST_SUITE_P(
    Values, AxisStick,
    ::testing::Values(StickCase{"InsideTheDeadZone", "Horizontal", GamepadAxis::LeftX, 0.15f, 0.0f},
                      StickCase{"AtTheDeadZoneEdge", "Horizontal", GamepadAxis::LeftX, -0.2f, 0.0f},
                      StickCase{"RescaledFromTheEdge", "Horizontal", GamepadAxis::LeftX, 0.6f, 0.5f},
                      StickCase{"FullLeft", "Horizontal", GamepadAxis::LeftX, -1.0f, -1.0f},
                      StickCase{"BeyondFullIsClamped", "Horizontal", GamepadAxis::LeftX, 3.0f, 1.0f},
                      StickCase{"OtherStickAxisIgnored", "Horizontal", GamepadAxis::LeftY, 0.9f, 0.0f},
                      StickCase{"VerticalDownIsNegative", "Vertical", GamepadAxis::LeftY, 1.0f, -1.0f},
                      StickCase{"VerticalUpIsPositive", "Vertical", GamepadAxis::LeftY, -0.6f, 0.5f}),
    platform::testing::NameOfCase{});

TEST(Axis, StrongerOfStickAndKeysWins) {
    InputState input(TestBindings());
    // The larger magnitude wins, judged separately for each reading: smoothed, the stick's -0.5
    // beats the key's 0.05; raw, the key's 1 beats the stick's -0.5.
    Frame(input, {PadAxisEvent{0, GamepadAxis::LeftX, -0.6f}, KeyDownEvent{Key::D}});
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.5f, kTolerance); // keys only at 0.05 yet
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);             // keys read 1 raw
}

TEST(Axis, TheFurthestPushedPadCounts) {
    InputState input(TestBindings());
    Frame(input, {PadAxisEvent{0, GamepadAxis::LeftX, 0.6f}, PadAxisEvent{1, GamepadAxis::LeftX, -1.0f}});
    EXPECT_NEAR(input.GetAxis("Horizontal"), -1.0f, kTolerance);
    // Removing pad 1 drops its full push. Pad 0 sends nothing new, yet its last value of 0.6 still
    // counts and reads 0.5 after rescaling.
    Frame(input, {PadRemovedEvent{1}});
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.5f, kTolerance);
}

TEST(Axis, OverrideIsReadUntilCleared) {
    InputState input(TestBindings());
    Frame(input, {KeyDownEvent{Key::D}});
    input.SetAxisOverride("Horizontal", -0.25f);
    // This is the second frame with D down, so the hidden ramp reaches 2 * 0.05 = 0.1, which shows
    // once the override is cleared.
    Frame(input);
    EXPECT_EQ(input.GetAxis("Horizontal"), -0.25f);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -0.25f);
    input.ClearAxisOverride("Horizontal");
    EXPECT_NEAR(input.GetAxis("Horizontal"), 0.1f, kTolerance); // smoothing went on underneath
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
}

} // namespace
