/*
 * Checks how touches and the mouse become pointers, and how the first finger also works as mouse
 * button 0. A pointer is listed from its press through the frame of its release and is gone in the
 * next one, so a reader can still see where it ended. Pointers are found by id, and the left mouse
 * button has an id of its own, kMousePointerId.
 */
#include "InputTestSupport.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;

namespace {

TEST(Pointers, TwoFingersAreKeptApart) {
    InputState input(TestBindings());
    Frame(input, {PointerDownEvent{0, {100, 500}}});
    // The first finger moves as the second lands. Its position follows to (110, 505) while
    // downPosition stays at (100, 500), so a drag can be measured from where it began.
    Frame(input, {PointerMoveEvent{0, {110, 505}}, PointerDownEvent{1, {900, 480}}});

    ASSERT_EQ(input.Pointers().size(), 2u);
    const Pointer* right = input.FindPointer(0);
    const Pointer* jump = input.FindPointer(1);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(right->position, Vec2(110, 505));
    EXPECT_EQ(right->downPosition, Vec2(100, 500));
    EXPECT_FALSE(right->downThisFrame);
    EXPECT_TRUE(jump->downThisFrame);
    EXPECT_EQ(jump->position, Vec2(900, 480));

    // The second finger lifts; the first keeps holding.
    Frame(input, {PointerUpEvent{1, {905, 470}}});
    ASSERT_EQ(input.Pointers().size(), 2u);
    EXPECT_TRUE(input.FindPointer(1)->upThisFrame);
    EXPECT_EQ(input.FindPointer(1)->position, Vec2(905, 470));
    EXPECT_FALSE(input.FindPointer(0)->upThisFrame);

    // The lifted finger is dropped only now, one frame after its release.
    Frame(input);
    ASSERT_EQ(input.Pointers().size(), 1u);
    EXPECT_EQ(input.Pointers()[0].id, 0);
    EXPECT_EQ(input.FindPointer(1), nullptr);
}

// The touch begins and ends between two frames, but it is still listed once with both flags set,
// so a menu button does not miss it.
TEST(Pointers, ATapWithinOneFrameIsListedDownAndUp) {
    InputState input(TestBindings());
    Frame(input, {PointerDownEvent{4, {10, 10}}, PointerUpEvent{4, {12, 10}}});
    ASSERT_EQ(input.Pointers().size(), 1u);
    EXPECT_TRUE(input.Pointers()[0].downThisFrame);
    EXPECT_TRUE(input.Pointers()[0].upThisFrame);
    EXPECT_TRUE(input.AnyKeyDown());
    Frame(input);
    EXPECT_TRUE(input.Pointers().empty());
}

TEST(Pointers, AnIdReusedInTheSameFrameIsANewTouch) {
    InputState input(TestBindings());
    Frame(input, {PointerDownEvent{2, {1, 1}}});
    Frame(input, {PointerUpEvent{2, {1, 1}}, PointerDownEvent{2, {50, 50}}});
    // The touch that ended and the new one are both listed under id 2. FindPointer prefers the one
    // still on the screen over the one that was lifted.
    ASSERT_EQ(input.Pointers().size(), 2u);
    const Pointer* touching = input.FindPointer(2);
    ASSERT_NE(touching, nullptr);
    EXPECT_FALSE(touching->upThisFrame);
    EXPECT_EQ(touching->position, Vec2(50, 50));
}

TEST(Pointers, TheFirstFingerWorksMouseButtonZero) {
    InputState input(TestBindings());
    Frame(input, {PointerDownEvent{0, {30, 40}}, PointerDownEvent{1, {300, 400}}});
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), Vec2(30, 40));

    // The second finger's move comes first here, and the mouse position still follows the first
    // finger alone.
    Frame(input, {PointerMoveEvent{1, {310, 410}}, PointerMoveEvent{0, {35, 45}}});
    EXPECT_EQ(input.MousePosition(), Vec2(35, 45));

    // Lifting the second finger does not let go of the button; lifting the first does.
    Frame(input, {PointerUpEvent{1, {310, 410}}});
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    Frame(input, {PointerUpEvent{0, {36, 46}}});
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));

    // Emulated presses are not mouse pointers: only the fingers are listed.
    for (const Pointer& p : input.Pointers()) {
        EXPECT_NE(p.id, kMousePointerId);
    }
}

// Moving the mouse makes no pointer; holding the left button does. Its downPosition is where the
// press was, (8, 9), even when the mouse moves on to (20, 30) within the same frame.
TEST(Pointers, TheMouseLeftButtonIsAPointerWhileHeld) {
    InputState input(TestBindings());
    Frame(input, {MouseMoveEvent{{5, 5}}});
    EXPECT_TRUE(input.Pointers().empty());
    EXPECT_EQ(input.MousePosition(), Vec2(5, 5));

    Frame(input, {MouseButtonDownEvent{0, {8, 9}}, MouseMoveEvent{{20, 30}}});
    const Pointer* mouse = input.FindPointer(kMousePointerId);
    ASSERT_NE(mouse, nullptr);
    EXPECT_TRUE(mouse->downThisFrame);
    EXPECT_EQ(mouse->downPosition, Vec2(8, 9));
    EXPECT_EQ(mouse->position, Vec2(20, 30));
    EXPECT_TRUE(input.GetMouseButtonDown(0));

    Frame(input, {MouseButtonDownEvent{1, {20, 30}}});
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_EQ(input.Pointers().size(), 1u); // the right button makes no pointer

    // The left button lets go while the right is still held, and each keeps its own state.
    Frame(input, {MouseButtonUpEvent{0, {21, 31}}});
    EXPECT_TRUE(input.FindPointer(kMousePointerId)->upThisFrame);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_TRUE(input.GetMouseButton(1));
}

} // namespace
