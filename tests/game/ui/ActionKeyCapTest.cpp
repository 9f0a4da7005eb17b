// The key caps of level 3's ability slots and house buttons name the control that works their
// action now: the player's rebinding shows at once, a pad used last shows its button, and touch
// play hides them.
#include "game/support/IntroSkip.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/input/PlayerBindings.hpp"
#include "platform/ui/Text.hpp"
#include "player/ActiveMover.hpp"
#include "support/Harness.hpp"
#include "ui/GameControls.hpp"

#include <gtest/gtest.h>
#include <string>

using namespace platform;
using namespace platform::testing;

namespace {

// The parent of the slots J, K and L. Each slot, like the Enter button, keeps its cap under "Key"
// with the text in "Key/Label".
const char* const kSlots = "/AllCanvas/MobileCanvas/AbilityIcons/Poison";
const char* const kEnter = "/AllCanvas/HouseButtons/EnterButton";

// Loads the real level for each test and brings both kinds of cap on screen, so that a test only
// has to change the controls and read the caps.
class KeyCaps : public ::testing::Test {
protected:
    void SetUp() override {
        game.LoadSceneFile("scenes/level03.json");
        game.Frames(3);
        ellor::testing::SkipIntro(game);
        // The group and its slots are switched on by hand, because CapShown looks at the whole
        // chain of parents and an inactive one would make it false.
        game.Object(kSlots).SetActive(true);
        for (const char* slot : {"J", "K", "L"}) {
            game.Object(std::string(kSlots) + "/" + slot).SetActive(true);
        }
        // The hero at the dwelling's door, its Enter button shown.
        game.Object("/Ellor").transform.SetPosition(Vec3(134.5f, 6.1f, 0));
        // The button comes up through the running game, within 120 frames at most. If it does not,
        // this fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(game.RunUntil([&] { return game.Object(kEnter).ActiveInHierarchy(); }, 120));
        game.Frame();
    }

    // Reads the text whether or not the cap is visible; CapShown answers that separately.
    std::string Cap(const std::string& button) { return game.Find<Text>(button + "/Key/Label").GetText(); }
    bool CapShown(const std::string& button) { return game.Object(button + "/Key").ActiveInHierarchy(); }
    // `action` must be a name FindGameAction knows, as its result is used without a test. The
    // frame gives the caps time to follow the new binding.
    void Bind(const char* action, PressedControl control) {
        ellor::BindAction(game.Context().Bindings(), *ellor::FindGameAction(action), control);
        game.Frame();
    }

    Harness game;
};

} // namespace

TEST_F(KeyCaps, EachSlotAndTheEnterButtonShowTheirActionsKey) {
    struct Case {
        std::string button;
        const char* cap;
    };
    // The caps expected with the default bindings, which the rebinding test returns to at its end.
    const Case cases[] = {{std::string(kSlots) + "/J", "J"},
                          {std::string(kSlots) + "/K", "K"},
                          {std::string(kSlots) + "/L", "L"},
                          {kEnter, "E"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Cap(c.button), c.cap) << c.button;
        EXPECT_TRUE(CapShown(c.button)) << c.button;
    }
}

TEST_F(KeyCaps, RebindingAnActionChangesItsCapAndNoOther) {
    Bind("SkillJ", Key::U);
    EXPECT_EQ(Cap(std::string(kSlots) + "/J"), "U");
    // K is the control: it shows that the change reached one slot and not the whole group.
    EXPECT_EQ(Cap(std::string(kSlots) + "/K"), "K");

    Bind("Interact", Key::LeftShift);
    EXPECT_EQ(Cap(kEnter), "Left Shift");

    game.Context().Bindings().RestoreDefaults();
    game.Frame();
    EXPECT_EQ(Cap(std::string(kSlots) + "/J"), "J");
    EXPECT_EQ(Cap(kEnter), "E");
}

TEST_F(KeyCaps, APadUsedLastShowsItsButtonsUntilAKeyIsPressed) {
    game.input.Add(PadAddedEvent{1});
    // Back is neither of the buttons expected below, so the caps change because a pad was used,
    // not because their own action was pressed.
    game.input.Add(PadButtonDownEvent{1, GamepadButton::Back});
    game.Frame();
    EXPECT_EQ(Cap(kEnter), "RB");
    EXPECT_EQ(Cap(std::string(kSlots) + "/J"), "B");

    // The same action is now bound to another pad button. The "J" at the end of the test shows
    // that its key binding was left alone.
    Bind("SkillJ", GamepadButton::LeftShoulder);
    EXPECT_EQ(Cap(std::string(kSlots) + "/J"), "LB");

    game.input.Add(PadButtonUpEvent{1, GamepadButton::Back});
    game.input.Tap(Key::I);
    game.Frame();
    EXPECT_EQ(Cap(std::string(kSlots) + "/J"), "J");
}

TEST_F(KeyCaps, TouchPlayHidesTheCapsAndKeysBringThemBack) {
    auto& mover = game.Find<ellor::ActiveMover>("/Ellor");
    // The mover is switched directly, with no touch event, so the test covers how the caps follow
    // the mode and not how touch is noticed.
    mover.UseTouch();
    game.Frame();
    EXPECT_FALSE(CapShown(kEnter));
    EXPECT_FALSE(CapShown(std::string(kSlots) + "/J"));

    mover.UseKeys();
    game.Frame();
    EXPECT_TRUE(CapShown(kEnter));
    EXPECT_TRUE(CapShown(std::string(kSlots) + "/J"));
}
