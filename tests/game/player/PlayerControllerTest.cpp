// What the hero gathers and how a level ends: the coin balance and its stored value, coins of three
// kinds, skill scrolls for the equipped staff, riding platforms, paying for a revival, the finish
// with its advertisement, loading screen and one advance of the progress, the loading-screen
// protocol (prompt only at exactly 0.9, a key press activates), and the teleport to the finish.
#include "player/PlayerController.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "support/HeroKit.hpp"
#include "support/TempFiles.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::PlayerController;
using nlohmann::json;

namespace {

// These three lists share one index, the staff number, and must stay in the same order. Staff 1 is
// "Ice" here, "I" in the skill names and "Ice" in the weapon type names.
const char* const kStaffs[] = {"Poison", "Ice", "Wind", "Fire", "Abyss"};
const char* const kSkillPrefixes[] = {"P", "I", "W", "F", "A"};
// Poison's entry is empty because its weapon types carry no prefix.
const char* const kWeaponPrefixes[] = {"", "Ice", "Wind", "Fire", "Abyss"};

// The hero's skill component of a staff for "L" (…Weapon1) or "J" (…Weapon2).
std::string SkillWeapon(int staff, const std::string& skill) {
    // Staff 0 with "L" gives "Weapon1", and staff 3 with "J" gives "FireWeapon2".
    return std::string(kWeaponPrefixes[staff]) + "Weapon" + (skill == "L" ? "1" : "2");
}

// Every skill component, disabled as in the hero template until a scroll enables it.
json DisabledSkillWeapons() {
    json weapons = json::array();
    for (int staff = 0; staff < 5; ++staff) {
        for (const char* skill : {"L", "J"}) {
            weapons.push_back({{"type", SkillWeapon(staff, skill)}, {"enabled", false}});
        }
    }
    return weapons;
}

// Looks the component up by type name, so one helper serves ten weapon types. A missing component
// throws, because returning false would let a check for "still disabled" pass on a hero that never
// had the weapon.
bool WeaponEnabled(Harness& game, const std::string& typeName) {
    for (const auto& component : game.Object("Ellor").Components()) {
        if (component->TypeName() == typeName) {
            return component->Enabled();
        }
    }
    throw std::runtime_error("the hero has no " + typeName);
}

// A throw-away asset folder: the game's project settings and sounds, a build list whose scenes 0, 1 and 2
// are tiny named rooms, and a "Locations" object with the given number of levels.
class LevelFolder {
public:
    explicit LevelFolder(int availableLevels = 2) {
        const std::filesystem::path game = ELLOR_ASSET_DIR;
        std::filesystem::copy_file(game / "project.json", dir / "project.json");
        // Without the recursive option this copies the files directly inside the folder and leaves
        // its subfolders out.
        std::filesystem::copy(game / "sounds", dir / "sounds");
        // The three entries share one room file, so a test can tell which scene is running only by
        // the name, as ActiveName returns it.
        WriteText(dir / "build.json", R"({"format": 1, "scenes": [
            {"index": 0, "name": "Menu", "file": "scenes/room.json"},
            {"index": 1, "name": "Level01", "file": "scenes/room.json"},
            {"index": 2, "name": "Level02", "file": "scenes/room.json"}]})");
        WriteText(dir / "scenes/room.json", R"({"format": 1, "objects": [{"name": "Room"}]})");
        WriteText(dir / "data/Locations.json",
                  R"({"type": "Location", "LevelsCount": 16, "AvailableLevels": )" +
                      std::to_string(availableLevels) + "}");
    }
    // The options carry just the path. The folder belongs to this object, which must therefore
    // outlive the harness built from them.
    HarnessOptions Options() const {
        HarnessOptions options;
        options.assets = dir.Path();
        return options;
    }

private:
    TempDir dir;
};

struct HeroSetup {
    // An index into kStaffs. With -1 no index matches, so the hero has no active staff.
    int equipped = 1; // Ice
    int score = 5;
    float x = 0;
    float y = 0;
    json extraComponents = json::array();
};

// Paths starting with a slash are looked up from the scene root, the others below the hero. The
// names built here have to match those made by Hud() and LoadingScreen(), or the controller's
// fields point at nothing.
json Hero(const HeroSetup& setup) {
    json controller = {{"type", "PlayerController"},          {"score", setup.score},
                       {"textScore", "/Hud/Score"},           {"Coin", "Audio/Coin"},
                       {"PickUpScroll", "Audio/Scroll"},      {"loadingScreen", "/LoadingScreen"},
                       {"loading", "/LoadingScreen/Loading"}, {"press", "/LoadingScreen/Press"},
                       {"bar", "/LoadingScreen/Bar"},         {"allStaffs", json::array()}};
    json staffs = json::array();
    for (int i = 0; i < 5; ++i) {
        controller["allStaffs"].push_back(std::string("Staffs/") + kStaffs[i]);
        for (const char* skill : {"L", "J"}) {
            const std::string name = std::string(kSkillPrefixes[i]) + "_skill_" + skill;
            // The button comes first and the icon second. For Ice and "L" the pair is
            // I_skill_L_button and I_skill_L_icon.
            controller[name] = {"/Hud/" + name + "_button", "/Hud/" + name + "_icon"};
        }
        staffs.push_back({{"name", kStaffs[i]}, {"active", i == setup.equipped}});
    }
    // The hero's position is at its feet: the box is 1.6 high and centred 0.8 up, so it spans 0 to
    // 1.6. That is why the tests put pickups at y = 0.8, in the middle of the body.
    json components = {{{"type", "RigidBody"}, {"gravityScale", 1}, {"freezeRotation", true}},
                       {{"type", "BoxCollider"}, {"size", {0.6, 1.6}}, {"offset", {0, 0.8}}, {"friction", 0}},
                       controller,
                       {{"type", "MobAdsSimple"}}};
    for (const auto& extra : setup.extraComponents) {
        components.push_back(extra);
    }
    // The depth of 0.5 differs from 0 on purpose of the checks: the platform and teleport tests
    // read it back to see that z was kept.
    return {{"name", "Ellor"},
            {"tag", "Player"},
            {"layer", "Player"},
            {"position", {setup.x, setup.y, 0.5}},
            {"components", components},
            {"children",
             {{{"name", "Audio"}, {"children", {Sound("Coin", "coin_gold"), Sound("Scroll", "potion")}}},
              {{"name", "Staffs"}, {"children", staffs}}}}};
}

// Five staffs, two skills and two parts make twenty objects, all inactive at first, so one that is
// found active was switched on by a scroll.
json Hud() {
    json children = {{{"name", "Score"}, {"components", {{{"type", "Text"}}}}}};
    for (const char* prefix : kSkillPrefixes) {
        for (const char* skill : {"L", "J"}) {
            for (const char* part : {"button", "icon"}) {
                children.push_back(
                    {{"name", std::string(prefix) + "_skill_" + skill + "_" + part}, {"active", false}});
            }
        }
    }
    return {{"name", "Hud"}, {"children", children}};
}

// The level's loading screen; `fill` adds the bar driver that brings the bar to 0.9.
json LoadingScreen(bool fill) {
    json bar = {{"name", "Bar"}, {"components", {{{"type", "Slider"}}}}};
    // Without the driver nothing in this scene moves the bar, which lets a test set its value by
    // hand and have it stay.
    if (fill) {
        bar["components"].push_back({{"type", "LoadingBarFill"}, {"seconds", 0.5}});
    }
    // The screen starts inactive because Touched() takes its activation as the sign that the
    // finish was reached.
    return {{"name", "LoadingScreen"},
            {"active", false},
            {"children", {{{"name", "Loading"}}, {{"name", "Press"}, {"active", false}}, bar}}};
}

json Trigger(std::string name, std::string tag, float x, float y) {
    return {{"name", std::move(name)},
            {"tag", std::move(tag)},
            {"layer", "Pickup"},
            {"position", {x, y}},
            {"components", {{{"type", "BoxCollider"}, {"size", {0.5, 0.5}}, {"isTrigger", true}}}}};
}

// A tagged floor is also named after its tag, while an untagged one is called Floor.
json Floor(float y = 0, std::string tag = "Untagged", float x = 0, float width = 40) {
    return GroundBox(tag == "Untagged" ? "Floor" : tag, x, y, width, tag);
}

class Level {
public:
    explicit Level(std::vector<json> objects, HeroSetup hero = {}, bool fill = true, int availableLevels = 2,
                   void (*store)(MemoryPrefStore&) = nullptr)
        : folder(availableLevels), game(folder.Options()) {
        // Saved values have to be in place before the scene loads, since the controller reads them
        // when it starts.
        if (store) {
            store(*game.prefs);
        }
        // Added after the test's own objects, so a test lists only what is special to it. The
        // hero's fields refer to the other two by path, so the three belong together.
        objects.push_back(Hero(hero));
        objects.push_back(Hud());
        objects.push_back(LoadingScreen(fill));
        json scene = {{"format", 1}, {"objects", objects}};
        // Loaded under the name of build entry 1, so a test that still reads "Level01" later knows
        // that no other scene was activated.
        game.LoadSceneJson(scene.dump(), "Level01");
    }

    PlayerController& Controller() { return game.Find<PlayerController>("Ellor"); }
    std::string Label() { return game.Find<Text>("/Hud/Score").GetText(); }
    bool Active(const std::string& path) { return game.Object(path).ActiveSelf(); }
    // The odd default sets a missing value apart from a stored 0 or a small balance.
    int StoredCoins() { return game.prefs->GetInt("coin", -1000); }

    // Must be declared before game. Members are built in order of declaration and the harness
    // reads the folder's options; they are destroyed in reverse, so the folder also lasts longer
    // than the harness.
    LevelFolder folder;
    Harness game;
};

} // namespace

TEST(PlayerCoins, TheStartShowsTheStoredBalanceOrTheSceneValueAndSetsTheClockRunning) {
    struct Case {
        const char* name;
        void (*store)(MemoryPrefStore&);
        int score;
        bool reported;
    };
    const Case cases[] = {
        {"nothing stored: the scene value", nullptr, 5, false},
        {"a stored balance", [](MemoryPrefStore& s) { s.SetInt("coin", 40); }, 40, false},
        {"a stored zero", [](MemoryPrefStore& s) { s.SetInt("coin", 0); }, 0, false},
        {"a negative balance: the scene value", [](MemoryPrefStore& s) { s.SetInt("coin", -3); }, 5, true},
        {"a text under the key: the scene value", [](MemoryPrefStore& s) { s.SetString("coin", "40"); }, 5,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level level({}, {}, true, 2, c.store);
        // Changed after loading but before the first frame, so that the controller's start has
        // something to undo. The frame must bring the time scale back to 1 and the target rate
        // from 30 to -1.
        level.game.Context().clock.SetTimeScale(0);
        level.game.Context().clock.SetTargetFrameRate(30);
        level.game.Frame();
        EXPECT_EQ(level.Controller().score, c.score);
        EXPECT_EQ(level.Label(), std::to_string(c.score));
        EXPECT_EQ(level.game.Context().clock.TimeScale(), 1);
        EXPECT_EQ(level.game.Context().clock.TargetFrameRate(), -1);
        // The level progress is read at the start.
        ASSERT_FALSE(level.game.GameLog().empty());
        EXPECT_EQ(level.game.GameLog().front(), "<color=blue>--- Load ---</color>");
        const auto engine = level.game.EngineLog();
        // Counts the engine log lines that mention the key in quotes. The negative number and the
        // text must each be reported once, while a missing key, a 40 or a 0 must pass without a
        // message.
        const auto mentions = std::count_if(engine.begin(), engine.end(), [](const std::string& line) {
            return line.find("\"coin\"") != std::string::npos;
        });
        EXPECT_EQ(mentions, c.reported ? 1 : 0);
    }
}

TEST(PlayerCoins, EachCoinKindAddsItsValueStoresItAtOnceAndIsGone) {
    struct Case {
        const char* tag;
        int value;
    };
    for (const Case& c : {Case{"BronzeCoin", 1}, Case{"SilverCoin", 2}, Case{"GoldCoin", 3}}) {
        SCOPED_TRACE(c.tag);
        // The coin overlaps the hero's box from the start, so no movement is needed to collect it.
        // It is recognised by its tag; the object's name is the same for the three kinds.
        Level level({Floor(), Trigger("Pickup", c.tag, 0, 0.8f)});
        level.game.Frames(2);
        EXPECT_EQ(level.Controller().score, 5 + c.value);
        EXPECT_EQ(level.StoredCoins(), 5 + c.value);
        EXPECT_EQ(level.Label(), std::to_string(5 + c.value));
        EXPECT_EQ(CountObjects(level.game, "Pickup"), 0);
        EXPECT_EQ(Plays(level.game, level.game.Find<AudioSource>("/Ellor/Audio/Coin")), 1);
        // Further frames show that the coin is not counted again: gold stays at 5 + 3 = 8.
        level.game.Frames(3);
        EXPECT_EQ(level.Controller().score, 5 + c.value);
    }
}

TEST(PlayerCoins, OtherTriggersAreNotCoins) {
    Level level({Floor(), Trigger("Potion", "Potion", 0, 0.8f), Trigger("Key", "key", 0.2f, 0.8f)});
    level.game.Frames(2);
    EXPECT_EQ(level.Controller().score, 5);
    // With no coin gathered the balance must not be written at all, so the key has to be missing
    // and not merely hold 5.
    EXPECT_FALSE(level.game.prefs->HasKey("coin"));
    EXPECT_EQ(CountObjects(level.game, "Potion"), 1);
}

TEST(PlayerCoins, ACoinTouchedByTwoOfTheHerosCollidersCountsOnce) {
    HeroSetup hero;
    // The circle covers the same spot as the box, so both meet the coin at the same time. Counting
    // each contact would give 5 + 3 + 3 = 11 and not 8.
    hero.extraComponents.push_back({{"type", "CircleCollider"}, {"radius", 0.4}, {"offset", {0, 0.8}}});
    Level level({Floor(), Trigger("Pickup", "GoldCoin", 0, 0.8f)}, hero);
    level.game.Frames(2);
    EXPECT_EQ(level.Controller().score, 8);
    EXPECT_EQ(level.StoredCoins(), 8);
}

// The balance goes from 20 to 20 - 15 = 5, and field, stored value and label must agree right
// after the call, with no frame in between.
TEST(PlayerCoins, ARevivalCostsFifteenStoredAtOnce) {
    Level level({}, {.score = 20});
    level.game.Frame();
    level.Controller().ReduceCoinFromRessurection();
    EXPECT_EQ(level.Controller().score, 5);
    EXPECT_EQ(level.StoredCoins(), 5);
    EXPECT_EQ(level.Label(), "5");
}

TEST(PlayerScrolls, AScrollUnlocksTheSkillOfTheEquippedStaffOnly) {
    struct Case {
        const char* scroll;
        const char* skill;
    };
    for (int equipped = 0; equipped < 5; ++equipped) {
        for (const Case& c : {Case{"LScroll", "L"}, Case{"JScroll", "J"}}) {
            SCOPED_TRACE(std::string(kStaffs[equipped]) + " " + c.scroll);
            HeroSetup hero;
            hero.equipped = equipped;
            hero.extraComponents = DisabledSkillWeapons();
            // A scroll is recognised by its object name, so it is left untagged, unlike the coins.
            Level level({Floor(), Trigger(c.scroll, "Untagged", 0, 0.8f)}, hero);
            level.game.Frames(2);
            EXPECT_EQ(CountObjects(level.game, c.scroll), 0);
            EXPECT_EQ(Plays(level.game, level.game.Find<AudioSource>("/Ellor/Audio/Scroll")), 1);
            for (int staff = 0; staff < 5; ++staff) {
                for (const char* skill : {"L", "J"}) {
                    // Of the ten skills exactly one may be shown. With Ice equipped and an
                    // LScroll, those are I_skill_L_button, I_skill_L_icon and the component
                    // IceWeapon1, and the other nine must stay off.
                    const bool shown = staff == equipped && std::string(skill) == c.skill;
                    const std::string name = std::string("/Hud/") + kSkillPrefixes[staff] + "_skill_" + skill;
                    EXPECT_EQ(level.Active(name + "_button"), shown) << name;
                    EXPECT_EQ(level.Active(name + "_icon"), shown) << name;
                    EXPECT_EQ(WeaponEnabled(level.game, SkillWeapon(staff, skill)), shown)
                        << SkillWeapon(staff, skill);
                }
            }
        }
    }
}

// The scroll is still used up although there is no staff to unlock a skill for.
TEST(PlayerScrolls, AScrollPickedUpWithoutAStaffShowsNothing) {
    Level level({Floor(), Trigger("LScroll", "Untagged", 0, 0.8f)}, {.equipped = -1});
    level.game.Frames(2);
    EXPECT_EQ(CountObjects(level.game, "LScroll"), 0);
    for (const char* prefix : kSkillPrefixes) {
        EXPECT_FALSE(level.Active(std::string("/Hud/") + prefix + "_skill_L_button")) << prefix;
    }
}

// A platform that code moves carries the hero standing on it; when the hero jumps off it is a root
// again, where it was in the world (not at its offset from the platform, ten units away).
TEST(PlayerPlatforms, TheHeroRidesAPlatformAndKeepsItsWorldPositionWhenItLeaves) {
    Level level(std::vector<json>{GroundBox("Lift", 10, 0, 4, "Platform")}, {.x = 10, .y = 0.05f});
    SceneObject& hero = level.game.Object("Ellor");
    SceneObject& lift = level.game.Object("Lift");
    // Twenty moves of 0.05 take the lift one unit, from x = 10 to 11. The check for more than 10.5
    // leaves room for the first frames, before the hero has landed and become its child.
    for (int frame = 0; frame < 20; ++frame) {
        lift.transform.Translate(Vec3(0.05f, 0, 0));
        level.game.Frame();
    }
    ASSERT_NE(hero.Parent(), nullptr);
    EXPECT_EQ(hero.Parent()->name, "Lift");
    EXPECT_GT(hero.transform.Position().x, 10.5f);

    level.game.Find<RigidBody>("Ellor").SetVelocity(Vec2(0, 8));
    Vec3 before = hero.transform.Position();
    bool detached = false;
    for (int frame = 0; frame < 30 && !detached; ++frame) {
        // Noted afresh before each frame, so the comparison is with the position one frame before
        // the hero left. At a speed of 8 it climbs about 0.13 units in a frame, within the 0.3
        // allowed.
        before = hero.transform.Position();
        level.game.Frame();
        detached = hero.Parent() == nullptr;
    }
    ASSERT_TRUE(detached);
    const Vec3 after = hero.transform.Position();
    EXPECT_NEAR(after.x, before.x, 0.3f);
    EXPECT_NEAR(after.y, before.y, 0.3f);
    EXPECT_FLOAT_EQ(after.z, 0.5f);
}

namespace {

// Sixteen flags, matching the LevelsCount in the folder's data: level 1 is open and is the current
// one.
void AtLevelOne(MemoryPrefStore& store) {
    store.SetString("Levels", "[true,false,false,false,false,false,false,false,false,false,false,false,false,"
                              "false,false,false]");
    store.SetInt("CurrentLevelNumber", 1);
}

// Both available levels are open and the second is current, so there is no next level to open when
// it is finished.
void AtLevelTwoOfTwo(MemoryPrefStore& store) {
    store.SetString("Levels", "[true,true,false,false,false,false,false,false,false,false,false,false,false,"
                              "false,false,false]");
    store.SetInt("CurrentLevelNumber", 2);
}

// Compared as text with the stored value, so the spacing and the number of flags count as well.
constexpr const char* kTwoOpen =
    "[true,true,false,false,false,false,false,false,false,false,false,false,false,false,false,false]";

// The hero falls onto the finish arch at once.
std::unique_ptr<Level> AtTheFinish(bool fill = true, void (*store)(MemoryPrefStore&) = AtLevelOne) {
    return std::make_unique<Level>(std::vector<json>{GroundBox("Arch", 0, 0, 6, "Finish")},
                                   HeroSetup{.y = 0.05f}, fill, 2, store);
}

// Gives the fall 30 frames, half a second, and returns false if the loading screen has not
// appeared by then. Callers assert the result, because the checks that follow count time from the
// touch.
bool Touched(Level& level) {
    return level.game.RunUntil([&] { return level.Active("/LoadingScreen"); }, 30);
}

} // namespace

TEST(LevelFinish, TheAdIsShownIfLoadedTheScreenAtOnceAndTheProgressHalfASecondLater) {
    for (bool adLoaded : {false, true}) {
        SCOPED_TRACE(adLoaded ? "an ad has loaded" : "no ad has loaded");
        auto level = AtTheFinish();
        // Set before the first frame runs, so the state of the ad is settled when the hero touches
        // the arch.
        level->game.ads->loaded = adLoaded;
        ASSERT_TRUE(Touched(*level));
        EXPECT_EQ(level->game.ads->shows, adLoaded ? 1 : 0);
        EXPECT_EQ(level->game.ads->requestedUnits, (std::vector<std::string>{"ellor-level-interstitial"}));
        // The touch itself must leave the progress alone. The checks after 0.45 and 0.55 seconds
        // enclose the half-second delay.
        EXPECT_EQ(level->game.prefs->GetInt("CurrentLevelNumber", 0), 1);

        level->game.RunFor(0.45f);
        EXPECT_EQ(level->game.prefs->GetInt("CurrentLevelNumber", 0), 1);
        level->game.RunFor(0.1f);
        EXPECT_EQ(level->game.prefs->GetInt("CurrentLevelNumber", 0), 2);
        EXPECT_EQ(level->game.prefs->GetString("Levels", ""), kTwoOpen);
        // The level number and the flags are written to disk together, in a single flush.
        EXPECT_EQ(level->game.prefs->FlushCount(), 1);
    }
}

TEST(LevelFinish, AFinishTouchedAgainWhileTheNextLevelLoadsAdvancesTheLevelOnce) {
    auto level = AtTheFinish();
    ASSERT_TRUE(Touched(*level));
    SceneObject& hero = level->game.Object("Ellor");
    // Three rounds of 20 frames last about a second, so the hero is lifted off the arch both
    // before and after the half second at which the progress advances.
    for (int bounce = 0; bounce < 3; ++bounce) {
        hero.transform.SetPosition(Vec3(0, 1, 0.5f));
        level->game.Frames(20);
    }
    level->game.RunFor(1);
    // A second advance would not leave 2 here: with two levels available it would wrap to 0. The
    // log line is counted as well, to show that the step ran once.
    EXPECT_EQ(level->game.prefs->GetInt("CurrentLevelNumber", 0), 2);
    EXPECT_EQ(level->game.prefs->GetString("Levels", ""), kTwoOpen);
    const auto lines = level->game.GameLog();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "<color=yellow>--- CheckCurrentLevel ---</color>"), 1);
}

// Nothing but exactly 0.9 on the bar shows the prompt, and without the prompt no key starts the
// next level, however long the load has been ready.
TEST(LevelFinish, ThePromptShowsAndAKeyActivatesOnlyWhileTheBarReadsExactlyNineTenths) {
    struct Case {
        const char* name;
        float bar;
        bool prompt;
    };
    // The two neighbours come from nextafter and are the closest floats on either side of 0.9f, so
    // even the smallest rounding difference must keep the prompt away.
    const Case cases[] = {
        {"0.9", 0.9f, true},
        {"just below 0.9", std::nextafter(0.9f, 0.0f), false},
        {"just above 0.9", std::nextafter(0.9f, 1.0f), false},
        {"full", 1.0f, false},
        {"empty", 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto level = AtTheFinish(false);
        ASSERT_TRUE(Touched(*level));
        // The screen was built without its bar driver, so this value stays. Two seconds then pass,
        // to show that waiting does not bring the prompt.
        level->game.Find<Slider>("/LoadingScreen/Bar").SetValue(c.bar);
        level->game.RunFor(2);
        EXPECT_EQ(level->Active("/LoadingScreen/Press"), c.prompt);
        EXPECT_EQ(level->Active("/LoadingScreen/Loading"), !c.prompt);
        // The key is pressed in each case. Where the prompt is missing it must do nothing, and
        // Level01 stays active.
        level->game.input.Tap(Key::Space);
        level->game.Frames(3);
        EXPECT_EQ(level->game.engine->Scenes().ActiveName(), c.prompt ? "Level02" : "Level01");
    }
}

TEST(LevelFinish, TheBarFillsToNineTenthsAndAKeyBeforeThePromptIsIgnored) {
    auto level = AtTheFinish();
    ASSERT_TRUE(Touched(*level));
    // The bar needs half a second, about 30 frames, so a key after three frames comes well before
    // the prompt.
    level->game.Frames(3);
    level->game.input.Tap(Key::Space); // before the bar is full
    level->game.Frames(2);
    EXPECT_FALSE(level->Active("/LoadingScreen/Press"));
    ASSERT_TRUE(level->game.RunUntil([&] { return level->Active("/LoadingScreen/Press"); }, 120));
    // Exact equality on purpose: the prompt depends on the bar landing on 0.9f itself.
    EXPECT_EQ(level->game.Find<Slider>("/LoadingScreen/Bar").Value(), 0.9f);
    // Waits half a second with the prompt showing and no key pressed, which proves that the early
    // key was not remembered.
    level->game.Frames(30);
    EXPECT_EQ(level->game.engine->Scenes().ActiveName(), "Level01");
    level->game.input.Tap(Key::Space);
    EXPECT_TRUE(
        level->game.RunUntil([&] { return level->game.engine->Scenes().ActiveName() == "Level02"; }, 3));
}

TEST(LevelFinish, FinishingTheLastLevelWrapsToSceneZero) {
    auto level = AtTheFinish(true, AtLevelTwoOfTwo);
    ASSERT_TRUE(Touched(*level));
    ASSERT_TRUE(level->game.RunUntil([&] { return level->Active("/LoadingScreen/Press"); }, 120));
    // The default of -1 keeps a missing value from passing as the expected 0. Scene 0 in the build
    // list is "Menu", which is what the key then activates, and the level flags stay as they were.
    EXPECT_EQ(level->game.prefs->GetInt("CurrentLevelNumber", -1), 0);
    EXPECT_EQ(level->game.prefs->GetString("Levels", ""), kTwoOpen);
    level->game.input.Tap(Key::Space);
    EXPECT_TRUE(level->game.RunUntil([&] { return level->game.engine->Scenes().ActiveName() == "Menu"; }, 3));
}

// The arch stands at x = 30, y = 4. Only those two coordinates are taken over; z stays at the
// hero's own 0.5.
TEST(PlayerTeleport, TheHeroIsPutAtTheFinishKeepingItsOwnDepth) {
    json finish = GroundBox("Arch", 30, 4, 1, "Finish");
    Level level(std::vector<json>{finish});
    level.game.Frame();
    level.Controller().TeleportToFinish();
    const Vec3 at = level.game.Object("Ellor").transform.Position();
    const Vec3 arch = level.game.Object("Arch").transform.Position();
    EXPECT_FLOAT_EQ(at.x, arch.x);
    EXPECT_FLOAT_EQ(at.y, arch.y);
    EXPECT_FLOAT_EQ(at.z, 0.5f);
}

// The button's data names no target, so the component has to find the controller in the scene by
// itself. Going through Click() tests that link as well as the move.
TEST(PlayerTeleport, TheTeleportButtonCallsTheScenesPlayerController) {
    json button = {{"name", "Teleport"},
                   {"components", {{{"type", "Button"}}, {{"type", "TeleportButton"}}}}};
    Level level({GroundBox("Arch", 30, 4, 1, "Finish"), button});
    level.game.Frame();
    ASSERT_TRUE(level.game.Find<Button>("Teleport").Click());
    EXPECT_FLOAT_EQ(level.game.Object("Ellor").transform.Position().x, 30);
}
