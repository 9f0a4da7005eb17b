/*
 * Checks keyboard and gamepad control of menus: moving the selection, clicking the selected
 * button, cancelling, focus passing between panels, and stepping a slider. A test builds a scene
 * as JSON text, loads it into a Harness, feeds input events and runs frames, since queued input
 * takes effect when a frame runs. Results are read from three places: the selection held by
 * MenuFocus, the call log of the UiProbe object, and the geometry drawn in the last frame. The log
 * grows through a test, so comparing the whole list also shows that no extra call was made.
 */
#include "UiProbe.hpp"
#include "UiTestKit.hpp"
#include "platform/input/InputState.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/MenuFocus.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/UiRenderer.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

using Lines = std::vector<std::string>;

// Builds one bound call for a JSON call list; when run, it logs "p:Say:" followed by the argument.
// The text is pasted in without escaping, so a quote or backslash in it would break the scene
// JSON.
std::string SayCall(const std::string& what) {
    return R"({"target":{"path":"/Probe","type":"UiProbe"},"operation":"Say","arg":")" + what + "\"}";
}

// A menu panel with three buttons in a column and one to the right of the middle one.
std::string MenuScene(const std::string& menuFields = "", const std::string& more = "") {
    // menuFields lands inside the MenuFocus component, after onCancel, and more lands after the
    // Menu object as its sibling under the canvas; both get their leading comma here, so callers
    // pass them without one. Positions are y up, so Play at 250 is the top button. Credits sits at
    // y 40, closer in height to Options (0) than to Play (250), which makes Options the expected
    // neighbour when going left from it.
    return CanvasScene(R"({"name":"Menu","components":[
            {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
            {"type":"MenuFocus","onCancel":[)" +
                       SayCall("cancel") + "]" + (menuFields.empty() ? "" : "," + menuFields) + R"(}],
        "children":[)" +
                       ButtonJson("Play", {0, 250}) + "," + ButtonJson("Options", {0, 0}) + "," +
                       ButtonJson("Quit", {0, -250}) + "," + ButtonJson("Credits", {500, 40}) + "]}" +
                       (more.empty() ? "" : "," + more));
}

MenuFocus& Menu(Harness& game, const char* name = "Menu") {
    return game.Find<MenuFocus>(name);
}

// Turns a null selection into "(none)", so a failed expectation prints a readable name and nothing
// is dereferenced.
std::string SelectedName(Harness& game, const char* panel = "Menu") {
    Selectable* s = Menu(game, panel).Selected();
    return s ? s->Object().name : "(none)";
}

// Queues the key and runs the one frame that handles it, so a check right after sees the result of
// that frame.
void Tap(Harness& game, Key key) {
    game.input.Tap(key);
    game.Frame();
}

// Bounds of the geometry drawn in the focus ring's gold.
std::optional<ScreenBox> RingBox(Harness& game) {
    // Stays empty when no ring was drawn, which lets a test assert its absence. If several items
    // match, the last one drawn wins.
    std::optional<ScreenBox> box;
    for (const DrawItem& item : LastFrame(game).Items()) {
        // The empty check has to come before the colour check, which reads vertex 0. That one
        // vertex stands for the colour of the whole item.
        if (item.kind != DrawItem::Kind::Geometry || item.geometry.vertices.empty() ||
            !(item.geometry.vertices[0].color == kFocusRingColor)) {
            continue;
        }
        // Both corners start at the first vertex, so the loop can only grow the box and needs no
        // artificial extreme values.
        ScreenBox b{item.geometry.vertices[0].position, item.geometry.vertices[0].position};
        for (const DrawVertex& v : item.geometry.vertices) {
            b.min = glm::min(b.min, v.position);
            b.max = glm::max(b.max, v.position);
        }
        box = b;
    }
    return box;
}

} // namespace

TEST(MenuNavigation, ArrowsMoveToTheNearestButtonThatWayAndEnterClicksIt) {
    Harness game(MenuScene());
    game.Frame();
    EXPECT_EQ(SelectedName(game), "Play") << "the first button in hierarchy order";
    Tap(game, Key::DownArrow);
    EXPECT_EQ(SelectedName(game), "Options");
    Tap(game, Key::RightArrow);
    EXPECT_EQ(SelectedName(game), "Credits");
    Tap(game, Key::LeftArrow);
    EXPECT_EQ(SelectedName(game), "Options");
    Tap(game, Key::DownArrow);
    EXPECT_EQ(SelectedName(game), "Quit");
    Tap(game, Key::DownArrow);
    EXPECT_EQ(SelectedName(game), "Quit") << "nothing below: the selection stays";
    Tap(game, Key::Enter);
    // The single entry also proves that moving over the other buttons clicked none of them.
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:Quit"}));
}

// Two columns of buttons, a row across both below them, and one button under the row: the row is
// the next one down from either column (nearer than the button under it, though its centre is off
// to the side), and that button the next one down from the row.
TEST(MenuNavigation, ARowAcrossTwoColumnsIsTheNextOneDownFromEither) {
    // The row spans x from -470 to 470, so it reaches under both columns at -250 and 250. Its
    // centre is 120 below a column button but 250 to the side, so a rule that looked at centres
    // alone could judge it to be more sideways than down.
    const std::string row = R"({"name":"Row","components":[
        {"type":"RectTransform","anchoredPosition":[0,-120],"sizeDelta":[940,90]},
        {"type":"Image"},
        {"type":"Button","onClick":[{"target":{"path":"/Probe","type":"UiProbe"},"operation":"Say","arg":"Row"}]}]})";
    // Each column gets a fresh scene, with firstSelected choosing the button the walk starts from.
    for (const char* column : {"Left", "Right"}) {
        SCOPED_TRACE(column);
        Harness game(CanvasScene(R"({"name":"Menu","components":[
                {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
                {"type":"MenuFocus","firstSelected":{"path":")" +
                                 std::string(column) + R"(","type":"Button"}}],
            "children":[)" + ButtonJson("Left", {-250, 0}) +
                                 "," + ButtonJson("Right", {250, 0}) + "," + row + "," +
                                 ButtonJson("Back", {0, -240}) + "]}"));
        game.Frame();
        Tap(game, Key::DownArrow);
        EXPECT_EQ(SelectedName(game), "Row");
        Tap(game, Key::DownArrow);
        EXPECT_EQ(SelectedName(game), "Back");
        // Going up from Back must stop at the row and not jump past it to a column.
        Tap(game, Key::UpArrow);
        EXPECT_EQ(SelectedName(game), "Row");
    }
}

TEST(MenuNavigation, EscapeRunsThePanelsCancelCalls) {
    Harness game(MenuScene());
    game.Frame();
    Tap(game, Key::Escape);
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:cancel"}));
}

TEST(MenuNavigation, AHeldPanelIgnoresTheMenuKeysUntilLetGo) {
    Harness game(MenuScene());
    game.Frame();
    Menu(game).HoldNavigation(true);
    for (Key key : {Key::DownArrow, Key::Enter, Key::Escape}) {
        Tap(game, key);
    }
    // While held, the panel neither moves, clicks nor cancels, yet it still counts as open: the
    // game's own keys stay blocked, so the ignored presses do not reach the game either.
    EXPECT_EQ(SelectedName(game), "Play");
    EXPECT_TRUE(UiProbeLines(game.Context()).empty());
    EXPECT_TRUE(game.Context().Input().GameKeysBlocked());

    // The presses made during the hold must be dropped, not saved up. From Play, one Down gives
    // Options; if the earlier Down were replayed as well, Enter would click Quit instead.
    Menu(game).HoldNavigation(false);
    Tap(game, Key::DownArrow);
    Tap(game, Key::Enter);
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:Options"}));
}

TEST(MenuNavigation, ThePadWorksTheMenuToo) {
    Harness game(MenuScene());
    // The pad has to be announced before its buttons count, and the later events carry the same
    // id, 7.
    game.input.Add(PadAddedEvent{7});
    game.Frame();
    game.input.Add(PadButtonDownEvent{7, GamepadButton::DPadDown});
    game.Frame();
    // Releasing one button and pressing the next share a frame; the three presses still fall in
    // three separate frames, so their effects come in a known order: move to Options, click it,
    // cancel.
    game.input.Add(PadButtonUpEvent{7, GamepadButton::DPadDown});
    game.input.Add(PadButtonDownEvent{7, GamepadButton::A});
    game.Frame();
    game.input.Add(PadButtonUpEvent{7, GamepadButton::A});
    game.input.Add(PadButtonDownEvent{7, GamepadButton::B});
    game.Frame();
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:Options", "p:Say:cancel"}));
}

TEST(MenuNavigation, FirstSelectedAndNonInteractableButtons) {
    Harness game(MenuScene(R"("firstSelected":{"path":"Options","type":"Button"})"));
    game.Frame();
    EXPECT_EQ(SelectedName(game), "Options");
    // Quit is the sole button below Options, so with it ruled out the Down key has nowhere to go.
    game.Find<Button>("Quit").SetInteractable(false);
    Tap(game, Key::DownArrow);
    EXPECT_EQ(SelectedName(game), "Options") << "a non-interactable button cannot be selected";
    // The selection is corrected by the next frame, with no key pressed. The check leaves open
    // where it goes: another button or no selection would both pass.
    game.Find<Button>("Options").SetInteractable(false);
    game.Frame();
    EXPECT_NE(SelectedName(game), "Options") << "the selection leaves a button that stops being interactable";
}

TEST(MenuNavigation, GameKeysAreBlockedOnlyWhileAFocusPanelIsUp) {
    Harness game(MenuScene());
    InputState& input = game.Context().Input();
    game.Frame();
    Tap(game, Key::Space);
    EXPECT_TRUE(input.GameKeysBlocked());
    EXPECT_FALSE(input.GetKeyDown(Key::Space)) << "the hero must not jump while the menu is up";

    // Hiding the panel lifts the block by the end of the following frame, so the Space tapped in
    // that frame is already visible to the game.
    game.Object("Menu").SetActive(false);
    Tap(game, Key::Space);
    EXPECT_FALSE(input.GameKeysBlocked());
    EXPECT_TRUE(input.GetKeyDown(Key::Space));

    // Opening the menu hides this frame's key edges at once.
    game.Object("Menu").SetActive(true);
    // No frame has run since the check that read this same key press as true, so the block must
    // come from activating the panel and not from the next update.
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GameKeysBlocked());
}

TEST(MenuNavigation, WithoutAFocusPanelTheMenuKeysDoNothing) {
    // Disables the MenuFocus component alone; the panel and its buttons stay active and visible.
    // The keys, the block and the ring must therefore all depend on that component.
    Harness game(MenuScene(R"("enabled":false)"));
    game.Frame();
    Tap(game, Key::DownArrow);
    Tap(game, Key::Enter);
    Tap(game, Key::Escape);
    EXPECT_TRUE(UiProbeLines(game.Context()).empty());
    EXPECT_FALSE(game.Context().Input().GameKeysBlocked());
    EXPECT_FALSE(RingBox(game));
}

TEST(MenuNavigation, TheSelectedButtonShowsAGoldRing) {
    Harness game(MenuScene());
    game.Frame();
    auto ring = RingBox(game);
    // Stops the test here if there is no ring, because the lines below dereference the optional.
    ASSERT_TRUE(ring);
    const ScreenBox play = BoxOf(game, "Play");
    // The ring reaches 6 pixels beyond the button. Screen boxes are y down, so max.y is the bottom
    // edge and grows by 6, while min.x shrinks by 6.
    EXPECT_NEAR(ring->min.x, play.min.x - 6, 1e-3f);
    EXPECT_NEAR(ring->max.y, play.max.y + 6, 1e-3f);
    Tap(game, Key::DownArrow);
    ring = RingBox(game);
    ASSERT_TRUE(ring);
    EXPECT_NEAR(ring->Centre().y, BoxOf(game, "Options").Centre().y, 1e-3f);
}

TEST(MenuNavigation, TheNewestPanelHasTheFocusUntilItCloses) {
    // Confirm starts inactive and its cancel list hides the panel itself without logging anything.
    // An empty log after Escape therefore means that the cancel list of Menu, which would log
    // "cancel", did not run.
    const std::string confirm = R"({"name":"Confirm","active":false,"components":[
            {"type":"RectTransform","sizeDelta":[800,400]},
            {"type":"MenuFocus","onCancel":[{"target":{"path":"/Canvas/Confirm","type":"Activation"},
                                             "operation":"Hide"}]},
            {"type":"Activation"}],
        "children":[)" + ButtonJson("Yes", {-200, 0}) +
                                "," + ButtonJson("No", {200, 0}) + "]}";
    Harness game(MenuScene("", confirm));
    game.Frame();
    // Moves Menu off its first button, so that a kept selection can be told apart from one that
    // was reset.
    Tap(game, Key::DownArrow);
    game.Object("Confirm").SetActive(true);
    game.Frame();
    // Right suits both panels: it leads from Yes to No here and would lead from Options to Credits
    // in Menu. Options staying selected shows that the lower panel did not see the key.
    Tap(game, Key::RightArrow);
    EXPECT_EQ(SelectedName(game, "Confirm"), "No");
    EXPECT_EQ(SelectedName(game), "Options") << "the panel below keeps its selection";
    Tap(game, Key::Escape);
    EXPECT_FALSE(game.Object("Confirm").ActiveSelf());
    EXPECT_TRUE(UiProbeLines(game.Context()).empty()) << "Escape closed the top panel only";
    // With Confirm gone, the focus is back on Menu without any call to restore it, and Enter
    // clicks the button selected before.
    Tap(game, Key::Enter);
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:Options"}));
    EXPECT_TRUE(game.Context().Input().GameKeysBlocked());
}

TEST(MenuNavigation, SideKeysStepASelectedSlider) {
    std::string scene = MenuScene();
    // Put the slider inside the menu panel, below Quit.
    const std::string quit = ButtonJson("Quit", {0, -250});
    // Edits the scene text, so quit must match exactly what MenuScene wrote. If it did not, find
    // would return npos and replace would throw std::out_of_range.
    scene.replace(scene.find(quit), quit.size(),
                  quit +
                      R"(,{"name":"Volume","components":[{"type":"RectTransform","anchoredPosition":[0,-400],
                      "sizeDelta":[400,40]},{"type":"Image"},{"type":"Slider","value":0.5}]})");
    Harness game(scene);
    game.Frame();
    // Three steps down from Play: Options, Quit, Volume.
    for (int i = 0; i < 3; ++i) {
        Tap(game, Key::DownArrow);
    }
    ASSERT_EQ(SelectedName(game), "Volume");
    // On a slider the side keys change the value by 0.1 instead of moving the selection: 0.5 to
    // 0.6, then two steps back to 0.4. Up and Down still move between elements.
    Tap(game, Key::RightArrow);
    EXPECT_FLOAT_EQ(game.Find<Slider>("Volume").Value(), 0.6f);
    Tap(game, Key::LeftArrow);
    Tap(game, Key::LeftArrow);
    EXPECT_FLOAT_EQ(game.Find<Slider>("Volume").Value(), 0.4f);
    Tap(game, Key::UpArrow);
    EXPECT_EQ(SelectedName(game), "Quit");
}

// Steps of a tenth must not gather float error: from 1 down, a shown "value x 100" read 79, 69, 59.
TEST(MenuNavigation, SliderStepsLandOnTenthsWithoutFloatError) {
    std::string scene = MenuScene();
    const std::string quit = ButtonJson("Quit", {0, -250});
    scene.replace(scene.find(quit), quit.size(),
                  quit +
                      R"(,{"name":"Volume","components":[{"type":"RectTransform","anchoredPosition":[0,-400],
                      "sizeDelta":[400,40]},{"type":"Image"},{"type":"Slider","value":1}]})");
    Harness game(scene);
    game.Frame();
    auto& slider = game.Find<Slider>("Volume");
    // Selects the slider directly, so the test does not depend on the route of the arrow keys.
    Menu(game).Select(&slider);
    for (int tenths = 9; tenths >= 0; --tenths) {
        Tap(game, Key::LeftArrow);
        // An exact comparison on purpose: every step must give the float nearest to the tenth.
        // Subtracting 0.1f again and again would drift and miss some of them.
        EXPECT_EQ(slider.Value(), static_cast<float>(tenths / 10.0)) << tenths << " tenths";
    }
    // 0.37 is off the grid. The step has to give 0.47, so cleaning up float error must not round
    // the value to 0.4 or 0.5.
    slider.SetValueWithoutNotify(0.37f);
    Tap(game, Key::RightArrow);
    EXPECT_EQ(slider.Value(), 0.47f) << "a step from between the tenths keeps its offset";
}

TEST(MenuNavigation, WorksWhileTheGameIsPaused) {
    Harness game(MenuScene());
    // The clock is stopped before the first frame, so choosing the first button must not depend on
    // game time either.
    game.Context().clock.SetTimeScale(0);
    game.Frame();
    Tap(game, Key::DownArrow);
    Tap(game, Key::Enter);
    EXPECT_EQ(UiProbeLines(game.Context()), (Lines{"p:Say:Options"}));
}
