/*
 * Checks how pointer input, by finger or mouse, reaches buttons and touch pads. A test queues
 * down, move and up events with a pointer id and a screen position, runs a frame to have them
 * handled, then compares the probe's log and the pressed state. The rule behind most cases is that
 * the element hit by a down holds that pointer until its up: a pad gets the up wherever it
 * happens, while a button clicks if the up lands on it too. Positions come from BoxOf, read after
 * a first frame.
 */
#include "UiProbe.hpp"
#include "UiTestKit.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerEvents.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

using Lines = std::vector<std::string>;

// Two buttons side by side: A left of the centre, B right of it.
std::string TwoButtons() {
    // Each button logs its own name when clicked, so the log tells which one was hit and in what
    // order.
    return CanvasScene(ButtonJson("A", {-300, 0}) + "," + ButtonJson("B", {300, 0}));
}

// Touch pads as the game's mobile controls use them: down and up lists on each.
std::string TouchPad(const std::string& name, Vec2 position) {
    // Uses PointerEvents and no Button, so the log shows the down and the up separately instead of
    // one click. The name serves as the object name and as the start of both log entries.
    // std::to_string writes 300 as 300.000000, which is still a valid JSON number.
    return R"({"name":")" + name + R"(","components":[
        {"type":"RectTransform","anchoredPosition":[)" +
           std::to_string(position.x) + "," + std::to_string(position.y) + R"(],"sizeDelta":[160,160]},
        {"type":"Image","color":"#FFFFFF80"},
        {"type":"PointerEvents",
         "onPointerDown":[{"target":{"path":"/Probe","type":"UiProbe"},"operation":"Say","arg":")" +
           name + R"(-down"}],
         "onPointerUp":[{"target":{"path":"/Probe","type":"UiProbe"},"operation":"Say","arg":")" +
           name + R"(-up"}]}]})";
}

} // namespace

TEST(PointerRouting, DownAndUpOnTheSameButtonClicksIt) {
    Harness game(TwoButtons());
    game.Frame();
    const Vec2 a = BoxOf(game, "A").Centre();
    game.input.PointerDown(0, a);
    game.Frame();
    // The down is handled in its own frame, so the pressed state can be seen between the two
    // events.
    EXPECT_TRUE(game.Find<Button>("A").IsPressed());
    EXPECT_TRUE(UiProbeLines(game.Context()).empty()) << "a down alone is not a click";
    game.input.PointerUp(0, a);
    game.Frame();
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:A"}));
    EXPECT_FALSE(game.Find<Button>("A").IsPressed());
}

TEST(PointerRouting, ATapWithinOneFrameStillClicks) {
    Harness game(TwoButtons());
    game.Frame();
    const Vec2 b = BoxOf(game, "B").Centre();
    // Both events wait for the same frame, so they must be handled one by one in order; looking at
    // the pointer's final state alone would miss the press. Id 3 shows that a pointer need not be
    // number 0.
    game.input.PointerDown(3, b);
    game.input.PointerUp(3, b);
    game.Frame();
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:B"}));
}

TEST(PointerRouting, SlidingFromOneButtonToAnotherClicksNeither) {
    // A is a touch pad here, because its log also shows the up, which a button that does not click
    // would leave unseen.
    Harness game(CanvasScene(TouchPad("A", {-300, 0}) + "," + ButtonJson("B", {300, 0})));
    game.Frame();
    game.input.PointerDown(0, BoxOf(game, "A").Centre());
    game.Frame();
    game.input.PointerMove(0, BoxOf(game, "B").Centre());
    game.Frame();
    game.input.PointerUp(0, BoxOf(game, "B").Centre());
    game.Frame();
    // A got the down and, although the finger left it, the up; B got nothing.
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:A-down", "p:Say:A-up"}));
}

TEST(PointerRouting, ButtonPressedThenReleasedElsewhereDoesNotClick) {
    Harness game(TwoButtons());
    game.Frame();
    game.input.PointerDown(0, BoxOf(game, "A").Centre());
    game.Frame();
    // No move comes before this up, so the release must be judged by the position it carries
    // itself and not by where the pointer was last seen.
    game.input.PointerUp(0, BoxOf(game, "B").Centre());
    game.Frame();
    EXPECT_TRUE(UiProbeLines(game.Context()).empty());
    EXPECT_FALSE(game.Find<Button>("A").IsPressed());
}

TEST(PointerRouting, EachFingerHoldsItsOwnElement) {
    Harness game(CanvasScene(TouchPad("Right", {-300, 0}) + "," + TouchPad("Jump", {300, 0})));
    game.Frame();
    const Vec2 right = BoxOf(game, "Right").Centre();
    const Vec2 jump = BoxOf(game, "Jump").Centre();
    game.input.PointerDown(0, right);
    game.Frame();
    game.input.PointerDown(1, jump);
    game.Frame();
    auto& pad = game.Find<PointerEvents>("Right");
    auto& jumpPad = game.Find<PointerEvents>("Jump");
    EXPECT_TRUE(pad.IsPressed());
    // Each pad remembers the id of the pointer that pressed it, and an up with another id leaves
    // it alone.
    EXPECT_EQ(pad.PressingPointer(), 0);
    EXPECT_EQ(jumpPad.PressingPointer(), 1);
    game.input.PointerUp(1, jump);
    game.Frame();
    EXPECT_TRUE(pad.IsPressed()) << "lifting the second finger must not release the first";
    EXPECT_FALSE(jumpPad.IsPressed());
    game.input.PointerUp(0, right);
    game.Frame();
    // The log keeps the order of the events: Jump is pressed and released while Right is held
    // throughout.
    EXPECT_EQ(UiProbeLines(game.Context()),
              (Lines{"p:Say:Right-down", "p:Say:Jump-down", "p:Say:Jump-up", "p:Say:Right-up"}));
}

TEST(PointerRouting, TwoButtonsPressedByTwoFingersClickIndependently) {
    Harness game(TwoButtons());
    game.Frame();
    // Both downs arrive in one frame and the ups come in the opposite order, so neither button may
    // depend on being the first or the latest one pressed.
    game.input.PointerDown(0, BoxOf(game, "A").Centre());
    game.input.PointerDown(1, BoxOf(game, "B").Centre());
    game.Frame();
    game.input.PointerUp(1, BoxOf(game, "B").Centre());
    game.Frame();
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:B"}));
    EXPECT_TRUE(game.Find<Button>("A").IsPressed());
    game.input.PointerUp(0, BoxOf(game, "A").Centre());
    game.Frame();
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:B", "p:Say:A"}));
}

TEST(PointerRouting, TheMouseIsAPointerToo) {
    Harness game(TwoButtons());
    game.Frame();
    // Mouse button 0 takes the same path as a touch: a down and an up on the button make one
    // click.
    game.input.MouseDown(0, BoxOf(game, "A").Centre());
    game.Frame();
    game.input.MouseUp(0, BoxOf(game, "A").Centre());
    game.Frame();
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:A"}));
}

TEST(PointerRouting, NonInteractableButtonIgnoresClicks) {
    // The extra JSON makes the button start out non-interactable, so the flag is tested as loaded
    // from a scene as well as set from code below.
    Harness game(CanvasScene(ButtonJson("A", {0, 0}, R"("interactable":false)")));
    game.Frame();
    ClickObject(game, "A");
    EXPECT_TRUE(UiProbeLines(game.Context()).empty());
    EXPECT_FALSE(game.Find<Button>("A").IsPressed());

    game.Find<Button>("A").SetInteractable(true);
    ClickObject(game, "A");
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:A"}));
}

TEST(PointerRouting, ButtonMadeNonInteractableWhileHeldDoesNotClick) {
    Harness game(TwoButtons());
    game.Frame();
    const Vec2 a = BoxOf(game, "A").Centre();
    game.input.PointerDown(0, a);
    game.Frame();
    // Switched off and on again with no frame in between. By the time of the up the button is
    // interactable again, so a check made at the release would let the click through; the press
    // has to be dropped by the call itself.
    game.Find<Button>("A").SetInteractable(false);
    game.Find<Button>("A").SetInteractable(true);
    game.input.PointerUp(0, a);
    game.Frame();
    EXPECT_TRUE(UiProbeLines(game.Context()).empty()) << "the press ended when it stopped being interactable";
}

TEST(PointerRouting, TopMostGraphicTakesTheHitAndBlocksWhatIsBelow) {
    // A full-screen panel after the button draws over it; without raycastTarget it lets touches through.
    const std::string overlay = R"({"name":"Overlay","components":[
        {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
        {"type":"Image","color":"#00FF0040"}]})";
    // Overlay comes after A in the scene and so is drawn over it. It has no Button, yet its Image
    // alone is enough to take the hit and keep it from A.
    Harness game(CanvasScene(ButtonJson("A", {0, 0}) + "," + overlay));
    game.Frame();
    ClickObject(game, "A");
    EXPECT_TRUE(UiProbeLines(game.Context()).empty());

    game.Find<Image>("Overlay").raycastTarget = false;
    ClickObject(game, "A");
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:A"}));
}

TEST(PointerRouting, ALabelOnAButtonPassesTheHitToTheButton) {
    const std::string button = R"({"name":"A","components":[
        {"type":"RectTransform","sizeDelta":[300,120]},{"type":"Image"},
        {"type":"Button","onClick":[{"target":{"path":"/Probe","type":"UiProbe"},"operation":"Hit"}]}],
        "children":[{"name":"Label","components":[
            {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
            {"type":"Text","text":"Play"}]}]})";
    // The Text fills the button and is the topmost thing at its centre, but has nothing to handle
    // a click, so the hit must go up to its parent. The operation is Hit, without an argument,
    // which logs as "p:Hit".
    Harness game(CanvasScene(button));
    game.Frame();
    ClickObject(game, "Label");
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Hit"}));
}

TEST(PointerRouting, HiddenAndDisabledElementsAreNotHit) {
    Harness game(TwoButtons());
    game.Frame();
    // Taken while A is still shown; the same point is used for both taps.
    const Vec2 a = BoxOf(game, "A").Centre();
    game.Object("A").SetActive(false);
    game.input.PointerDown(0, a);
    game.input.PointerUp(0, a);
    game.Frame();
    game.Object("A").SetActive(true);
    // Now the object and its Image are active and just the Button component is off. The log is
    // checked once at the end, so it must stay empty through both cases.
    game.Find<Button>("A").SetEnabled(false);
    game.input.PointerDown(0, a);
    game.input.PointerUp(0, a);
    game.Frame();
    EXPECT_TRUE(UiProbeLines(game.Context()).empty());
}

TEST(PointerRouting, AHeldTouchPadHiddenMeanwhileStillGetsItsUp) {
    Harness game(CanvasScene(TouchPad("Left", {0, 0})));
    game.Frame();
    const Vec2 at = BoxOf(game, "Left").Centre();
    game.input.PointerDown(0, at);
    game.Frame();
    // The pad is hidden before the frame that handles the up. Its onPointerUp list must run all
    // the same, or whatever its down list started would go on with nothing to end it.
    game.Object("Left").SetActive(false);
    game.input.PointerUp(0, at);
    game.Frame();
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:Left-down", "p:Say:Left-up"}));
}

TEST(PointerRouting, ListenersAddedFromCodeRunAfterTheSceneBoundCalls) {
    Harness game(TwoButtons());
    auto& button = game.Find<Button>("A");
    // A reference to the probe's own list, not a copy. The listeners add to that same list, so one
    // comparison checks the order of scene calls and code listeners together.
    auto& lines = UiProbeLines(game.Context());
    button.AddListener([&] { lines.push_back("code:1"); });
    const int second = button.AddListener([&] { lines.push_back("code:2"); });
    button.AddListener([&] { lines.push_back("code:3"); });
    // AddListener returns an id for taking that listener out again. Removing the middle one must
    // leave the other two in the order they were added.
    button.RemoveListener(second);
    game.Frame();
    ClickObject(game, "A");
    EXPECT_EQ(lines, (Lines{"p:Say:A", "code:1", "code:3"}));
}

TEST(PointerRouting, UiWorksAtTimeScaleZero) {
    Harness game(TwoButtons());
    game.Context().clock.SetTimeScale(0);
    game.Frame();
    const Vec2 a = BoxOf(game, "A").Centre();
    game.input.PointerDown(0, a);
    // Ten frames give the colour time to arrive: the check below wants exactly pressedColor, not a
    // shade on the way there.
    game.Frames(10);
    // The pressed look eases in on unscaled time.
    EXPECT_EQ(game.Find<Image>("A").StateTint(), game.Find<Button>("A").pressedColor);
    game.input.PointerUp(0, a);
    game.Frame();
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:A"}));
    // The game clock was stopped before the first frame, so it still reads zero although the press
    // and the click went through.
    EXPECT_EQ(game.Context().clock.Time(), 0.0f);
}
