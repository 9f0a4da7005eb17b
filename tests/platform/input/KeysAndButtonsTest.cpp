/*
 * Feeds InputState one batch of device events per frame and checks what the game then reads from
 * it: keys, buttons, virtual keys held by pads, and the any-key query. Each Frame call starts a
 * new frame, which clears the edges of the last one and then applies its events in order, while
 * held state carries over until a release. Several devices can hold the same key or button, so an
 * edge appears only when the first holder arrives or the last one leaves. The last test checks
 * that unknown names read as nothing and are logged once each.
 */
#include "InputTestSupport.hpp"
#include "platform/base/Log.hpp"
#include "support/CaseName.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::test;

namespace {

// Down and Up are true only in the frame where the change happened, and GetKey lasts from the
// press until the release. The empty frames show that edges end without any new event.
TEST(Keys, EdgesLastOneFrame) {
    InputState input(TestBindings());
    Frame(input, {KeyDownEvent{Key::W}});
    EXPECT_TRUE(input.GetKeyDown(Key::W));
    EXPECT_TRUE(input.GetKey(Key::W));
    EXPECT_FALSE(input.GetKeyUp(Key::W));

    Frame(input);
    EXPECT_FALSE(input.GetKeyDown(Key::W));
    EXPECT_TRUE(input.GetKey(Key::W));

    Frame(input, {KeyUpEvent{Key::W}});
    EXPECT_TRUE(input.GetKeyUp(Key::W));
    EXPECT_FALSE(input.GetKey(Key::W));

    Frame(input);
    EXPECT_FALSE(input.GetKeyUp(Key::W));
}

// Both edges are kept although the key is up again when the frame is read. A quick tap on a slow
// frame would otherwise be lost.
TEST(Keys, PressAndReleaseInOneFrameIsDownAndUpButNotHeld) {
    InputState input(TestBindings());
    Frame(input, {KeyDownEvent{Key::Space}, KeyUpEvent{Key::Space}});
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::Space));
    Frame(input);
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    EXPECT_FALSE(input.GetKeyUp(Key::Space));
}

TEST(Keys, SpaceAndWInTheSameFrameAreBothDown) {
    InputState input(TestBindings());
    Frame(input, {KeyDownEvent{Key::Space}, KeyDownEvent{Key::W}});
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKeyDown(Key::W));
    EXPECT_FALSE(input.GetKeyDown(Key::UpArrow));
}

// A second down for a held key is taken as a repeat and gives no edge. A second up is ignored too,
// both in the same frame and in a later one.
TEST(Keys, ARepeatedDownWhileHeldIsNoNewPress) {
    InputState input(TestBindings());
    Frame(input, {KeyDownEvent{Key::E}});
    Frame(input, {KeyDownEvent{Key::E}});
    EXPECT_FALSE(input.GetKeyDown(Key::E));
    EXPECT_TRUE(input.GetKey(Key::E));
    Frame(input, {KeyUpEvent{Key::E}, KeyUpEvent{Key::E}});
    EXPECT_TRUE(input.GetKeyUp(Key::E));
    Frame(input, {KeyUpEvent{Key::E}});
    EXPECT_FALSE(input.GetKeyUp(Key::E));
}

// The string forms are lower case with spaces, such as "left shift", and lead to the same keys as
// the Key values. G is in no binding the test sets up, yet it can still be read.
TEST(Keys, ReadByTheNamesGameDataUses) {
    InputState input(TestBindings());
    Frame(input, {KeyDownEvent{Key::Space}, KeyDownEvent{Key::LeftShift}, KeyDownEvent{Key::G}});
    EXPECT_TRUE(input.GetKeyDown("space"));
    EXPECT_TRUE(input.GetKeyDown("left shift"));
    EXPECT_TRUE(input.GetKey("g"));
    EXPECT_FALSE(input.GetKeyDown("f"));
    EXPECT_TRUE(input.Warnings().empty());
}

TEST(Buttons, AnyBoundKeyOrPadButtonWorksTheButton) {
    InputState input(TestBindings());
    Frame(input, {KeyDownEvent{Key::K}});
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    EXPECT_TRUE(input.GetButton("Fire1"));
    EXPECT_FALSE(input.GetButtonDown("Fire2"));

    // K lets go before X goes down, so for a moment nothing holds Fire1 and the frame shows both a
    // release and a press. With the events the other way round the hold would be unbroken.
    Frame(input, {KeyUpEvent{Key::K}, PadButtonDownEvent{0, GamepadButton::X}});
    EXPECT_TRUE(input.GetButtonUp("Fire1"));
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    EXPECT_TRUE(input.GetButton("Fire1"));

    Frame(input, {PadButtonUpEvent{0, GamepadButton::X}});
    EXPECT_TRUE(input.GetButtonUp("Fire1"));
    EXPECT_FALSE(input.GetButton("Fire1"));

    Frame(input, {KeyDownEvent{Key::L}});
    EXPECT_TRUE(input.GetButtonDown("Fire2"));
    EXPECT_FALSE(input.GetButton("Fire1"));
}

// Holds are kept for each pad. Pad 0 letting go leaves pad 1's hold in place, so the button stays
// down and no release is seen.
TEST(Buttons, TwoPadsHoldingTheSameButtonReleaseOnlyWhenBothLetGo) {
    InputState input(TestBindings());
    Frame(input, {PadButtonDownEvent{0, GamepadButton::X}, PadButtonDownEvent{1, GamepadButton::X}});
    Frame(input, {PadButtonUpEvent{0, GamepadButton::X}});
    EXPECT_TRUE(input.GetButton("Fire1"));
    EXPECT_FALSE(input.GetButtonUp("Fire1"));
    Frame(input, {PadButtonUpEvent{1, GamepadButton::X}});
    EXPECT_TRUE(input.GetButtonUp("Fire1"));
}

// The pad button holds the key itself, so reading Space by value or by name gives the same answer
// as a press on the keyboard. The pad's id, 7 here, plays no part in the binding.
TEST(VirtualKeys, PadAIsSpace) {
    InputState input(TestBindings());
    Frame(input, {PadAddedEvent{7}, PadButtonDownEvent{7, GamepadButton::A}});
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKeyDown("space"));
    EXPECT_TRUE(input.GetKey(Key::Space));
    Frame(input, {PadButtonUpEvent{7, GamepadButton::A}});
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::Space));
}

// Keyboard and pad are two holders of one key. The second to arrive makes no press and the first
// to leave makes no release, so the player jumps once.
TEST(VirtualKeys, KeyboardAndPadHoldingOneKeyMakeOnePress) {
    InputState input(TestBindings());
    Frame(input, {KeyDownEvent{Key::Space}});
    Frame(input, {PadButtonDownEvent{0, GamepadButton::A}});
    EXPECT_FALSE(input.GetKeyDown(Key::Space)); // already held by the keyboard
    Frame(input, {KeyUpEvent{Key::Space}});
    EXPECT_FALSE(input.GetKeyUp(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::Space)); // the pad still holds it
    Frame(input, {PadButtonUpEvent{0, GamepadButton::A}});
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
}

// The stick's position is turned into held or not held. 0.4 is below the threshold and 0.7 is past
// it, which gives the press; going on to 0.9 only continues the hold. At -0.9 the stick points the
// other way, so S is released.
TEST(VirtualKeys, StickPastItsThresholdHoldsTheKey) {
    InputState input(TestBindings());
    Frame(input, {PadAxisEvent{0, GamepadAxis::LeftY, 0.4f}});
    EXPECT_FALSE(input.GetKey(Key::S));
    Frame(input, {PadAxisEvent{0, GamepadAxis::LeftY, 0.7f}});
    EXPECT_TRUE(input.GetKeyDown(Key::S));
    Frame(input, {PadAxisEvent{0, GamepadAxis::LeftY, 0.9f}});
    EXPECT_FALSE(input.GetKeyDown(Key::S));
    EXPECT_TRUE(input.GetKey(Key::S));
    Frame(input, {PadAxisEvent{0, GamepadAxis::LeftY, -0.9f}});
    EXPECT_TRUE(input.GetKeyUp(Key::S));
}

// An unplugged pad sends no button or stick events to end its holds. The removal must release them
// itself, or Space and S would stay down and the axis would stay at full.
TEST(VirtualKeys, ARemovedPadLetsGoOfEverything) {
    InputState input(TestBindings());
    Frame(input, {PadAddedEvent{2}, PadButtonDownEvent{2, GamepadButton::A},
                  PadAxisEvent{2, GamepadAxis::LeftY, 1.0f}, PadAxisEvent{2, GamepadAxis::LeftX, 1.0f}});
    ASSERT_TRUE(input.GetKey(Key::Space));
    ASSERT_TRUE(input.GetKey(Key::S));
    EXPECT_EQ(input.ConnectedPads(), std::vector<int>{2});

    // The keys get ordinary release edges, so game code waiting for GetKeyUp is not left hanging.
    Frame(input, {PadRemovedEvent{2}});
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_TRUE(input.GetKeyUp(Key::S));
    EXPECT_FALSE(input.GetKey(Key::Space));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_TRUE(input.ConnectedPads().empty());
}

// The pad's A is down before and after the change. SetBindings moves that hold from Space to J at
// once, and the later release then ends J.
TEST(VirtualKeys, NewBindingsTakeOverWhatThePadHolds) {
    InputState input(TestBindings());
    Frame(input, {PadButtonDownEvent{0, GamepadButton::A}});
    InputBindings rebound = TestBindings();
    rebound.SetVirtualKey(Key::Space, VirtualKeyBinding{{GamepadButton::B}, {}, {}});
    rebound.SetVirtualKey(Key::J, VirtualKeyBinding{{GamepadButton::A}, {}, {}});
    input.SetBindings(rebound);
    EXPECT_FALSE(input.GetKey(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::J));
    Frame(input, {PadButtonUpEvent{0, GamepadButton::A}});
    EXPECT_TRUE(input.GetKeyUp(Key::J));
    EXPECT_FALSE(input.GetKey(Key::J));
}

// One kind of press, with the device's label for failure messages and test names.
struct AnyCase {
    const char* device;
    InputEvent press;
};

class AnyKeyDownFrom : public ::testing::TestWithParam<AnyCase> {};

TEST_P(AnyKeyDownFrom, CountsTheFirstFrameOnly) {
    InputState input(TestBindings());
    Frame(input);
    // An empty frame first shows that the query is false until the press arrives.
    EXPECT_FALSE(input.AnyKeyDown());
    input.BeginFrame(std::vector<InputEvent>{GetParam().press}, kFrame);
    EXPECT_TRUE(input.AnyKeyDown()) << GetParam().device;
    Frame(input);
    EXPECT_FALSE(input.AnyKeyDown()) << GetParam().device;
}

// CaseName turns the labels into test names, because googletest does not accept spaces such as the
// one in "unbound key". F7 stands for a key with no binding, and the second mouse button and the
// finger show that the query is not limited to keys.
INSTANTIATE_TEST_SUITE_P(Devices, AnyKeyDownFrom,
                         ::testing::Values(AnyCase{"key", KeyDownEvent{Key::Q}},
                                           AnyCase{"unbound key", KeyDownEvent{Key::F7}},
                                           AnyCase{"mouse", MouseButtonDownEvent{1, {5, 5}}},
                                           AnyCase{"pad button", PadButtonDownEvent{0, GamepadButton::Start}},
                                           AnyCase{"finger", PointerDownEvent{0, {100, 200}}}),
                         [](const auto& info) { return platform::testing::CaseName(info.param.device); });

// The first frame takes the presses, so the second holds only releases, a mouse move and a stick
// at full. A stick pushed all the way does not count as a press.
TEST(AnyKeyDown, MovesAndReleasesAreNotPresses) {
    InputState input(TestBindings());
    Frame(input, {KeyDownEvent{Key::Q}, MouseButtonDownEvent{0, {0, 0}}});
    Frame(input, {KeyUpEvent{Key::Q}, MouseButtonUpEvent{0, {0, 0}}, MouseMoveEvent{{3, 3}},
                  PadAxisEvent{0, GamepadAxis::RightX, 1.0f}});
    EXPECT_FALSE(input.AnyKeyDown());
}

TEST(UnknownNames, ReadNothingAndAreReportedOnce) {
    auto sink = std::make_shared<MemoryLogSink>();
    Log log(sink);
    InputState input(TestBindings(), &log);
    // Space is really down, so a false answer for "spacebar" comes from the name and not from a
    // lack of input.
    Frame(input, {KeyDownEvent{Key::Space}});
    // Three rounds of six wrong queries make 18 calls but only five messages. GetAxis and
    // GetAxisRaw share the one for "Horizonal", and the repeats add nothing.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(input.GetAxis("Horizonal"), 0.0f);
        EXPECT_EQ(input.GetAxisRaw("Horizonal"), 0.0f);
        EXPECT_FALSE(input.GetButtonDown("Jump"));
        EXPECT_FALSE(input.GetKeyDown("spacebar"));
        EXPECT_FALSE(input.MenuActionDown("Accept"));
        EXPECT_FALSE(input.GetMouseButtonDown(7));
    }
    const std::vector<std::string> expected = {
        "Input: no axis named \"Horizonal\"", "Input: no button named \"Jump\"",
        "Input: no key named \"spacebar\"", "Input: no menu action named \"Accept\"",
        "Input: no mouse button named \"7\""};
    // The messages stand in the order the names were first asked for. The same lines go to the
    // engine channel, and the game's own channel stays empty.
    EXPECT_EQ(input.Warnings(), expected);
    EXPECT_EQ(sink->Lines(LogChannel::Engine), expected);
    EXPECT_TRUE(sink->Lines(LogChannel::Game).empty());
}

} // namespace
