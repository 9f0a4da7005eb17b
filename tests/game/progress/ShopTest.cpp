// The staff shop: a first start from an empty store, the buy / equip / save flow and its stored
// texts, a stored list that lacks a staff, the coin label following a purchase, the mends of stored
// staff records that cannot be used, and the reset confirmation, which leaves no key in the store
// (seen in the frame of the confirmation) and the bindings file beside it untouched.
#include "MenuKit.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/input/InputState.hpp"
#include "platform/storage/FilePrefStore.hpp"
#include "platform/storage/PrefFileFormat.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/MenuFocus.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/Text.hpp"
#include "progress/AllStaffSaveData.hpp"
#include "progress/ShopCanvas.hpp"
#include "ui/CoinMenu.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;
using namespace ellor::testing;
using ellor::ShopCanvas;
using ellor::StaffType;
using nlohmann::json;

namespace {

// The example list: a bought Poison staff at 0, then an unbought Ice staff at 100.
constexpr const char* kExample = R"({"Staffs":[{"staffType":0,"price":0,"bought":true},)"
                                 R"({"staffType":1,"price":100,"bought":false}]})";
// Differs from kExample only in the Ice staff's bought flag, so it is also the exact text expected
// after buying Ice from the default list.
constexpr const char* kIceBought = R"({"Staffs":[{"staffType":0,"price":0,"bought":true},)"
                                   R"({"staffType":1,"price":100,"bought":true}]})";

json Rect(float x, float y) {
    return {{"type", "RectTransform"}, {"anchoredPosition", {x, y}}, {"sizeDelta", {160, 90}}};
}

json FullRect() {
    return {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
}

// The extra components follow the rect, image and button. Buttons made without onClick have no
// call in the scene, so what their clicks do comes from the components that refer to them or sit
// on them.
json ButtonObject(const std::string& name, float x, float y, json extra = json::array(),
                  json onClick = json::array()) {
    json components =
        json::array({Rect(x, y), {{"type", "Image"}}, {{"type", "Button"}, {"onClick", onClick}}});
    for (auto& component : extra) {
        components.push_back(component);
    }
    return {{"name", name}, {"components", components}};
}

// Ties each staffType number to the child of the same staff in the given folder; the child names
// are those made by the marks helper in ShopScene.
json PerStaff(const std::string& folder) {
    return json::array({{{"staffType", 0}, {"objects", {"/Canvas/Shop/" + folder + "/Poison"}}},
                        {{"staffType", 1}, {"objects", {"/Canvas/Shop/" + folder + "/Ice"}}}});
}

// A list of one call, addressed by object path and component type, with the handler given by name
// as text. A renamed handler would therefore not be caught by the compiler here.
json Call(const char* operation) {
    return json::array(
        {{{"target", {{"path", "/Canvas/Shop"}, {"type", "ShopCanvas"}}}, {"operation", operation}}});
}

// The shop panel with a Poison and an Ice button, its previews and equipped marks, the menu's coin
// label, and the reset confirmation panel with Yes and No (Yes selected when it opens).
json ShopScene(int defaultCoins) {
    // The default staff list is parsed from kExample, the same text the tests expect back from a
    // save, so the two cannot drift apart.
    json shop = {{"type", "ShopCanvas"},
                 {"_defaultStaff", 0},
                 {"_equip", "/Canvas/Shop/Equip"},
                 {"_buy", "/Canvas/Shop/Buy"},
                 {"_textCoins", "/Canvas/Shop/Coins"},
                 {"_allButtons", "/AllButtons"},
                 {"_gameLogo", "/Logo"},
                 {"_shopCanvas", "/Canvas/Shop"},
                 {"staffObjects", PerStaff("Previews")},
                 {"equipedObjects", PerStaff("Equipped")},
                 {"_deafaultStaffInfo", json::parse(kExample)["Staffs"]},
                 {"AreYouSurePanel", "/Canvas/AreYouSure"},
                 {"_defaultCoins", defaultCoins}};
    // Wrapped in an array because ButtonObject loops over its extra components.
    const auto staffButton = [](int type) {
        return json::array({{{"type", "ShopStaffButton"}, {"shop", "/Canvas/Shop"}, {"staffType", type}}});
    };
    // Neither child is marked inactive in the scene, so a test that finds just one shown also
    // proves that the shop hid the other.
    const auto marks = [](const char* name) {
        return json{{"name", name}, {"children", json::array({{{"name", "Poison"}}, {{"name", "Ice"}}})}};
    };
    json shopPanel = {
        {"name", "Shop"},
        {"components", json::array({FullRect(), shop})},
        {"children",
         json::array({ButtonObject("Buy", 0, -300),
                      ButtonObject("Equip", 200, -300),
                      {{"name", "Coins"}, {"components", json::array({Rect(0, 400), {{"type", "Text"}}})}},
                      ButtonObject("PoisonButton", -200, 0, staffButton(0)),
                      ButtonObject("IceButton", 200, 0, staffButton(1)),
                      marks("Previews"),
                      marks("Equipped")})}};
    // Starts hidden, as a test opens it by hand. Yes is named as the first selected, which is what
    // lets a test work it with the Enter key alone.
    json confirmation = {
        {"name", "AreYouSure"},
        {"active", false},
        {"components", json::array({FullRect(), {{"type", "MenuFocus"}, {"firstSelected", "Yes"}}})},
        {"children", json::array({ButtonObject("Yes", -200, 0, json::array(), Call("YesHandler")),
                                  ButtonObject("No", 200, 0, json::array(), Call("NoHandler"))})}};
    // Lies beside the shop panel, not in it, and has its own CoinMenu component, so it shows
    // whether a purchase reaches a label the shop has no reference to.
    json coinLabel = {
        {"name", "MenuCoins"},
        {"components",
         json::array({Rect(600, 400), {{"type", "Text"}}, {{"type", "CoinMenu"}, {"textScore", "."}}})}};
    return {{"format", 1},
            {"objects", json::array({{{"name", "Canvas"},
                                      {"components", json::array({{{"type", "Canvas"}}})},
                                      {"children", json::array({shopPanel, confirmation, coinLabel})}},
                                     {{"name", "AllButtons"}, {"active", false}},
                                     {{"name", "Logo"}, {"active", false}}})}};
}

// What a test puts into the store before the menu opens; an empty member leaves its key unset.
// Designated initialisers must keep the order of declaration, so staffText comes after coins.
struct Stored {
    std::optional<std::string> allStaffs = std::nullopt;
    std::optional<int> staff = std::nullopt;
    std::optional<int> coins = std::nullopt;
    std::optional<std::string> staffText = std::nullopt; // "Staff" stored as a text
};

// Opens the menu on a prepared store and gives the tests short ways to click its buttons and read
// its labels and marks. Once constructed, the scene is loaded and has run one frame.
struct Shop {
    explicit Shop(const Stored& stored = {}, int defaultCoins = 100)
        : folder(ShopScene(defaultCoins)), game(folder.Options()) {
        // The store has to be filled before the scene is loaded, since the shop takes its list,
        // equipped index and coins from it on opening.
        if (stored.allStaffs) {
            game.prefs->SetString("AllStaffs", *stored.allStaffs);
        }
        if (stored.staff) {
            game.prefs->SetInt("Staff", *stored.staff);
        }
        // Writes the same key as staff, so a test gives one or the other.
        if (stored.staffText) {
            game.prefs->SetString("Staff", *stored.staffText);
        }
        if (stored.coins) {
            game.prefs->SetInt("coin", *stored.coins);
        }
        // The scene is loaded from text here, but the constructor also wrote it to the folder as
        // build entry 0, which the reset tests need when the main menu is loaded again.
        game.LoadSceneJson(ShopScene(defaultCoins).dump(), "MainMenu");
        game.Frame();
    }
    ShopCanvas& Canvas() { return game.Find<ShopCanvas>("/Canvas/Shop"); }
    Button& ButtonAt(const char* name) { return game.Find<Button>(std::string("/Canvas/Shop/") + name); }
    bool Interactable(const char* name) { return ButtonAt(name).Interactable(); }
    // A failed ASSERT leaves only this function, not the calling test, which goes on to its own
    // checks. The frame afterwards lets components that update per frame catch up with the click.
    void Click(const char* name) {
        ASSERT_TRUE(ButtonAt(name).Click()) << name << " is not interactable";
        game.Frame();
    }
    std::string Label(const char* path) { return game.Find<Text>(path).GetText(); }
    bool Shown(const std::string& path) { return game.Object(path).ActiveSelf(); }
    // The preview and equipped marks shown, as "<preview>/<equipped>".
    std::string Marks() {
        // Joins the names of the shown children, so two at once read "PoisonIce" and none reads as
        // an empty string; a wrong extra mark cannot go unnoticed.
        const auto one = [&](const char* folder) {
            std::string shown;
            for (const char* staff : {"Poison", "Ice"}) {
                if (Shown(std::string("/Canvas/Shop/") + folder + "/" + staff)) {
                    shown += staff;
                }
            }
            return shown;
        };
        return one("Previews") + "/" + one("Equipped");
    }

    // Declared before game because members are initialised in this order and game takes its
    // options from the folder. Destruction runs the other way, so the folder outlasts the harness.
    MenuFolder folder;
    Harness game;
};

TEST(Shop, AFirstStartShowsTheDefaultListTheDefaultStaffAndTheDefaultCoins) {
    // 70 rather than the usual 100, to show that the balance comes from the scene's _defaultCoins.
    Shop shop({}, 70);
    ShopCanvas& canvas = shop.Canvas();
    ASSERT_EQ(canvas._allStaffs.size(), 2u);
    EXPECT_EQ(platform::ToJson(ellor::AllStaffSaveData{canvas._allStaffs}), kExample);
    // Compares identity, not contents: the equipped staff has to be the list's own entry, so that
    // a change to one is seen through the other.
    EXPECT_EQ(canvas.currentEquipedStaff, canvas._allStaffs[0]);
    EXPECT_EQ(canvas._coins, 70);
    EXPECT_EQ(shop.Label("/Canvas/Shop/Coins"), "70");
    EXPECT_EQ(shop.Marks(), "Poison/Poison");
    EXPECT_FALSE(shop.Interactable("Buy")) << "the equipped staff is bought";
    EXPECT_FALSE(shop.Interactable("Equip")) << "and equipped";
    EXPECT_EQ(shop.game.GameLog(), (std::vector<std::string>{"indexEquipedStaff = 0"}));
    EXPECT_TRUE(shop.game.EngineLog().empty()) << ::testing::PrintToString(shop.game.EngineLog());
    EXPECT_TRUE(shop.game.prefs->Live().Empty()) << "opening the shop stores nothing";
}

TEST(Shop, LeavingStoresTheExampleTextTheEquippedIndexAndTheCoins) {
    Shop shop({}, 70);
    shop.Canvas().BackHandler();
    EXPECT_FALSE(shop.Shown("/Canvas/Shop"));
    EXPECT_TRUE(shop.Shown("/AllButtons"));
    EXPECT_TRUE(shop.Shown("/Logo"));
    // Looks at the flushed values, not the live ones: leaving has to flush the store as well as
    // set the keys.
    const PrefValues& flushed = shop.game.prefs->Flushed();
    EXPECT_EQ(flushed.GetString("AllStaffs", ""), kExample);
    EXPECT_EQ(flushed.GetInt("Staff", -1), 0);
    EXPECT_EQ(flushed.GetInt("coin", -1), 70);
}

TEST(Shop, BuyingWithTheWholeBalanceThenEquippingStoresEachStep) {
    // The balance equals the price of Ice, the lowest that still buys it: 100 - 100 leaves 0.
    Shop shop({.coins = 100});
    shop.Click("IceButton");
    // Choosing a staff moves only the preview; the equipped mark stays on Poison until Equip is
    // clicked.
    EXPECT_EQ(shop.Marks(), "Ice/Poison");
    EXPECT_TRUE(shop.Interactable("Buy")) << "price 100, balance 100";
    EXPECT_FALSE(shop.Interactable("Equip")) << "not bought";

    shop.Click("Buy");
    EXPECT_EQ(shop.Canvas()._coins, 0);
    EXPECT_EQ(shop.Label("/Canvas/Shop/Coins"), "0");
    EXPECT_FALSE(shop.Interactable("Buy"));
    EXPECT_TRUE(shop.Interactable("Equip"));
    EXPECT_EQ(shop.Marks(), "Ice/Poison") << "buying does not equip";
    // The purchase saves and flushes by itself, without leaving the shop. The index stays 0 since
    // Poison is still equipped.
    EXPECT_EQ(shop.game.prefs->Flushed().GetString("AllStaffs", ""), kIceBought);
    EXPECT_EQ(shop.game.prefs->Flushed().GetInt("Staff", -1), 0);
    EXPECT_EQ(shop.game.prefs->Flushed().GetInt("coin", -1), 0);

    shop.Click("Equip");
    EXPECT_FALSE(shop.Interactable("Equip"));
    EXPECT_EQ(shop.Marks(), "Ice/Ice");
    EXPECT_EQ(shop.game.prefs->Flushed().GetInt("Staff", -1), 1);
    EXPECT_EQ(shop.game.prefs->Flushed().GetString("AllStaffs", ""), kIceBought);

    // Poison is bought but no longer equipped, so Equip is offered again and Buy is not.
    shop.Click("PoisonButton");
    EXPECT_TRUE(shop.Interactable("Equip")) << "another bought staff";
    EXPECT_FALSE(shop.Interactable("Buy"));
}

TEST(Shop, TooFewCoinsBuyNothing) {
    // One coin below the price of 100.
    Shop shop({.coins = 99});
    shop.Click("IceButton");
    EXPECT_FALSE(shop.Interactable("Buy"));
    // Skips the disabled button, so the refusal has to come from Buy itself. No AllStaffs key
    // afterwards shows that a refused purchase does not save either.
    shop.Canvas().Buy(); // called all the same
    EXPECT_EQ(shop.Canvas()._coins, 99);
    EXPECT_FALSE(shop.Canvas()._allStaffs[1]->bought);
    EXPECT_FALSE(shop.game.prefs->HasKey("AllStaffs"));
}

TEST(Shop, TheMenuCoinLabelFollowsAPurchase) {
    // 130 is not the scene's default of 100, so the first check shows a stored balance; after the
    // purchase 130 - 100 leaves 30.
    Shop shop({.coins = 130});
    EXPECT_EQ(shop.Label("/Canvas/MenuCoins"), "130");
    shop.Click("IceButton");
    shop.Click("Buy");
    EXPECT_EQ(shop.Label("/Canvas/MenuCoins"), "30");
}

TEST(Shop, AStoredListLackingAStaffGainsItAtTheEndAndTheNextSaveWritesIt) {
    // "Staff" is a position in the stored list, not a staffType: Ice has type 1 but is at position
    // 0. The missing Poison has to be added at the end, as adding it in front would make the
    // stored 0 mean Poison.
    Shop shop({.allStaffs = R"({"Staffs":[{"staffType":1,"price":100,"bought":true}]})", .staff = 0});
    EXPECT_EQ(shop.Marks(), "Ice/Ice") << "stored 0 is the stored Ice staff";
    shop.Canvas().Save();
    // The added entry carries the values of the default list: price 0 and already bought.
    EXPECT_EQ(
        shop.game.prefs->GetString("AllStaffs", ""),
        R"({"Staffs":[{"staffType":1,"price":100,"bought":true},{"staffType":0,"price":0,"bought":true}]})");
    EXPECT_TRUE(shop.game.EngineLog().empty()) << ::testing::PrintToString(shop.game.EngineLog());
}

// Stored records that cannot be used: the shop still opens, the bad value falls back to its
// default, the rest is kept, and the engine log (not the game's own lines) says what was replaced.
TEST(Shop, StoredStaffRecordsThatCannotBeUsedFallBackToTheirDefaults) {
    using Lines = std::vector<const char*>;
    struct Case {
        const char* name;
        Stored stored;
        const char* savedList; // what the next save writes
        Lines logged;          // a part of each engine line, in order
    };
    // Well-formed JSON in which only type 7 is unknown. The one bad entry rejects the whole list,
    // so the bought Poison beside it is not picked out; the default list takes its place.
    const char* const kUnknownType = R"({"Staffs":[{"staffType":0,"price":0,"bought":true},)"
                                     R"({"staffType":7,"price":5,"bought":true}]})";
    // One fallback can cause another. In the first case the broken list gives way to the default
    // one, where Ice is not bought, so the stored index 1 is refused too and two lines are logged,
    // the list's first. With kIceBought the same index would be valid.
    const Case cases[] = {
        {"the list is not JSON",
         {.allStaffs = R"({"Staffs":[{)", .staff = 1, .coins = 40},
         kExample,
         {"\"AllStaffs\" is not a staff list; the default list of 2 staffs is used",
          "\"Staff\" 1 names the Ice staff, which is not bought; the Poison staff at 0 is equipped"}},
        {"the list holds an unknown staff type",
         {.allStaffs = kUnknownType, .staff = 0, .coins = 40},
         kExample,
         {"\"AllStaffs\" is not a staff list"}},
        {"the index is outside the list",
         {.allStaffs = kIceBought, .staff = 5, .coins = 40},
         kIceBought,
         {"\"Staff\" 5 is outside the saved list of 2; the Poison staff at 0 is equipped"}},
        {"the index names a staff not bought",
         {.allStaffs = kExample, .staff = 1, .coins = 40},
         kExample,
         {"\"Staff\" 1 names the Ice staff, which is not bought"}},
        {"the index is not a number",
         {.allStaffs = kIceBought, .coins = 40, .staffText = "1"},
         kIceBought,
         {"\"Staff\" is not a number"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shop shop(c.stored);
        const PrefValues storedBefore = shop.game.prefs->Live();
        EXPECT_EQ(shop.Marks(), "Poison/Poison");
        EXPECT_EQ(shop.Label("/Canvas/Shop/Coins"), "40") << "the coins are kept";
        const auto lines = shop.game.EngineLog();
        // The loop below uses the same index for both lists, so their sizes have to agree first. A
        // failure here ends the whole test, and the cases after it do not run.
        ASSERT_EQ(lines.size(), c.logged.size()) << ::testing::PrintToString(lines);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Looks for a part of the line, so a case can leave out wording it does not test.
            EXPECT_NE(lines[i].find(c.logged[i]), std::string::npos) << lines[i];
        }
        for (const std::string& line : shop.game.GameLog()) {
            // rfind from position 0 can match only at the start of the line, which makes this a
            // prefix test; the index that follows is left open.
            EXPECT_EQ(line.rfind("indexEquipedStaff = ", 0), 0u) << "the game's one line only: " << line;
        }
        EXPECT_EQ(shop.game.prefs->Live(), storedBefore) << "reading changes nothing stored";

        // Leaving writes the fallbacks back: each case ends with the number 0 under "Staff",
        // including the one that stored a text there, and keeps its 40 coins.
        shop.Canvas().BackHandler();
        EXPECT_EQ(shop.game.prefs->GetString("AllStaffs", ""), c.savedList);
        EXPECT_EQ(shop.game.prefs->GetInt("Staff", -1), 0);
        EXPECT_EQ(shop.game.prefs->GetInt("coin", -1), 40);
    }
}

// With no staff bought there is none to equip, yet the panel still has to show something, so the
// marks of the default staff appear.
TEST(Shop, AListWithNoStaffBoughtStillOpensAndStoresNoEquippedIndex) {
    Shop shop({.allStaffs = R"({"Staffs":[{"staffType":0,"price":0,"bought":false},)"
                            R"({"staffType":1,"price":100,"bought":false}]})",
               .staff = 0,
               .coins = 40});
    EXPECT_EQ(shop.Label("/Canvas/Shop/Coins"), "40");
    EXPECT_EQ(shop.Marks(), "Poison/Poison") << "the default staff's marks";
    shop.Canvas().Save();
    // The key was set by .staff = 0 above, so the save has to remove it, not merely leave it
    // unwritten.
    EXPECT_FALSE(shop.game.prefs->HasKey("Staff"));
}

// A menu whose bindings file lies beside the store, as a real run's does.
struct ShopOnDisk {
    // The members are built before this body runs, so the shop has already opened on the harness's
    // own store. The file store replaces that one afterwards, which is why the 55 coins set here
    // are not what the open shop shows.
    ShopOnDisk() {
        WriteText(dir / "input.json", kBindings);
        auto store = std::make_shared<FilePrefStore>(dir.Path(), shop.game.Context().log);
        // Includes keys that do not belong to the shop, such as the language and the volume, so a
        // reset that cleared only the shop's keys would fail the test.
        store->SetString("Levels", "[true,true]");
        store->SetInt("CurrentLevelNumber", 2);
        store->SetInt("coin", 55);
        store->SetString("Language", "1");
        store->SetInt("MusicVolume", 30);
        store->SetString("AllStaffs", kIceBought);
        store->SetInt("Staff", 1);
        // Puts the keys into the file first; otherwise an empty file after the reset would prove
        // nothing.
        store->Flush();
        prefs = store;
        shop.game.Context().SetPrefs(store);
    }
    static constexpr const char* kBindings = R"({"format":1,"keys":{"Jump":"K"}})";

    // Declared first so that it is destroyed last, after the shop and the store that use the
    // folder.
    TempDir dir;
    Shop shop;
    std::shared_ptr<FilePrefStore> prefs;
};

TEST(ResetConfirmation, YesLeavesNoKeyInTheFrameOfTheConfirmationAndTheBindingsFileAlone) {
    ShopOnDisk disk;
    Harness& game = disk.shop.game;
    game.Object("/Canvas/AreYouSure").SetActive(true);
    // Gives the panel's MenuFocus a frame to select Yes before Enter is pressed.
    game.Frame();
    // What the store holds right after the confirmation's calls, in that frame.
    std::optional<PrefValues> atConfirmation;
    // Copies the values during the click itself, before the reloaded menu has a chance to store
    // anything. This relies on added listeners running after the scene's own YesHandler call.
    game.Find<Button>("/Canvas/AreYouSure/Yes").AddListener([&] { atConfirmation = disk.prefs->Live(); });
    game.input.Tap(Key::Enter);
    game.Frame();

    // An empty optional means the listener never ran, which would otherwise be hard to tell from a
    // store that was emptied.
    ASSERT_TRUE(atConfirmation) << "Yes was not worked";
    EXPECT_TRUE(atConfirmation->Empty()) << ::testing::PrintToString(atConfirmation->Entries().size());
    PrefValues onDisk;
    std::string error;
    // Read from the file, not through the store object. The result has to be checked first,
    // because onDisk starts out empty and a failed read could pass for a cleared store.
    ASSERT_TRUE(ReadPrefFile(ReadText(disk.dir / "prefs.json"), onDisk, error)) << error;
    EXPECT_TRUE(onDisk.Empty()) << "flushed";
    EXPECT_EQ(ReadText(disk.dir / "input.json"), ShopOnDisk::kBindings);
    EXPECT_FALSE(game.Object("/Canvas/AreYouSure").ActiveSelf()) << "the main menu is loaded again";
    EXPECT_EQ(game.engine->Scenes().ActiveName(), "MainMenu");

    // The new menu needs a frame to open its shop. The 100 is the scene's default; 55 would mean
    // that the old balance had survived.
    game.Frame();
    EXPECT_EQ(game.Find<ShopCanvas>("/Canvas/Shop")._coins, 100) << "the new menu starts from the defaults";
}

TEST(ResetConfirmation, NoHidesThePanelAndKeepsEverything) {
    Shop shop({.allStaffs = kIceBought, .staff = 1, .coins = 40});
    shop.game.Object("/Canvas/AreYouSure").SetActive(true);
    shop.game.Frame();
    const PrefValues before = shop.game.prefs->Live();
    ASSERT_TRUE(shop.game.Find<Button>("/Canvas/AreYouSure/No").Click());
    // Checked without running another frame, so the panel has to be hidden by the click's own
    // call.
    EXPECT_FALSE(shop.Shown("/Canvas/AreYouSure"));
    EXPECT_EQ(shop.game.prefs->Live(), before);
}

} // namespace
