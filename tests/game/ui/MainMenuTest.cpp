// The main menu: its views, quitting, the clock at its start, and the two travels behind a
// loading screen (the Tankvilas button by build index, a travel zone by scene name) under the
// loading-screen protocol, started from a menu that has the keyboard focus.
#include "MenuKit.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/storage/MemoryPrefStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/MenuFocus.hpp"
#include "support/HeroKit.hpp"
#include "ui/MainMenuLoading.hpp"
#include "ui/TankvilasLoading.hpp"

#include <gtest/gtest.h>
#include <set>

using namespace platform;
using namespace platform::testing;
using ellor::TankvilasLoading;
using nlohmann::json;

namespace {

constexpr int kTankvilasIndex = 17;
const char* const kTankvilasScreen = "LoadingScreen_Tankvilas";
constexpr float kSlowBar = 1.0f; // seconds for the menu's bar to reach 0.9

json MenuCall(const std::string& operation) {
    return json::array({Call("/MenuCanvas", "MainMenu", operation)});
}

// The menu's canvas: the logo, the button group (with the focus) and the three other views.
json MenuScene(float barSeconds = 0.1f) {
    json buttons = Panel(
        "AllButtons",
        {.focus = true,
         .children = {
             ButtonAt("Start", 0, 300, MenuCall("StartHandler")),
             ButtonAt("Shop", 0, 150, MenuCall("ShopHandler")),
             ButtonAt("Options", 0, 0, MenuCall("OptionsHandler")),
             ButtonAt("Tankvilas", 0, -150,
                      {Call("/MenuCanvas/AllButtons/Tankvilas", "TankvilasLoading", "LevelHandler")},
                      {TravelComponent("TankvilasLoading", kTankvilasScreen, {{"_level", kTankvilasIndex}})}),
             ButtonAt("Exit", 0, -300, MenuCall("ExitHandler"))}});
    json canvas =
        CanvasRoot("MenuCanvas",
                   {{{"type", "MainMenu"},
                     {"optionsUI", "/MenuCanvas/Options"},
                     {"shopUI", "/MenuCanvas/Shop"},
                     {"_allButtons", "/MenuCanvas/AllButtons"},
                     {"_locationsSelectionCanvas", "/MenuCanvas/Locations"},
                     {"_gameLogo", "/MenuCanvas/GameLogo"}}},
                   {Panel("GameLogo", {}), buttons, Panel("Locations", {.active = false, .focus = true}),
                    Panel("Shop", {.active = false, .focus = true}),
                    Panel("Options", {.active = false, .focus = true})});
    return {{"format", 1}, {"objects", {canvas, LoadingScreen(kTankvilasScreen, barSeconds)}}};
}

bool Shown(Harness& game, const std::string& view) {
    return game.Object("/MenuCanvas/" + view).ActiveSelf();
}

// The menu as scene 0 of a build with Tankvilas at 17 under another name, so the arrival shows the
// index was used; "MainMenu" by name lies elsewhere.
struct MenuBuild {
    SceneBuild build;
    std::unique_ptr<Harness> game;
    std::set<int> readyLoads;

    explicit MenuBuild(const json& elves = {{"format", 1}, {"objects", json::array()}}) {
        build.Add(0, "Menu", MenuScene(kSlowBar));
        build.Add(2, "MainMenu", {{"format", 1}, {"objects", json::array()}});
        build.Add(kTankvilasIndex, "Elves", elves);
    }
    Harness& Start(int index) {
        game = build.Start(index);
        game->Frame();
        return *game;
    }
    void Frame() {
        game->Frame();
        for (int id : game->engine->Scenes().ReadyThisFrame()) {
            readyLoads.insert(id);
        }
    }
    void Key(platform::Key key) {
        game->input.Tap(key);
        Frame();
    }
    std::string Active() const { return game->engine->Scenes().ActiveName(); }
};

} // namespace

TEST(MainMenu, EachButtonLeavesTheGroupAndLogoForItsView) {
    struct Case {
        const char* button;
        const char* view;
    };
    for (const Case& c : {Case{"Start", "Locations"}, Case{"Shop", "Shop"}, Case{"Options", "Options"}}) {
        SCOPED_TRACE(c.button);
        Harness game(MenuScene().dump());
        game.Frame();
        ASSERT_TRUE(game.Find<Button>(std::string("/MenuCanvas/AllButtons/") + c.button).Click());
        for (const char* view : {"Locations", "Shop", "Options"}) {
            EXPECT_EQ(Shown(game, view), std::string(view) == c.view) << view;
        }
        EXPECT_FALSE(Shown(game, "AllButtons"));
        EXPECT_FALSE(Shown(game, "GameLogo"));
    }
}

TEST(MainMenu, ExitQuitsTheGame) {
    Harness game(MenuScene().dump());
    auto services = std::make_shared<FakeServices>();
    game.Context().SetServices(services);
    game.Frame();
    ASSERT_TRUE(game.Find<Button>("/MenuCanvas/AllButtons/Exit").Click());
    EXPECT_EQ(services->quitCalls, 1);
}

TEST(MainMenu, EnteredFromAPausedLevelItRunsAtNormalSpeed) {
    Harness game;
    game.Context().clock.SetTimeScale(0);
    game.LoadSceneJson(MenuScene().dump());
    game.Frame();
    EXPECT_EQ(game.Context().clock.TimeScale(), 1);
}

// Keyboard alone: down to the Tankvilas button, Enter. The button group keeps its focus panel, yet
// the loading screen's prompt takes the next key; keys before the prompt start nothing.
TEST(TankvilasLoading, TheButtonTravelsByBuildIndexOnAKeyAfterThePrompt) {
    MenuBuild menu;
    Harness& game = menu.Start(0);
    for (int i = 0; i < 3; ++i) {
        menu.Key(Key::DownArrow);
    }
    ASSERT_EQ(game.Find<MenuFocus>("/MenuCanvas/AllButtons").Selected()->Object().name, "Tankvilas");
    menu.Key(Key::Enter);
    LoadingScreenView view = ViewOf(game, kTankvilasScreen);
    EXPECT_TRUE(view.shown);
    EXPECT_TRUE(view.loading);
    EXPECT_FALSE(view.prompt);

    // The bar is slow here: the scene is ready long before the bar reads 0.9. Keys meanwhile show
    // no prompt and start nothing.
    int keys = 0;
    while (ViewOf(game, kTankvilasScreen).bar < 0.8f && keys < 200) {
        menu.Key(keys++ % 2 ? Key::Enter : Key::Space);
        EXPECT_FALSE(ViewOf(game, kTankvilasScreen).prompt);
        EXPECT_EQ(menu.Active(), "Menu");
    }
    EXPECT_GT(keys, 20);
    EXPECT_EQ(menu.readyLoads.size(), 1u) << "ready before the bar";
    ASSERT_TRUE(menu.game->RunUntil([&] { return ViewOf(game, kTankvilasScreen).prompt; }, 60));
    view = ViewOf(game, kTankvilasScreen);
    ASSERT_TRUE(view.prompt);
    EXPECT_FALSE(view.loading);
    EXPECT_EQ(view.bar, 0.9f);
    EXPECT_EQ(menu.Active(), "Menu");

    menu.Key(Key::K);
    menu.Frame();
    EXPECT_EQ(menu.Active(), "Elves");
    EXPECT_EQ(game.engine->Scenes().ActiveIndex(), kTankvilasIndex);
    EXPECT_FALSE(game.prefs->HasKey("CurrentLevelNumber")) << "the level progress is left alone";
    EXPECT_FALSE(game.prefs->HasKey("Levels"));
}

TEST(TankvilasLoading, TheLoadStartsHalfASecondAfterThePressAndASecondPressChangesNothing) {
    MenuBuild menu;
    Harness& game = menu.Start(0);
    auto& button = game.Find<Button>("/MenuCanvas/AllButtons/Tankvilas");
    ASSERT_TRUE(button.Click());
    const float pressedAt = game.Context().clock.Time();
    EXPECT_TRUE(ViewOf(game, kTankvilasScreen).shown);
    button.Click(); // a mouse click that reaches the button under the screen
    game.Find<TankvilasLoading>("/MenuCanvas/AllButtons/Tankvilas").LevelHandler();
    float readyAt = -1;
    for (int frame = 0; frame < 120 && readyAt < 0; ++frame) {
        menu.Frame();
        if (!menu.readyLoads.empty()) {
            readyAt = game.Context().clock.Time();
        }
    }
    // The harness makes a load ready two frames after it starts.
    EXPECT_GE(readyAt - pressedAt, 0.5f);
    EXPECT_LT(readyAt - pressedAt, 0.5f + 4.0f / 60);
    menu.Frame();
    menu.Frame();
    EXPECT_EQ(menu.readyLoads.size(), 1u);
}

namespace {

json Body(const std::string& name, const std::string& tag, float x) {
    return {{"name", name},
            {"tag", tag},
            {"position", {x, 4}},
            {"components", {{{"type", "RigidBody"}}, {{"type", "BoxCollider"}, {"size", {0.5, 0.5}}}}}};
}

json ElvesCity(const std::string& visitorTag) {
    json zone = Zone("TravelZone", "Untagged", "Default", 0, 0, 3, 3);
    zone["components"].push_back(
        TravelComponent("MainMenuLoading", "LoadingScreen", {{"_nextLevel", "MainMenu"}}));
    return {{"format", 1},
            {"objects", {zone, Body("Visitor", visitorTag, 0), LoadingScreen("LoadingScreen")}}};
}

} // namespace

TEST(MainMenuLoading, TheHeroEnteringTheZoneTravelsByNameAndNothingElseDoes) {
    for (const char* tag : {"Player", "Enemy"}) {
        SCOPED_TRACE(tag);
        const bool hero = std::string(tag) == "Player";
        MenuBuild menu(ElvesCity(tag));
        Harness& game = menu.Start(kTankvilasIndex);
        for (int frame = 0; frame < 90; ++frame) {
            menu.Frame();
        }
        EXPECT_EQ(ViewOf(game, "LoadingScreen").shown, hero);
        EXPECT_EQ(ViewOf(game, "LoadingScreen").prompt, hero);
        EXPECT_EQ(menu.readyLoads.size(), hero ? 1u : 0u);
        menu.Key(Key::Space);
        menu.Frame();
        EXPECT_EQ(menu.Active(), hero ? "MainMenu" : "Elves");
        EXPECT_EQ(game.engine->Scenes().ActiveIndex(), hero ? 2 : kTankvilasIndex);
    }
}
