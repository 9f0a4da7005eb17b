// The Controls panel: every action's keys and pad buttons shown, a row rebound by the next key or
// pad button pressed, a key another action uses refused with a message, defaults restored, the
// player's bindings file written and read at the next start (and left alone by the store's reset),
// and a rebinding reaching what the game's code reads.
#include "ui/ControlsPanel.hpp"

#include "platform/input/InputState.hpp"
#include "platform/input/PlayerBindings.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/storage/FilePrefStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/MenuFocus.hpp"
#include "platform/ui/Text.hpp"
#include "story/Language.hpp"
#include "support/CaseName.hpp"
#include "support/HeroKit.hpp"
#include "support/TempFiles.hpp"
#include "ui/GameControls.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;
using ellor::ControlsPanel;
using nlohmann::json;

namespace {

// The order sets the rows' places on the panel and their index in the rows array. The names must
// be ones that FindGameAction knows, or the panel reports the row.
constexpr const char* kActions[] = {"RunLeft", "RunRight", "Jump",     "Down", "BasicAttack",
                                    "SkillL",  "SkillJ",   "Interact", "Pause"};

json Label(const std::string& name) {
    return {{"name", name}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}};
}

// One row per action, a column of buttons calling Rebind with the row's action; a defaults button
// under them and the message line.
json OptionsPanel(bool active = true) {
    // Two lists are built side by side: rows is the ControlsPanel's own table, and children holds
    // the objects its paths point to.
    json rows = json::array();
    json children = json::array();
    for (std::size_t i = 0; i < std::size(kActions); ++i) {
        // This name ties the two lists together, and the helpers Row and Choose build their paths
        // from it.
        const std::string row = std::string("Row") + kActions[i];
        rows.push_back({{"action", kActions[i]},
                        {"label", row + "/Label"},
                        {"key", row + "/Key"},
                        {"pad", row + "/Pad"}});
        // Rows are 80 high and 90 apart, from 400 for the first down to 400 - 90 * 8 = -320 for
        // the ninth, so they do not overlap and a click meets one row only.
        children.push_back({{"name", row},
                            {"components",
                             {{{"type", "RectTransform"},
                               {"anchoredPosition", {0, 400 - 90 * static_cast<int>(i)}},
                               {"sizeDelta", {600, 80}}},
                              {{"type", "Image"}},
                              {{"type", "Button"},
                               {"onClick",
                                {{{"target", {{"path", "/Canvas/Options"}, {"type", "ControlsPanel"}}},
                                  {"operation", "Rebind"},
                                  {"arg", kActions[i]}}}}}}},
                            {"children", {Label("Label"), Label("Key"), Label("Pad")}}});
    }
    // At -400 it lies 80 below the last row, exactly one height, so the two touch without
    // overlapping.
    children.push_back(
        {{"name", "Defaults"},
         {"components",
          {{{"type", "RectTransform"}, {"anchoredPosition", {0, -400}}, {"sizeDelta", {300, 80}}},
           {{"type", "Image"}},
           {{"type", "Button"},
            {"onClick",
             {{{"target", {{"path", "/Canvas/Options"}, {"type", "ControlsPanel"}}},
               {"operation", "RestoreDefaults"}}}}}}}});
    children.push_back(Label("Message"));
    // The order of the components matters: the test of an unknown action reaches the ControlsPanel
    // as number 3. The focus starts on RowJump, which lets tests choose that row with Enter or the
    // pad alone, and cancelling hides the panel.
    return {
        {"name", "Options"},
        {"active", active},
        {"components",
         {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
          {{"type", "MenuFocus"},
           {"firstSelected", {{"path", "RowJump"}, {"type", "Button"}}},
           {"onCancel",
            {{{"target", {{"path", "/Canvas/Options"}, {"type", "Activation"}}}, {"operation", "Hide"}}}}},
          {{"type", "Activation"}},
          {{"type", "ControlsPanel"}, {"rows", rows}, {"message", "Message"}}}},
        {"children", children}};
}

json Canvas(bool optionsActive = true) {
    return {{"name", "Canvas"},
            {"components", {{{"type", "Canvas"}}}},
            {"children", {OptionsPanel(optionsActive)}}};
}

// Reads the text on the screen, not the bindings, so the tests check what the player sees. While a
// row waits for a key, its Key part reads "…".
std::string Row(Harness& game, const std::string& action, const char* part) {
    return game.Find<Text>("/Canvas/Options/Row" + action + "/" + part).GetText();
}
std::string Keys(Harness& game, const std::string& action) {
    return Row(game, action, "Key");
}
std::string Pads(Harness& game, const std::string& action) {
    return Row(game, action, "Pad");
}
std::string Message(Harness& game) {
    return game.Find<Text>("/Canvas/Options/Message").GetText();
}
ControlsPanel& Panel(Harness& game) {
    return game.Find<ControlsPanel>("/Canvas/Options");
}

void Tap(Harness& game, Key key) {
    // Press and release are queued together and handled in one frame, so no key stays held for the
    // next step.
    game.input.Tap(key);
    game.Frame();
}
void TapPad(Harness& game, GamepadButton button) {
    game.input.Add(PadButtonDownEvent{0, button});
    game.input.Add(PadButtonUpEvent{0, button});
    game.Frame();
}
// Chooses the row with a click, as a player's pointer does (down and up on the button).
void Choose(Harness& game, const std::string& action) {
    // The assertion leaves only this function, not the test that called it; a failed click
    // therefore shows up again in the caller's checks.
    ASSERT_TRUE(game.Find<Button>("/Canvas/Options/Row" + action).Click());
    game.Frame();
}

std::unique_ptr<Harness> OptionsOnly() {
    auto game = std::make_unique<Harness>(SceneWith({Canvas()}));
    // The first frame runs here, so the rows are filled before a test reads them.
    game->Frame();
    return game;
}

// As a run starts: the player's bindings file is read before the first scene.
std::unique_ptr<Harness> OptionsWithBindingsFile(const std::filesystem::path& file) {
    auto game = std::make_unique<Harness>();
    // The file need not exist yet: the game's own keys then apply, and the first accepted
    // rebinding creates it.
    game->Context().Bindings().Open(file);
    game->LoadSceneJson(SceneWith({Canvas()}));
    game->Frame();
    return game;
}

struct ShownCase {
    const char* action;
    const char* keys;
    const char* pads;
};

class ControlsShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ControlsShown, TheGamesKeysAndPadButtons) {
    auto game = OptionsOnly();
    EXPECT_EQ(Keys(*game, GetParam().action), GetParam().keys);
    EXPECT_EQ(Pads(*game, GetParam().action), GetParam().pads);
}

// These are the keys the other tests start from. Several keys for one action are joined with " / "
// in a fixed order, and arrows are shown as signs. ShownCase has no name field, so the test names
// are made from the action.
INSTANTIATE_TEST_SUITE_P(EveryAction, ControlsShown,
                         ::testing::Values(ShownCase{"RunLeft", "A / ←", "D-pad ←"},
                                           ShownCase{"RunRight", "D / →", "D-pad →"},
                                           ShownCase{"Jump", "Space / W / ↑", "A"},
                                           ShownCase{"Down", "S", "D-pad ↓"},
                                           ShownCase{"BasicAttack", "K", "X"}, ShownCase{"SkillL", "L", "Y"},
                                           ShownCase{"SkillJ", "J", "B"}, ShownCase{"Interact", "E", "RB"},
                                           ShownCase{"Pause", "Esc", "Start"}),
                         [](const auto& info) { return CaseName(info.param.action); });

TEST(ControlsPanel, TheKeyboardChoosesARowAndTheNextKeyRebindsIt) {
    auto game = OptionsOnly();
    EXPECT_EQ(Row(*game, "Jump", "Label"), "Jump");
    // Enter starts the wait but is not taken as the new key: after its frame the row is still
    // waiting.
    Tap(*game, Key::Enter); // the Jump row has the focus
    // Waiting returns a pointer to the action itself, so it is compared by address, and it is null
    // when no row waits.
    EXPECT_EQ(Panel(*game).Waiting(), ellor::FindGameAction("Jump"));
    EXPECT_EQ(Keys(*game, "Jump"), "…");
    EXPECT_EQ(Message(*game), "Press a key…");

    // One key replaces the whole list: Space, W and the up arrow all give way to X.
    Tap(*game, Key::X);
    EXPECT_EQ(Panel(*game).Waiting(), nullptr);
    EXPECT_EQ(Keys(*game, "Jump"), "X");
    EXPECT_EQ(Pads(*game, "Jump"), "A") << "the pad's binding stays";
    EXPECT_EQ(Message(*game), "");
    EXPECT_TRUE(game->EngineLog().empty()) << ::testing::PrintToString(game->EngineLog());
}

TEST(ControlsPanel, NamesAndMessagesAreInTheCurrentLanguage) {
    Harness game;
    // The language is set before the scene is loaded, so the labels are right from the first
    // frame.
    ellor::Language::ChangeLanguage(ellor::kRussian);
    game.LoadSceneJson(SceneWith({Canvas()}));
    game.Frame();
    EXPECT_EQ(Row(game, "Jump", "Label"), "Прыжок");
    EXPECT_EQ(Row(game, "BasicAttack", "Label"), "Обычная атака");
    Choose(game, "Jump");
    EXPECT_EQ(Message(game), "Нажмите клавишу…");
    // K belongs to the basic attack, so the refusal is shown, with both the sentence and the
    // action's name translated.
    Tap(game, Key::K);
    EXPECT_EQ(Message(game), "K — Уже занято: Обычная атака");
}

TEST(ControlsPanel, MenuKeysCanBeChosenWhileARowWaits) {
    auto game = OptionsOnly();
    auto& focus = game->Find<MenuFocus>("/Canvas/Options");
    Choose(*game, "Down");
    Tap(*game, Key::DownArrow); // neither moves the focus nor is lost
    EXPECT_EQ(Keys(*game, "Down"), "↓");
    // The click that chose the Down row did not move the focus either, so it is still on RowJump.
    EXPECT_EQ(focus.Selected()->Object().name, "RowJump");

    // Pause is moved to P first. Its usual key is Escape already, so choosing Escape straight away
    // would change nothing and prove nothing.
    Choose(*game, "Pause");
    Tap(*game, Key::P);
    Choose(*game, "Pause");
    Tap(*game, Key::Escape); // chosen, and the panel is not cancelled
    EXPECT_EQ(Keys(*game, "Pause"), "Esc");
    EXPECT_TRUE(game->Object("/Canvas/Options").ActiveSelf());

    // The focus moves again once the row has its key.
    Tap(*game, Key::DownArrow);
    EXPECT_EQ(focus.Selected()->Object().name, "RowDown");
    // With no row waiting, Escape is the menu's cancel key again and runs the panel's onCancel.
    Tap(*game, Key::Escape);
    EXPECT_FALSE(game->Object("/Canvas/Options").ActiveSelf()) << "Escape closes the panel again";
}

TEST(ControlsPanel, APadButtonRebindsTheRowsPadButton) {
    auto game = OptionsOnly();
    TapPad(*game, GamepadButton::A); // Submit on the Jump row
    // The first press was used up by choosing the row, so this second one is the new binding. Only
    // the pad's part changes.
    TapPad(*game, GamepadButton::LeftShoulder);
    EXPECT_EQ(Pads(*game, "Jump"), "LB");
    EXPECT_EQ(Keys(*game, "Jump"), "Space / W / ↑");
}

struct ConflictCase {
    const char* name;
    // The row being rebound, not the action that already owns the control.
    const char* row;
    // Either a key or a pad button. The test looks at which one it holds to decide what to press.
    PressedControl pressed;
    const char* message;
};

class ControlsConflict : public ::testing::TestWithParam<ConflictCase> {};

TEST_P(ControlsConflict, IsRefusedWithAVisibleMessageAndNothingChanges) {
    TempDir dir;
    auto game = OptionsWithBindingsFile(dir / "input.json");
    // Taken before the row is chosen. A waiting row shows "…", so the equal texts below also prove
    // that a refusal puts the old keys back on the screen.
    const std::string keysBefore = Keys(*game, GetParam().row);
    const std::string padsBefore = Pads(*game, GetParam().row);

    Choose(*game, GetParam().row);
    // get_if gives null when a pad button is held, which leads to the other branch; std::get on
    // the wrong kind would throw.
    if (const Key* key = std::get_if<Key>(&GetParam().pressed)) {
        Tap(*game, *key);
    } else {
        TapPad(*game, std::get<GamepadButton>(GetParam().pressed));
    }
    EXPECT_EQ(Message(*game), GetParam().message);
    EXPECT_EQ(Keys(*game, GetParam().row), keysBefore);
    EXPECT_EQ(Pads(*game, GetParam().row), padsBefore);
    // A refusal also ends the wait, so the player has to choose the row again to try another key.
    EXPECT_EQ(Panel(*game).Waiting(), nullptr);
    EXPECT_TRUE(game->Context().Bindings().Entries().Empty());
    // The file did not exist before, so its absence shows that a refused key causes no write.
    EXPECT_FALSE(std::filesystem::exists(dir / "input.json"));
}

// A second or third key counts like the first: the left arrow is Run left's second key and W is
// Jump's second. Keys and pad buttons are looked up apart: the pad's A belongs to Jump although
// the key A is Run left's.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlsConflict,
    ::testing::Values(
        ConflictCase{"JumpOnTheAttackKey", "Jump", Key::K, "K — Already used by Basic attack"},
        ConflictCase{"DownOnRunLeftsArrow", "Down", Key::LeftArrow, "← — Already used by Run left"},
        ConflictCase{"PauseOnJumpsW", "Pause", Key::W, "W — Already used by Jump"},
        ConflictCase{"AttackOnThePadsJump", "BasicAttack", GamepadButton::A, "A — Already used by Jump"},
        ConflictCase{"JumpOnThePadsPause", "Jump", GamepadButton::Start, "Start — Already used by Pause"},
        ConflictCase{"InteractOnThePadsSkillL", "Interact", GamepadButton::Y, "Y — Already used by Skill L"}),
    NameOfCase{});

TEST(ControlsPanel, AKeyFreedByARebindingCanBeGivenToAnotherAction) {
    auto game = OptionsOnly();
    Choose(*game, "Jump");
    Tap(*game, Key::X); // Space, W and the up arrow are free now
    Choose(*game, "Down");
    // The table above refuses W because Jump has it. Here it is accepted, so the check goes by the
    // current bindings and not by the defaults.
    Tap(*game, Key::W);
    EXPECT_EQ(Keys(*game, "Down"), "W");
    EXPECT_EQ(Message(*game), "");
}

TEST(ControlsPanel, AClickElsewhereStopsTheWait) {
    auto game = OptionsOnly();
    Choose(*game, "Jump");
    // A mouse press gives up the wait: the row gets its old keys back and no message stays.
    game->input.MouseDown(0, {5, 5});
    game->Frame();
    EXPECT_EQ(Panel(*game).Waiting(), nullptr);
    EXPECT_EQ(Keys(*game, "Jump"), "Space / W / ↑");
    EXPECT_EQ(Message(*game), "");
    // A waiting row holds the menu's navigation. It must be let go when the wait ends, or the
    // arrow keys would no longer move the focus.
    EXPECT_FALSE(game->Find<MenuFocus>("/Canvas/Options").NavigationHeld());
}

TEST(ControlsPanel, DefaultsRestoreEveryActionAndAreSaved) {
    TempDir dir;
    auto game = OptionsWithBindingsFile(dir / "input.json");
    // One key and one pad button are changed, in two different rows, so the restore has to reach
    // both kinds and more than one action.
    Choose(*game, "Jump");
    Tap(*game, Key::X);
    Choose(*game, "BasicAttack");
    TapPad(*game, GamepadButton::LeftShoulder);
    // Asserted first, because the checks after the restore would pass trivially if nothing had
    // been rebound.
    ASSERT_EQ(Keys(*game, "Jump"), "X");
    ASSERT_EQ(Pads(*game, "BasicAttack"), "LB");

    ASSERT_TRUE(game->Find<Button>("/Canvas/Options/Defaults").Click());
    game->Frame();
    EXPECT_EQ(Keys(*game, "Jump"), "Space / W / ↑");
    EXPECT_EQ(Pads(*game, "BasicAttack"), "X");
    EXPECT_EQ(Message(*game), "");
    const json saved = json::parse(ReadText(dir / "input.json"));
    // Defaults are saved as the lack of an entry: the file is still there, but its list of changed
    // keys is empty.
    EXPECT_TRUE(saved["virtualKeys"].empty()) << saved.dump();
}

TEST(ControlsPanel, TheBindingsFileIsWrittenAndReadAtTheNextStart) {
    TempDir dir;
    {
        // The block ends the first run, so the second harness can learn the bindings only from the
        // file.
        auto game = OptionsWithBindingsFile(dir / "input.json");
        Choose(*game, "Jump");
        Tap(*game, Key::X);
        Choose(*game, "SkillL");
        TapPad(*game, GamepadButton::LeftShoulder);
    }
    const json saved = json::parse(ReadText(dir / "input.json"));
    // The entry is named after Jump's virtual key, Space, and lists the real keys that now press
    // it: X alone.
    EXPECT_EQ(saved["virtualKeys"]["Space"]["keys"], json::array({"X"}));

    auto next = OptionsWithBindingsFile(dir / "input.json");
    EXPECT_EQ(Keys(*next, "Jump"), "X");
    EXPECT_EQ(Pads(*next, "SkillL"), "LB");
    // An action that was not rebound keeps its default when the file is read.
    EXPECT_EQ(Keys(*next, "BasicAttack"), "K");
}

TEST(ControlsPanel, TheStoresResetLeavesTheBindingsFileAlone) {
    TempDir dir;
    auto sink = std::make_shared<MemoryLogSink>();
    Log log(sink);
    // The store works in the same directory as input.json, so a reset that cleared the directory
    // would be caught.
    auto store = std::make_shared<FilePrefStore>(dir.Path(), log);
    auto game = OptionsWithBindingsFile(dir / "input.json");
    // Replaces the harness's own store with the one on disk.
    game->Context().SetPrefs(store);
    store->SetInt("coin", 40);
    Choose(*game, "Jump");
    Tap(*game, Key::X);
    // Kept as text, so that even a rewrite with different formatting would be noticed.
    const std::string saved = ReadText(dir / "input.json");

    // What the options' reset does: every key of the store goes, and the store is saved.
    store->DeleteAll();
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(ReadText(dir / "input.json"), saved);
    EXPECT_EQ(Keys(*game, "Jump"), "X");

    auto next = OptionsWithBindingsFile(dir / "input.json");
    // A second store on the same directory reads what was flushed, which shows that the reset
    // really reached the disk.
    EXPECT_FALSE(FilePrefStore(dir.Path(), log).HasKey("coin"));
    EXPECT_EQ(Keys(*next, "Jump"), "X");
}

// The hero on flat ground with the options open over it.
std::unique_ptr<Harness> HeroAndOptions() {
    // The options start open, so rows can be chosen at once. Tests close them before they check
    // what the hero does.
    auto game = std::make_unique<Harness>(
        SceneWith({GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2), Hero(), Canvas()}));
    GiveHeroParameters(*game, "Ellor");
    game->Frames(3);
    return game;
}

void CloseOptions(Harness& game) {
    // Hidden directly and not with Escape, which is also Pause's key, so the game sees no extra
    // press.
    game.Object("/Canvas/Options").SetActive(false);
    game.Frames(2);
}

bool JumpsOn(Harness& game, Key key) {
    // The hero may still be in the air from an earlier call, and a jump key pressed there would
    // say nothing about the binding.
    game.Frames(60); // back on the ground
    game.input.Tap(key);
    game.Frame();
    // Read one frame after the press, while the hero is still rising fast; standing on the ground
    // gives no such speed.
    const bool jumped = game.Find<RigidBody>("Ellor").Velocity().y > 5;
    return jumped;
}

TEST(ControlsPanel, AReboundJumpMakesTheHeroJumpOnTheNewKeyOnly) {
    auto game = HeroAndOptions();
    CloseOptions(*game);
    ASSERT_TRUE(JumpsOn(*game, Key::Space));
    // X does nothing before the rebinding, so the jump on X further down can only come from it.
    EXPECT_FALSE(JumpsOn(*game, Key::X));

    game->Object("/Canvas/Options").SetActive(true);
    Choose(*game, "Jump");
    Tap(*game, Key::X);
    CloseOptions(*game);
    EXPECT_TRUE(JumpsOn(*game, Key::X));
    // The old keys are tried one at a time, so one that still worked could not hide behind the
    // others.
    for (Key old : {Key::Space, Key::W, Key::UpArrow}) {
        EXPECT_FALSE(JumpsOn(*game, old)) << KeyName(old);
    }
}

TEST(ControlsPanel, TheKeysChosenArePressedThroughTheGamesOwnReads) {
    auto game = HeroAndOptions();
    // None of these keys is used by default, so no choice is refused.
    const std::pair<const char*, Key> choices[] = {{"RunLeft", Key::Z},
                                                   {"BasicAttack", Key::U},
                                                   {"Down", Key::G},
                                                   {"Interact", Key::Q},
                                                   {"Pause", Key::P}};
    for (const auto& [row, key] : choices) {
        Choose(*game, row);
        Tap(*game, key);
    }
    CloseOptions(*game);
    InputState& input = game->Context().Input();
    // The keys are held, not tapped. GetKeyDown is true only in the frame of the press, so those
    // reads must follow right after this one frame.
    game->input.Press({Key::Z, Key::U, Key::G, Key::Q, Key::P});
    game->Frame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    // The game still asks for K, but the key held is U: bindings are applied beneath the reads, so
    // the game's code does not change. The reads of S, the interact key and Escape work the same
    // way.
    EXPECT_TRUE(input.GetKey(Key::K)) << "the ability slot of the basic attack follows";
    EXPECT_TRUE(input.GetKeyDown(Key::S));
    EXPECT_TRUE(input.GetKeyDown(ellor::kInteractKey));
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    // The old keys are added while Z is still held, and the axis stays at -1.
    game->input.Press({Key::A, Key::K});
    game->Frame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1.0f);
    // With Z and U released, only A and K are down. While the new keys were held, they would have
    // hidden an old key that still worked.
    game->input.Release(Key::Z);
    game->input.Release(Key::U);
    game->Frame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f) << "A no longer runs left";
    EXPECT_FALSE(input.GetButton("Fire1")) << "K no longer attacks";
}

TEST(ControlsPanel, ARowNamingNoActionIsReported) {
    json canvas = Canvas();
    // The indices follow the order in which the panel is built: the canvas's first child, its
    // component number 3, which is the ControlsPanel, and its first row, Run left.
    canvas["children"][0]["components"][3]["rows"][0]["action"] = "Dash";
    Harness game(SceneWith({canvas}));
    game.Frame();
    EXPECT_TRUE(game.EngineLogMentions("no game action named \"Dash\""))
        << ::testing::PrintToString(game.EngineLog());
}

} // namespace
