#include "InputTestSupport.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

namespace {

TEST(MenuFocus, GameQueriesSeeNoEdgesWhileAMenuHasFocus) {
    InputState input(TestBindings());
    input.SetGameKeysBlocked(true);
    Frame(input, {KeyDownEvent{Key::Space}, KeyDownEvent{Key::K}, MouseButtonDownEvent{0, {1, 1}},
                  PadButtonDownEvent{0, GamepadButton::X}, PointerDownEvent{0, {2, 2}}});
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    EXPECT_FALSE(input.GetKeyDown("space"));
    EXPECT_FALSE(input.GetButtonDown("Fire1"));
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_FALSE(input.AnyKeyDown());
    // Held state, and the pointers the menu's buttons need, stay visible.
    EXPECT_TRUE(input.GetKey(Key::Space));
    EXPECT_TRUE(input.GetButton("Fire1"));
    EXPECT_EQ(input.Pointers().size(), 2u);

    Frame(input, {KeyUpEvent{Key::Space}});
    EXPECT_FALSE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::Space));
}

TEST(MenuFocus, MenuActionsWorkWhetherBlockedOrNot) {
    for (bool blocked : {true, false}) {
        InputState input(TestBindings());
        input.SetGameKeysBlocked(blocked);
        Frame(input, {KeyDownEvent{Key::Enter}, PadButtonDownEvent{0, GamepadButton::B}});
        EXPECT_TRUE(input.MenuActionDown("Submit")) << blocked;
        EXPECT_TRUE(input.MenuActionDown("Cancel")) << blocked;
        Frame(input, {KeyUpEvent{Key::Enter}});
        EXPECT_TRUE(input.MenuActionUp("Submit")) << blocked;
        EXPECT_FALSE(input.MenuAction("Submit")) << blocked;
        EXPECT_TRUE(input.MenuAction("Cancel")) << blocked;
    }
}

// Pad A is both Submit and the jump key: with the menu focused, submitting does not jump.
TEST(MenuFocus, SubmittingWithPadADoesNotReachTheGameAsAJump) {
    InputState input(TestBindings());
    input.SetGameKeysBlocked(true);
    Frame(input, {PadButtonDownEvent{0, GamepadButton::A}});
    EXPECT_TRUE(input.MenuActionDown("Submit"));
    EXPECT_FALSE(input.GetKeyDown(Key::Space));

    // The menu closes; the press belonged to it, so it does not turn up later as a jump.
    input.SetGameKeysBlocked(false);
    Frame(input);
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    Frame(input, {PadButtonUpEvent{0, GamepadButton::A}});
    Frame(input, {PadButtonDownEvent{0, GamepadButton::A}});
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
}

TEST(MenuFocus, BlockingHidesAtOnceUnblockingFromTheNextFrame) {
    InputState input(TestBindings());
    Frame(input, {KeyDownEvent{Key::Escape}});
    ASSERT_TRUE(input.GetKeyDown(Key::Escape));
    input.SetGameKeysBlocked(true); // the pause menu opens in this frame's ticks
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));

    Frame(input, {KeyUpEvent{Key::Escape}});
    Frame(input, {KeyDownEvent{Key::Escape}});
    EXPECT_TRUE(input.MenuActionDown("Cancel"));
    input.SetGameKeysBlocked(false); // Cancel closes it
    EXPECT_FALSE(input.GetKeyDown(Key::Escape)) << "the closing key would open the menu again";
    EXPECT_FALSE(input.AnyKeyDown());

    Frame(input, {KeyDownEvent{Key::W}});
    EXPECT_TRUE(input.GetKeyDown(Key::W));
}

} // namespace
