// Keys the game reads held by other keyboard keys, and the presses as the devices made them.
#include "InputTestSupport.hpp"
#include "platform/input/InputDataError.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;
using nlohmann::json;

namespace {

// Space (the jump) moved to X, W to nothing, Fire1's K to U.
InputBindings Rebound() {
    InputBindings b = TestBindings();
    // An overlay changes only the entries it names, so S, G and the rest keep what TestBindings
    // gave them. An empty "keys" list is not the same as a missing one: empty means no keyboard
    // key holds W, while a key without a list is held by its own keyboard key.
    b.Overlay(json::parse(R"({"virtualKeys": {
        "Space": {"keys": ["X"], "padButtons": ["A"]},
        "W": {"keys": []},
        "K": {"keys": ["U"]}
    }})"));
    return b;
}

// The events name keyboard keys and the queries name game keys. X down therefore gives an edge on
// Space through the binding, and on X through X's own default.
TEST(KeyRebinding, AKeyIsHeldByTheKeyboardKeysItIsBoundToAndNoLongerByItsOwn) {
    InputState input(Rebound());
    Frame(input, {KeyDownEvent{Key::X}});
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::Space));
    // X itself is not bound away, so it still reads as X too.
    EXPECT_TRUE(input.GetKeyDown(Key::X));

    // The release of X comes together with a press of the real Space key. If that key still held
    // Space, GetKeyDown or GetKey would be true here.
    Frame(input, {KeyUpEvent{Key::X}, KeyDownEvent{Key::Space}, KeyDownEvent{Key::W}});
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::Space));
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::W));

    // The pad still holds it as before.
    Frame(input, {PadButtonDownEvent{0, GamepadButton::A}});
    // X let go in the frame before, so nothing held Space and the pad's press counts as a new
    // edge.
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
}

// Fire1 is bound to K, and K is now held by U, so the button is reached in two steps: U holds K,
// and K works Fire1.
TEST(KeyRebinding, NamedAxesAndButtonsReadTheKeysAsTheGameDoes) {
    InputState input(Rebound());
    Frame(input, {KeyDownEvent{Key::U}, KeyDownEvent{Key::W}});
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 0.0f); // W reads as nothing now
    // U lets go as the real K goes down. K no longer holds itself, so Fire1 is released and stays
    // released.
    Frame(input, {KeyUpEvent{Key::U}, KeyDownEvent{Key::K}});
    EXPECT_TRUE(input.GetButtonUp("Fire1"));
    EXPECT_FALSE(input.GetButton("Fire1"));
}

// Menu actions and AnyKeyDown skip the virtual keys, so a player who binds Enter or Escape away
// can still work the menus.
TEST(KeyRebinding, MenuActionsAndAnyKeyReadTheKeyboardAsItIs) {
    InputBindings b = TestBindings();
    b.Overlay(json::parse(R"({"virtualKeys": {"Enter": {"keys": []}, "Escape": {"keys": ["P"]}}})"));
    InputState input(b);
    Frame(input, {KeyDownEvent{Key::Enter}});
    EXPECT_TRUE(input.MenuActionDown("Submit"));
    EXPECT_TRUE(input.AnyKeyDown());
    EXPECT_FALSE(input.GetKey(Key::Enter));
    // The same rule from the other side: P is Escape to the game, but Cancel looks for the real
    // Escape key and sees nothing.
    Frame(input, {KeyDownEvent{Key::P}});
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    EXPECT_FALSE(input.MenuActionDown("Cancel"));
}

TEST(KeyRebinding, OneKeyboardKeyMayHoldSeveralKeysAndSeveralOne) {
    InputBindings b = TestBindings();
    b.Overlay(json::parse(R"({"virtualKeys": {
        "Space": {"keys": ["Q", "E", "Q"]},
        "UpArrow": {"keys": ["Q"]}
    }})"));
    InputState input(b);
    Frame(input, {KeyDownEvent{Key::Q}});
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKeyDown(Key::UpArrow));
    // E goes down before Q comes up, so Space passes from one holder to two and back to one
    // without reaching zero, and there is no edge. UpArrow had only Q and is released.
    Frame(input, {KeyDownEvent{Key::E}, KeyUpEvent{Key::Q}});
    EXPECT_FALSE(input.GetKeyUp(Key::Space)); // E still holds it; Q listed twice is one hold
    EXPECT_TRUE(input.GetKeyUp(Key::UpArrow));
    // If the doubled Q had been counted as two holds, one would be left over and Space would stay
    // held after this.
    Frame(input, {KeyUpEvent{Key::E}});
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::Space));
}

// Keys already down are worked out again under the new bindings. Without that, a key pressed
// before the change could stay held with no release to end it.
TEST(KeyRebinding, NewBindingsTakeOverWhatTheKeyboardHolds) {
    InputState input(TestBindings());
    Frame(input, {KeyDownEvent{Key::X}, KeyDownEvent{Key::Space}});
    input.SetBindings(Rebound());
    EXPECT_TRUE(input.GetKey(Key::Space)); // now through X; the Space key holds nothing
    // The real Space key held Space when it went down but does not now, so letting it go must not
    // end the hold X has.
    Frame(input, {KeyUpEvent{Key::Space}});
    EXPECT_TRUE(input.GetKey(Key::Space));
    EXPECT_FALSE(input.GetKeyUp(Key::Space));
    Frame(input, {KeyUpEvent{Key::X}});
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::Space));
    EXPECT_FALSE(input.GetKey(Key::X));
}

// The list gives device controls, not game keys: X appears as X and the real Space as Space,
// though the bindings turn X into Space and Space into nothing. The mouse press, the stick and the
// second X down, which comes while X is held, are left out.
TEST(PressedThisFrame, ListsKeysAndPadButtonsAsPressedInOrder) {
    InputState input(Rebound());
    Frame(input, {KeyDownEvent{Key::X}, PadButtonDownEvent{0, GamepadButton::Y}, MouseButtonDownEvent{0, {}},
                  KeyDownEvent{Key::Space}, KeyDownEvent{Key::X}, PadAxisEvent{0, GamepadAxis::LeftY, 1.0f}});
    const std::vector<PressedControl> expected = {Key::X, GamepadButton::Y, Key::Space};
    EXPECT_EQ(std::vector<PressedControl>(input.PressedThisFrame().begin(), input.PressedThisFrame().end()),
              expected);
    // A frame with only a release has an empty list, so earlier presses do not carry over.
    Frame(input, {KeyUpEvent{Key::X}});
    EXPECT_TRUE(input.PressedThisFrame().empty());
}

TEST(PressedThisFrame, IsSeenWhileAMenuHidesTheGamesKeys) {
    InputState input(TestBindings());
    input.SetGameKeysBlocked(true);
    // The entry for the pad button does not say which pad it came from: pad 3's Start equals a
    // plain Start.
    Frame(input, {PadButtonDownEvent{3, GamepadButton::Start}, KeyDownEvent{Key::Escape}});
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
    ASSERT_EQ(input.PressedThisFrame().size(), 2u);
    EXPECT_EQ(input.PressedThisFrame()[0], PressedControl(GamepadButton::Start));
    EXPECT_EQ(input.PressedThisFrame()[1], PressedControl(Key::Escape));
}

TEST(KeyRebindingData, KeysAreReadWrittenAndRefusedByName) {
    const InputBindings b = Rebound();
    EXPECT_EQ(b.KeyboardKeysFor(Key::Space), std::vector<Key>{Key::X});
    EXPECT_TRUE(b.KeyboardKeysFor(Key::W).empty());
    EXPECT_EQ(b.KeyboardKeysFor(Key::S), std::vector<Key>{Key::S}); // listed without keys
    EXPECT_EQ(b.KeyboardKeysFor(Key::G), std::vector<Key>{Key::G}); // not listed

    // What is written reads back as the same bindings.
    const json written = b.ToJson();
    EXPECT_EQ(written["virtualKeys"]["Space"]["keys"], json::array({"X"}));
    // S has an entry but no list of keys, and the writer keeps it that way. Writing an empty list
    // instead would read back as S held by no keyboard key.
    EXPECT_FALSE(written["virtualKeys"]["S"].contains("keys"));
    EXPECT_EQ(InputBindings::FromJson(written).ToJson(), written);

    try {
        InputBindings::FromJson(json::parse(R"({"version": 1, "virtualKeys": {"Space": {"keys": "X"}}})"));
        // FAIL ends the test here, so a parse that throws nothing cannot pass unnoticed.
        FAIL();
    } catch (const InputDataError& e) {
        // The message starts with the path of the bad entry, so whoever edits the file can find
        // it.
        EXPECT_EQ(std::string(e.what()), "virtualKeys.Space.keys: expected a list of key names");
    }
}

TEST(KeyRebindingData, TheShippedBindingsReadBackAsWritten) {
    const InputBindings shipped =
        InputBindings::LoadFile(std::filesystem::path(ELLOR_ASSET_DIR) / "input.json");
    const json written = shipped.ToJson();
    EXPECT_EQ(InputBindings::FromJson(written).ToJson(), written);
    // 0.2 held as a float and widened to double is about 0.200000003, which is not equal to the
    // double 0.2 compared here.
    EXPECT_EQ(written["axes"]["Horizontal"]["padDeadZone"], 0.2); // floats as written, not widened
}

} // namespace
