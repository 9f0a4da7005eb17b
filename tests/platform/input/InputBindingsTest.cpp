/*
 * Checks how input bindings are read from JSON: the shipped input.json, the error text for
 * malformed documents, and an overlay laid over bindings that are already loaded. The shipped file
 * goes through LoadFile and is read back by axis, button, menu action and key. The error table
 * goes through FromJson, whose message starts with the path of the offending field; LoadFile puts
 * the file name in front of that path. The overlay tests start from TestBindings instead of the
 * shipped file, and one of them carries the result on into an InputState.
 */
#include "InputTestSupport.hpp"
#include "platform/input/InputDataError.hpp"
#include "support/CaseName.hpp"
#include "support/TempFiles.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::test;
using nlohmann::json;

namespace {

TEST(ShippedBindings, LoadAndCarryTheNamesTheGameReads) {
    const InputBindings b = InputBindings::LoadFile(std::filesystem::path(ELLOR_ASSET_DIR) / "input.json");
    const AxisBinding* horizontal = b.FindAxis("Horizontal");
    // Asserted, not expected, because the pointer is dereferenced in the lines below and a null
    // would crash the run.
    ASSERT_NE(horizontal, nullptr);
    EXPECT_EQ(horizontal->negativeKeys, (std::vector<Key>{Key::A, Key::LeftArrow}));
    EXPECT_EQ(horizontal->positiveKeys, (std::vector<Key>{Key::D, Key::RightArrow}));
    EXPECT_EQ(horizontal->padAxis, GamepadAxis::LeftX);
    // The floats are compared exactly: a decimal in the file has to narrow to the same float as
    // the literal here.
    EXPECT_EQ(horizontal->smoothing.sensitivity, 3.0f);
    EXPECT_EQ(horizontal->smoothing.gravity, 3.0f);
    EXPECT_TRUE(horizontal->smoothing.snap);
    EXPECT_EQ(horizontal->smoothing.deadZone, 0.001f);
    EXPECT_EQ(horizontal->padDeadZone, 0.2f);
    ASSERT_NE(b.FindAxis("Vertical"), nullptr);
    EXPECT_TRUE(b.FindAxis("Vertical")->invertPadAxis);

    const std::pair<const char*, Key> fire[] = {{"Fire1", Key::K}, {"Fire2", Key::L}, {"Fire3", Key::J}};
    for (const auto& [name, key] : fire) {
        const ButtonBinding* button = b.FindButton(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->keys, std::vector<Key>{key}) << name;
        // Its pad button holds its key (the ability slot's too), so rebinding the key moves both.
        EXPECT_TRUE(button->padButtons.empty()) << name;
        EXPECT_EQ(b.VirtualKey(key).padButtons.size(), 1u) << name;
    }
    // The D-pad steers through virtual keys: DPadLeft holds A, and A is one of the negative keys
    // of Horizontal. The axis therefore needs no pad buttons of its own, and rebinding A moves the
    // D-pad with it.
    EXPECT_TRUE(horizontal->negativePadButtons.empty());
    EXPECT_EQ(b.VirtualKey(Key::A).padButtons, std::vector<GamepadButton>{GamepadButton::DPadLeft});
    EXPECT_EQ(b.VirtualKey(Key::D).padButtons, std::vector<GamepadButton>{GamepadButton::DPadRight});
    EXPECT_EQ(b.VirtualKey(Key::Escape).padButtons, std::vector<GamepadButton>{GamepadButton::Start});
    // No key the game reads is moved by the project: each is held by its own keyboard key.
    for (const auto& [key, binding] : b.VirtualKeys()) {
        EXPECT_FALSE(binding.keys.has_value()) << KeyName(key);
    }
    for (const char* action : {"Submit", "Cancel", "Up", "Down", "Left", "Right"}) {
        EXPECT_NE(b.FindMenuAction(action), nullptr) << action;
    }
    // Asserted first because the at() below needs the entry to exist.
    ASSERT_TRUE(b.VirtualKeys().contains(Key::Space));
    EXPECT_EQ(b.VirtualKeys().at(Key::Space).padButtons, std::vector<GamepadButton>{GamepadButton::A});
    ASSERT_TRUE(b.VirtualKeys().contains(Key::S));
    EXPECT_EQ(b.VirtualKeys().at(Key::S).padButtons, std::vector<GamepadButton>{GamepadButton::DPadDown});
}

// One malformed document and the full text of the error it must give. The doc has to be
// well-formed JSON, since the parse in the test is not what is being checked.
struct ErrorCase {
    const char* name;
    const char* doc;
    const char* message;
};

class BindingsError : public ::testing::TestWithParam<ErrorCase> {};

// Fails in two ways besides a wrong message: FAIL() runs if the document is accepted, and an
// exception of another type passes the catch and is reported by gtest.
TEST_P(BindingsError, NamesTheField) {
    try {
        InputBindings::FromJson(json::parse(GetParam().doc));
        FAIL() << "accepted " << GetParam().doc;
    } catch (const InputDataError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// Paths join names with dots and count list entries from 0: in ["W", "Up Arow"] the first name is
// good, so the error is at positiveKeys[1]. VirtualKeyTwice works because JSON sees "Space" and
// "space" as two members while key lookup ignores case; the path quotes the second spelling and
// the message gives the key's own name. DeadZoneTooBig uses 1, just past the upper limit of 0.99.
INSTANTIATE_TEST_SUITE_P(
    Cases, BindingsError,
    ::testing::Values(
        ErrorCase{"NoVersion", R"({"axes": {}})", "version: missing"},
        ErrorCase{"WrongVersion", R"({"version": 2})", "version: expected 1"},
        ErrorCase{"UnknownSection", R"({"version": 1, "axis": {}})", "axis: unknown field"},
        ErrorCase{"MisspeltField", R"({"version": 1, "axes": {"Horizontal": {"sensitivty": 3}}})",
                  "axes.Horizontal.sensitivty: unknown field"},
        ErrorCase{"NegativeSensitivity", R"({"version": 1, "axes": {"Horizontal": {"sensitivity": -1}}})",
                  "axes.Horizontal.sensitivity: expected a number from 0 to 1000000"},
        ErrorCase{"TextForNumber", R"({"version": 1, "axes": {"Horizontal": {"gravity": "3"}}})",
                  "axes.Horizontal.gravity: expected a number"},
        ErrorCase{"DeadZoneTooBig", R"({"version": 1, "axes": {"V": {"padDeadZone": 1}}})",
                  "axes.V.padDeadZone: expected a number from 0 to 0.99"},
        ErrorCase{"SnapNotBool", R"({"version": 1, "axes": {"V": {"snap": 1}}})",
                  "axes.V.snap: expected true or false"},
        ErrorCase{"UnknownKey", R"({"version": 1, "axes": {"V": {"positiveKeys": ["W", "Up Arow"]}}})",
                  "axes.V.positiveKeys[1]: unknown key \"Up Arow\""},
        ErrorCase{"KeysNotAList", R"({"version": 1, "buttons": {"Fire1": {"keys": "K"}}})",
                  "buttons.Fire1.keys: expected a list of key names"},
        ErrorCase{"UnknownPadButton", R"({"version": 1, "buttons": {"Fire1": {"padButtons": ["Z"]}}})",
                  "buttons.Fire1.padButtons[0]: unknown pad button \"Z\""},
        ErrorCase{"UnknownPadAxis", R"({"version": 1, "axes": {"H": {"padAxis": "LeftZ"}}})",
                  "axes.H.padAxis: unknown pad axis \"LeftZ\""},
        ErrorCase{"UnknownVirtualKey", R"({"version": 1, "virtualKeys": {"Jump": {"padButtons": ["A"]}}})",
                  "virtualKeys.Jump: unknown key"},
        ErrorCase{"VirtualKeyTwice", R"({"version": 1, "virtualKeys": {"Space": {}, "space": {}}})",
                  "virtualKeys.space: the key Space is listed twice"},
        ErrorCase{"ZeroThreshold",
                  R"({"version": 1, "virtualKeys": {"S": {"padAxes": [{"axis": "LeftY", "threshold": 0}]}}})",
                  "virtualKeys.S.padAxes[0].threshold: must not be 0 (its sign gives the direction)"},
        ErrorCase{"ThresholdWithoutAxis",
                  R"({"version": 1, "virtualKeys": {"S": {"padAxes": [{"threshold": 0.5}]}}})",
                  "virtualKeys.S.padAxes[0].axis: missing"},
        ErrorCase{"MenuActionNotObject", R"({"version": 1, "menuActions": {"Submit": ["Enter"]}})",
                  "menuActions.Submit: expected an object"}),
    platform::testing::NameOfCase{});

// LoadFile reports a bad field, broken JSON and a missing file all as InputDataError. The message
// carries the bare file name without its folder, so the expected text does not depend on where the
// temporary folder is.
TEST(BindingsFile, ErrorsNameTheFile) {
    const platform::testing::TempDir dir;
    const auto file = dir / "broken-input.json";
    { std::ofstream(file) << R"({"version": 1, "buttons": {"Fire1": {"keys": ["Kay"]}}})"; }
    // The unnamed ofstream above is destroyed at the end of its statement, so the text is flushed
    // and the file closed before it is read here. The second write truncates the file, so nothing
    // of the first document remains.
    try {
        InputBindings::LoadFile(file);
        FAIL();
    } catch (const InputDataError& e) {
        EXPECT_EQ(std::string(e.what()), "broken-input.json: buttons.Fire1.keys[0]: unknown key \"Kay\"");
    }
    { std::ofstream(file) << "{\"version\": 1,"; }
    try {
        InputBindings::LoadFile(file);
        FAIL();
    } catch (const InputDataError& e) {
        // rfind with position 0 tests for a prefix: it returns 0 only if the message starts with
        // this text. What follows the prefix is left open.
        EXPECT_EQ(std::string(e.what()).rfind("broken-input.json: not valid JSON", 0), 0u) << e.what();
    }
    EXPECT_THROW(InputBindings::LoadFile(dir / "missing.json"), InputDataError);
}

TEST(Overlay, ReplacesWholeEntriesByNameAndKeepsTheRest) {
    InputBindings b = TestBindings();
    // An overlay may leave out the version, which FromJson would refuse as missing. Its names
    // match in the same way as in a full document, so "space" replaces the entry of Key::Space.
    b.Overlay(json::parse(R"({
        "axes": { "Horizontal": { "negativeKeys": ["J"], "positiveKeys": ["L"] } },
        "buttons": { "Fire1": { "keys": ["Enter"] }, "Dash": { "keys": ["LeftShift"] } },
        "virtualKeys": { "space": { "padButtons": ["Y"] } }
    })"));

    const AxisBinding* h = b.FindAxis("Horizontal");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->negativeKeys, std::vector<Key>{Key::J});
    // Whole-entry replacement: what the overlay leaves out is back at its default, not merged.
    EXPECT_TRUE(h->negativePadButtons.empty());
    // TestBindings gave this axis LeftX; an unset padAxis shows that the old entry is gone.
    EXPECT_FALSE(h->padAxis.has_value());
    ASSERT_NE(b.FindAxis("Vertical"), nullptr);
    EXPECT_EQ(b.FindAxis("Vertical")->positiveKeys, std::vector<Key>{Key::W});

    EXPECT_EQ(b.FindButton("Fire1")->keys, std::vector<Key>{Key::Enter});
    EXPECT_TRUE(b.FindButton("Fire1")->padButtons.empty());
    EXPECT_EQ(b.FindButton("Fire2")->keys, std::vector<Key>{Key::L});
    // Dash is not in TestBindings: a name the base lacks is added, not refused.
    ASSERT_NE(b.FindButton("Dash"), nullptr);

    EXPECT_EQ(b.VirtualKeys().at(Key::Space).padButtons, std::vector<GamepadButton>{GamepadButton::Y});
    EXPECT_EQ(b.VirtualKeys().at(Key::S).padButtons, std::vector<GamepadButton>{GamepadButton::DPadDown});
    EXPECT_NE(b.FindMenuAction("Submit"), nullptr);

    InputState input(b);
    // L is now a positive key of Horizontal, so the raw axis reads 1 while L also stays the key of
    // Fire2. Pad button Y holds Space through the replaced virtual key, so Space counts as pressed
    // in this frame.
    Frame(input, {KeyDownEvent{Key::L}, PadButtonDownEvent{0, GamepadButton::Y}});
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
}

// The Fire1 entry is good and only the axis is broken, yet Fire1 must still be on K afterwards.
// Overlay therefore has to finish checking the document before it changes the bindings.
TEST(Overlay, ABrokenOverlayChangesNothing) {
    InputBindings b = TestBindings();
    try {
        b.Overlay(json::parse(R"({
            "buttons": { "Fire1": { "keys": ["Enter"] } },
            "axes": { "Horizontal": { "positiveKeys": ["Rigth"] } }
        })"));
        FAIL();
    } catch (const InputDataError& e) {
        EXPECT_EQ(std::string(e.what()), "axes.Horizontal.positiveKeys[0]: unknown key \"Rigth\"");
    }
    EXPECT_EQ(b.FindButton("Fire1")->keys, std::vector<Key>{Key::K});
    EXPECT_EQ(b.FindAxis("Horizontal")->positiveKeys, (std::vector<Key>{Key::D, Key::RightArrow}));
    // A version is optional in an overlay, but one that is given must still be the supported one.
    EXPECT_THROW(b.Overlay(json::parse(R"({"version": 3})")), InputDataError);
}

} // namespace
