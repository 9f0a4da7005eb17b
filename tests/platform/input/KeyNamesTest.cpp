/*
 * Checks that keys, gamepad buttons and gamepad axes can be found by name and that their names
 * lead back to the same value. A table covers the spellings and aliases a key may be written with.
 * The loops then walk the enums from 0 up to their count constants, so a value added within the
 * count is tested without a change here.
 */
#include "platform/input/Gamepad.hpp"
#include "platform/input/Key.hpp"
#include "support/CaseName.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace platform;

namespace {

struct NameCase {
    const char* name;
    Key key;
};

class KeyFromNameCase : public ::testing::TestWithParam<NameCase> {};

TEST_P(KeyFromNameCase, FindsTheKey) {
    // An unknown name gives an empty optional, so the result is asserted before it is
    // dereferenced.
    const std::optional<Key> key = KeyFromName(GetParam().name);
    ASSERT_TRUE(key.has_value()) << GetParam().name;
    EXPECT_EQ(*key, GetParam().key) << GetParam().name;
}

// The names game data uses, the enum spellings, other letter cases and the aliases.
INSTANTIATE_TEST_SUITE_P(
    Names, KeyFromNameCase,
    ::testing::Values(
        NameCase{"space", Key::Space}, NameCase{"e", Key::E}, NameCase{"q", Key::Q}, NameCase{"f", Key::F},
        NameCase{"g", Key::G}, NameCase{"up", Key::UpArrow}, NameCase{"down", Key::DownArrow},
        NameCase{"left", Key::LeftArrow}, NameCase{"right", Key::RightArrow}, NameCase{"enter", Key::Enter},
        NameCase{"return", Key::Enter}, NameCase{"escape", Key::Escape}, NameCase{"esc", Key::Escape},
        NameCase{"left shift", Key::LeftShift}, NameCase{"f11", Key::F11}, NameCase{"F11", Key::F11},
        NameCase{"Space", Key::Space}, NameCase{"SPACE", Key::Space}, NameCase{"UpArrow", Key::UpArrow},
        NameCase{"uparrow", Key::UpArrow}, NameCase{"W", Key::W}, NameCase{"w", Key::W},
        NameCase{"1", Key::Digit1}, NameCase{"Digit1", Key::Digit1}, NameCase{"[1]", Key::Keypad1},
        NameCase{"Keypad1", Key::Keypad1}, NameCase{"[enter]", Key::KeypadEnter},
        NameCase{"LeftShift", Key::LeftShift}, NameCase{"Left Shift", Key::LeftShift},
        NameCase{"left ctrl", Key::LeftControl}, NameCase{"right control", Key::RightControl},
        NameCase{"page down", Key::PageDown}, NameCase{"/", Key::Slash}, NameCase{"\\", Key::Backslash}),
    [](const ::testing::TestParamInfo<NameCase>& info) {
        // gtest needs unique test names made of letters, digits and underscores. Putting the key's
        // name first keeps cases apart whose spelling leaves no usable text, and "symbol" stands
        // in for that text, as in Slash_from_symbol.
        const std::string text = platform::testing::CaseName(info.param.name);
        return std::string(KeyName(info.param.key)) + "_from_" + (text.empty() ? "symbol" : text);
    });

TEST(KeyNames, EveryKeyReadsBackFromBothOfItsNames) {
    std::set<std::string> names;
    std::set<std::string> dataNames;
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        // The cast relies on the enum values running from 0 to kKeyCount - 1 without gaps.
        const Key key = static_cast<Key>(i);
        ASSERT_FALSE(KeyName(key).empty()) << i;
        ASSERT_FALSE(KeyDataName(key).empty()) << i;
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
        EXPECT_EQ(KeyFromName(KeyDataName(key)), key) << KeyDataName(key);
        // emplace reports false in second if the name is already in the set. The two kinds of name
        // have separate sets because one key may use the same text for both.
        EXPECT_TRUE(names.emplace(KeyName(key)).second) << "two keys called " << KeyName(key);
        EXPECT_TRUE(dataNames.emplace(KeyDataName(key)).second) << "two keys called " << KeyDataName(key);
    }
}

// Apart from letter case, a name has to match as a whole: spaces at either end are not trimmed,
// and "leftshift2" is not cut down to the key it starts with. The empty string finds nothing
// either.
TEST(KeyNames, UnknownNamesFindNothing) {
    for (const char* name : {"", "spacebar ", " space", "f13", "leftshift2", "Key.Space", "[10]"}) {
        EXPECT_FALSE(KeyFromName(name).has_value()) << '"' << name << '"';
    }
}

// A key has two names: KeyName gives the enum spelling and KeyDataName the lower-case form, such
// as "up" for UpArrow. KeyFromName accepts both.
TEST(KeyNames, EnumSpellingIsTheKeyName) {
    EXPECT_EQ(KeyName(Key::UpArrow), "UpArrow");
    EXPECT_EQ(KeyDataName(Key::UpArrow), "up");
    EXPECT_EQ(KeyName(Key::Digit0), "Digit0");
    EXPECT_EQ(KeyDataName(Key::LeftShift), "left shift");
}

// Buttons and axes have one name each, and the lookup ignores letter case here too, so "dpaddown"
// finds DPadDown. Unknown names give an empty optional.
TEST(GamepadNames, EveryButtonAndAxisReadsBack) {
    for (std::size_t i = 0; i < kGamepadButtonCount; ++i) {
        const auto button = static_cast<GamepadButton>(i);
        EXPECT_EQ(GamepadButtonFromName(GamepadButtonName(button)), button) << GamepadButtonName(button);
    }
    for (std::size_t i = 0; i < kGamepadAxisCount; ++i) {
        const auto axis = static_cast<GamepadAxis>(i);
        EXPECT_EQ(GamepadAxisFromName(GamepadAxisName(axis)), axis) << GamepadAxisName(axis);
    }
    EXPECT_EQ(GamepadButtonFromName("dpaddown"), GamepadButton::DPadDown);
    EXPECT_EQ(GamepadAxisFromName("triggerleft"), GamepadAxis::TriggerLeft);
    EXPECT_FALSE(GamepadButtonFromName("Z").has_value());
    EXPECT_FALSE(GamepadAxisFromName("LeftZ").has_value());
}

} // namespace
