// The level selection: which level and location buttons open for the stored progress, the Russian
// overlays, and a level started from the menu with the keyboard: the level stored before its scene
// loads, the prompt only at exactly 0.9, the menu's focus let go so a key starts the level, and one
// load however often Submit is pressed.
#include "progress/LevelSelection.hpp"

#include "MenuKit.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/input/InputState.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/MenuFocus.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/Slider.hpp"
#include "progress/LocationView.hpp"
#include "story/Language.hpp"
#include "support/CaseName.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;
using namespace platform::testing;
using namespace ellor::testing;
using nlohmann::json;

namespace {

// "[true,…,false,…]": the first `open` of sixteen levels opened.
std::string Opened(int open) {
    std::string text = "[";
    for (int i = 0; i < 16; ++i) {
        text += std::string(i ? "," : "") + (i < open ? "true" : "false");
    }
    return text + "]";
}

struct Menu {
    explicit Menu(const MenuLayout& layout = {}, int availableLevels = 16, const char* storedLevels = nullptr,
                  int language = ellor::kEnglish)
        : folder(MenuScene(layout), availableLevels), game(folder.Options()) {
        if (storedLevels) {
            game.prefs->SetString("Levels", storedLevels);
        }
        ellor::Language::Table().lang = language;
        game.LoadSceneJson(MenuScene(layout).dump(), "MainMenu");
        game.Frame();
    }
    std::vector<bool> LevelFlags() {
        std::vector<bool> flags;
        for (const auto& level :
             game.Object("/LocationCanvas").GetComponentsInChildren<ellor::LevelSelection>(true)) {
            flags.push_back(level->OwnButton().Interactable());
        }
        return flags;
    }
    std::vector<bool> LocationFlags() {
        std::vector<bool> flags;
        for (const auto& view :
             game.Object("/LocationCanvas").GetComponentsInChildren<ellor::LocationView>(true)) {
            flags.push_back(view->OwnButton().Interactable());
        }
        return flags;
    }
    bool Shown(const std::string& path) { return game.Object(path).ActiveSelf(); }
    std::string ActiveScene() { return game.engine->Scenes().ActiveName(); }
    int SaveLines() {
        const auto lines = game.GameLog();
        return static_cast<int>(std::count(lines.begin(), lines.end(), "<color=blue>--- Save ---</color>"));
    }
    void Tap(Key key) {
        game.input.Tap(key);
        game.Frame();
    }

    MenuFolder folder;
    Harness game;
};

std::vector<bool> Flags(int open, int total) {
    std::vector<bool> flags(static_cast<std::size_t>(total), false);
    std::fill_n(flags.begin(), open, true);
    return flags;
}

struct FlagCase {
    std::string name;
    const char* storedLevels;
    std::vector<bool> levels;
    std::vector<bool> locations;
};

class LevelButtonFlags : public ::testing::TestWithParam<FlagCase> {};

// Sixteen levels, four per location, six location buttons: buttons 4 and 5 are beyond the levels
// and keep the scene's flag (here: interactable).
TEST_P(LevelButtonFlags, FollowTheOpenedLevels) {
    const FlagCase& c = GetParam();
    Menu menu(MenuLayout{.locationsInteractable = true}, 16, c.storedLevels);
    EXPECT_EQ(menu.LevelFlags(), c.levels);
    EXPECT_EQ(menu.LocationFlags(), c.locations);
}

INSTANTIATE_TEST_SUITE_P(
    SixteenLevels, LevelButtonFlags,
    ::testing::Values(FlagCase{"FreshStore", nullptr, Flags(1, 16), {true, false, false, false, true, true}},
                      FlagCase{"LevelFiveOpened",
                               "[true,true,true,true,true]",
                               Flags(5, 16),
                               {true, true, false, false, true, true}},
                      FlagCase{"LevelSixOpened",
                               "[true,true,true,true,true,true]",
                               Flags(6, 16),
                               {true, true, false, false, true, true}},
                      FlagCase{
                          "AllOpened",
                          "[true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true]",
                          Flags(16, 16),
                          {true, true, true, true, true, true}}),
    NameOfCase{});

TEST(LevelButtons, OnlyTheLevelsThatExistAreDrivenTheOthersKeepTheSceneFlag) {
    // Two levels built: the scene makes every button interactable; the pass closes only what it
    // drives (level 2, closed in a fresh store) and leaves levels 3 to 16 and locations 1 to 5 alone.
    Menu menu(MenuLayout{.levelsInteractable = true, .locationsInteractable = true}, 2);
    std::vector<bool> levels(16, true);
    levels[1] = false;
    EXPECT_EQ(menu.LevelFlags(), levels);
    EXPECT_EQ(menu.LocationFlags(), std::vector<bool>(6, true));
}

TEST(LevelButtons, ClosedButtonsShowTheirRussianOverlayInRussianOnly) {
    for (int language : {ellor::kEnglish, ellor::kRussian}) {
        SCOPED_TRACE(language == ellor::kRussian ? "Russian" : "English");
        const bool russian = language == ellor::kRussian;
        // Levels 1 to 5 open: location buttons 0 and 1 open, 2 to 5 closed.
        Menu menu({}, 16, Opened(5).c_str(), language);
        for (int level = 1; level <= 4; ++level) {
            EXPECT_FALSE(menu.Shown(LevelButton(level) + "/Rus")) << "open level " << level;
        }
        EXPECT_EQ(menu.Shown("/LocationCanvas/Levels0/RusBackground"), russian);

        menu.game.Object("/LocationCanvas/Map").SetActive(true);
        menu.game.Object("/LocationCanvas/Levels1").SetActive(true);
        menu.game.Frame();
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(menu.Shown("/LocationCanvas/Map/Location" + std::to_string(k) + "/Rus"),
                      russian && k >= 2)
                << "location " << k;
        }
        EXPECT_FALSE(menu.Shown(LevelButton(5) + "/Rus"));
        for (int level = 6; level <= 8; ++level) {
            EXPECT_EQ(menu.Shown(LevelButton(level) + "/Rus"), russian) << "closed level " << level;
        }
        EXPECT_EQ(menu.Shown("/LocationCanvas/Levels1/RusBackground"), russian);
    }
}

// Enter on the selected level button of the focused panel.
void SubmitLevel(Menu& menu, int level) {
    menu.game.Object(LevelButton(level))
        .GetComponentInParent<MenuFocus>()
        ->Select(menu.game.Object(LevelButton(level)).GetComponent<Button>().Get());
    menu.Tap(Key::Enter);
}

TEST(LevelStart, TheLevelIsStoredHalfASecondLaterAndBeforeItsSceneLoads) {
    Menu menu({}, 16, Opened(6).c_str());
    menu.game.Object("/LocationCanvas/Levels1").SetActive(true);
    menu.game.Frame();
    SubmitLevel(menu, 5);
    EXPECT_TRUE(menu.Shown("/LoadingScreen"));
    menu.game.RunFor(0.4f);
    EXPECT_FALSE(menu.game.prefs->HasKey("CurrentLevelNumber"));
    menu.game.RunFor(0.15f);
    EXPECT_EQ(menu.game.prefs->Flushed().GetInt("CurrentLevelNumber", 0), 5) << "flushed before the load";
    EXPECT_EQ(menu.game.prefs->Flushed().GetString("Levels", ""), Opened(6)) << "the opened levels kept";
    EXPECT_EQ(menu.ActiveScene(), "MainMenu");

    // Quitting while the scene loads keeps the chosen level.
    menu.game.prefs->SimulateCrash();
    EXPECT_EQ(menu.game.prefs->GetInt("CurrentLevelNumber", 0), 5);
    ASSERT_TRUE(menu.game.RunUntil([&] { return menu.Shown("/LoadingScreen/Press"); }, 120));
    menu.Tap(Key::Space);
    EXPECT_TRUE(menu.game.RunUntil([&] { return menu.ActiveScene() == "Level05"; }, 3));
}

// From a menu whose focus hides keys: nothing but exactly 0.9 on the bar shows the prompt, a key
// before the prompt starts nothing, and a key at the prompt starts the level.
TEST(LevelStart, FromTheFocusedMenuAKeyStartsTheLevelOnlyAtThePrompt) {
    struct Case {
        const char* name;
        float bar;
        bool prompt;
    };
    const Case cases[] = {
        {"0.9", 0.9f, true},
        {"just below 0.9", std::nextafter(0.9f, 0.0f), false},
        {"full", 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu menu(MenuLayout{.barFills = false});
        ASSERT_TRUE(menu.game.Context().Input().GameKeysBlocked()) << "the menu has the focus";
        SubmitLevel(menu, 1);
        ASSERT_TRUE(menu.Shown("/LoadingScreen"));
        menu.Tap(Key::Space); // before anything has loaded
        menu.game.Find<Slider>("/LoadingScreen/Bar").SetValue(c.bar);
        menu.game.RunFor(2);
        EXPECT_EQ(menu.ActiveScene(), "MainMenu");
        EXPECT_EQ(menu.Shown("/LoadingScreen/Press"), c.prompt);
        EXPECT_EQ(menu.Shown("/LoadingScreen/Loading"), !c.prompt);
        menu.Tap(Key::Space);
        menu.game.Frames(3);
        EXPECT_EQ(menu.ActiveScene(), c.prompt ? "Level01" : "MainMenu");
    }
}

TEST(LevelStart, ASecondSubmitOrClickStartsNoSecondLoad) {
    Menu menu({}, 16, Opened(2).c_str());
    SubmitLevel(menu, 1);
    menu.Tap(Key::Enter);
    SubmitLevel(menu, 2);
    menu.game.Find<Button>(LevelButton(2)).Click(); // a click behind the loading screen
    ASSERT_TRUE(menu.game.RunUntil([&] { return menu.Shown("/LoadingScreen/Press"); }, 120));
    menu.game.Frames(10);
    EXPECT_EQ(menu.SaveLines(), 1);
    EXPECT_EQ(menu.game.prefs->GetInt("CurrentLevelNumber", 0), 1);
    menu.Tap(Key::Enter);
    EXPECT_TRUE(menu.game.RunUntil([&] { return menu.ActiveScene() == "Level01"; }, 3));
}

} // namespace
