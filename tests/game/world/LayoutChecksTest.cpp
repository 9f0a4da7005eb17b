// The layout checks level tests run (tests/game/support/InteractableChecks): a sound house and sound
// doors pass; each layout that strands the hero or keeps a door shut for good is named.
#include "HouseKit.hpp"
#include "game/support/InteractableChecks.hpp"
#include "support/CaseName.hpp"
#include "ui/GameControls.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using namespace ellor::testing;
using nlohmann::json;

namespace {

// The object at "A/B/C" of a scene's JSON, by names.
json& ObjectAt(json& scene, const std::string& path) {
    // Walks one name per turn, with `list` as the children to search next. Paths here have no
    // leading "/", unlike those stored in the scene: a leading one would make the first name
    // empty. The reference returned points into `scene`, so adding to or erasing from an array
    // that holds the object can invalidate it.
    json* list = &scene["objects"];
    json* found = nullptr;
    std::size_t start = 0;
    for (;;) {
        // At the last name find gives npos, which min cuts to the path's length, and that ends the
        // loop. For "AllCanvas/HouseButtons" the ends are 9 and then 22, the size.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        found = nullptr;
        // The search does not stop at a match, so of siblings with the same name the last one is
        // taken.
        for (json& object : *list) {
            if (object.value("name", "") == name) {
                found = &object;
            }
        }
        if (!found) {
            throw std::runtime_error("no object " + path);
        }
        if (end == path.size()) {
            break;
        }
        // `at` throws when an object on the way has no "children", so a wrong path ends the test
        // and adds nothing to the scene.
        list = &found->at("children");
        start = end + 1;
    }
    return *found;
}

// Gives the first component of that type, by reference, so an assignment through it edits the
// scene. An object without components also ends in the throw, since the null that [] inserts has
// nothing to loop over.
json& ComponentOf(json& scene, const std::string& path, const std::string& type) {
    for (json& component : ObjectAt(scene, path)["components"]) {
        if (component.value("type", "") == type) {
            return component;
        }
    }
    throw std::runtime_error("no " + type + " on " + path);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line + "\n";
    }
    return out;
}

// One way to spoil the sound level: `change` edits the JSON of HouseLevelScene before it is
// loaded.
struct HouseFault {
    const char* name;
    std::function<void(json&)> change;
    const char* reported; // a part of the one line expected
};

class HouseLayout : public ::testing::TestWithParam<HouseFault> {};

} // namespace

// The baseline for the cases below: the unchanged level reports nothing, so a line reported there
// comes from the change. The parameterized cases run under the suite name "Faults/HouseLayout",
// apart from this plain test.
TEST(HouseLayout, ASoundHouseHasNoFaults) {
    auto game = HouseLevel();
    EXPECT_EQ(HouseEntranceFaults(game->GetScene()), std::vector<std::string>{});
}

TEST_P(HouseLayout, IsNamed) {
    json scene = HouseLevelScene();
    // The change has to come before the start, because the harness loads a dump of the JSON and
    // does not see later edits.
    GetParam().change(scene);
    auto game = StartHouseLevel(scene);
    const auto faults = HouseEntranceFaults(game->GetScene());
    // Exactly one line is wanted, so a change that upsets a second rule fails here as well. The
    // ASSERT also keeps front() from being called on an empty list.
    ASSERT_EQ(faults.size(), 1u) << Joined(faults);
    EXPECT_NE(faults.front().find(GetParam().reported), std::string::npos) << faults.front();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, HouseLayout,
    ::testing::Values(
        HouseFault{
            "TheZoneHidesItsOwnButtonPanel",
            [](json& s) { ComponentOf(s, "HouseDoor", "EnterDoor")["_panel1"] = "/AllCanvas/HouseButtons"; },
            "/HouseDoor: hides /AllCanvas/HouseButtons, which holds its own button"},
        HouseFault{"TheButtonStaysHiddenUnderThePanel",
                   [](json& s) { ObjectAt(s, "AllCanvas/HouseButtons/EnterButton")["active"] = false; },
                   "/HouseDoor: its button /AllCanvas/HouseButtons/EnterButton stays hidden"},
        HouseFault{"ThePressCallsNothing",
                   [](json& s) {
                       // The Button component stays and only its list of calls is emptied, so the
                       // button can be shown but a press reaches no EnterHouse.
                       ComponentOf(s, "AllCanvas/HouseButtons/ExitButton", "Button")["onClick"] =
                           json::array();
                   },
                   "/HouseExit: a press of its button /AllCanvas/HouseButtons/ExitButton does not call"},
        HouseFault{"TheEntranceShowsTheExitButton",
                   [](json& s) {
                       // The outside zone now shows the button whose isExit is true. HouseExit
                       // still uses that button rightly, so only HouseDoor is named.
                       ComponentOf(s, "HouseDoor", "EnterDoor")["_enterButton"] =
                           "/AllCanvas/HouseButtons/ExitButton";
                   },
                   "/HouseDoor: its button /AllCanvas/HouseButtons/ExitButton does not lead in"},
        HouseFault{
            "TheHeroArrivesAwayFromTheExit",
            [](json& s) {
                // The arrival point moves to x = 95, while the exit zone, 2 wide around 100,
                // begins at 99.
                ObjectAt(s, "Inside")["position"] = {kInsideX - 5, 0.05f};
            },
            "/AllCanvas/HouseButtons/EnterButton: the hero arrives inside at /Inside, in no exit zone"},
        HouseFault{"NoCameraInside",
                   [](json& s) {
                       // The set is not empty: it keeps the backdrop and loses only HouseCam, so
                       // the check has to look for a camera among the entries and not just count
                       // them.
                       ComponentOf(s, "AllCanvas/HouseButtons/EnterButton",
                                   "EnterHouse")["_mainCamera1"] = {"/Backdrops/Hut"};
                   },
                   "EnterButton: no virtual camera in _mainCamera1"},
        HouseFault{"ACameraInBothSets",
                   [](json& s) {
                       // HouseCam is already in this button's `_mainCamera1`, so adding it to
                       // `_mainCamera` puts it in both.
                       ComponentOf(s, "AllCanvas/HouseButtons/ExitButton",
                                   "EnterHouse")["_mainCamera"] = {"/Cameras/FollowCam", "/Cameras/HouseCam"};
                   },
                   "ExitButton: /Cameras/HouseCam is in both camera sets"},
        HouseFault{"NoFade",
                   [](json& s) {
                       ComponentOf(s, "AllCanvas/HouseButtons/ExitButton", "EnterHouse")["fade"] = nullptr;
                   },
                   "ExitButton: no fade"}),
    [](const auto& info) { return CaseName(info.param.name); });

namespace {

// A button controller whose "Down" leads through a hiding clip that ends by switching `target` (a
// path below the button, "" for the button itself) off.
json DownSwitchesOff(const std::string& target) {
    // With the step ease the target stays on until the key at 0.2, the very end of the Hiding
    // clip, and goes off there without a blend.
    const json off = {{"target", target},
                      {"property", "active"},
                      {"ease", "step"},
                      {"keys", {{{"t", 0}, {"v", true}}, {{"t", 0.2}, {"v", false}}}}};
    // "Down" leads to Hiding, and the exit time then leads on to Hidden without another trigger.
    // Hidden has no tracks, so the switching off is found only in the state passed through, not in
    // the one where the controller comes to rest.
    return {{"format", 1},
            {"clips",
             {{{"name", "Shown"}, {"length", 1}, {"loop", true}},
              {{"name", "Hiding"}, {"length", 0.2}, {"tracks", {off}}},
              {{"name", "Hidden"}, {"length", 0.1}}}},
            {"parameters", {{{"name", "Up"}, {"type", "trigger"}}, {{"name", "Down"}, {"type", "trigger"}}}},
            {"states",
             {{{"name", "Shown"}, {"clip", "Shown"}},
              {{"name", "Hiding"}, {"clip", "Hiding"}},
              {{"name", "Hidden"}, {"clip", "Hidden"}}}},
            {"defaultState", "Shown"},
            {"transitions",
             {{{"from", "Shown"}, {"to", "Hiding"}, {"conditions", {{{"param", "Down"}, {"op", "if"}}}}},
              {{"from", "Hiding"}, {"to", "Hidden"}, {"hasExitTime", true}, {"exitTime", 1}}}}};
}

// The fade moved under `parent` (a path in the scene's JSON), every button pointing at it there.
void MoveFadeUnder(json& scene, const std::string& parent) {
    json& canvas = ObjectAt(scene, "AllCanvas")["children"];
    json fade;
    for (auto it = canvas.begin(); it != canvas.end(); ++it) {
        if ((*it)["name"] == "Fade") {
            // The fade is copied before the erase destroys it, and the loop must stop there
            // because erasing invalidates `it`.
            fade = *it;
            canvas.erase(it);
            break;
        }
    }
    // The parent is looked up only after the erase, which can shift its siblings in the array. A
    // parent without "children", such as Hints or Label, gets them here: [] inserts a null and
    // push_back turns it into an array.
    ObjectAt(scene, parent)["children"].push_back(fade);
    // Both buttons hold the fade by path, so both must follow the move: for "AllCanvas/Hints" the
    // new path is "/AllCanvas/Hints/Fade".
    for (const char* button : {"EnterButton", "ExitButton"}) {
        ComponentOf(scene, std::string("AllCanvas/HouseButtons/") + button, "EnterHouse")["fade"] =
            "/" + parent + "/Fade";
    }
}

// A fault can come from the scene's JSON, from the enter button's controller, or from both
// together, so a case gives the two separately.
struct HiddenCoverFault {
    const char* name;
    std::function<void(json&)> change;
    const char* downClipTarget; // nullptr: the buttons keep their plain controllers
    const char* reported;
};

class HouseCoverLayout : public ::testing::TestWithParam<HiddenCoverFault> {};

} // namespace

// What the entrance switches off on its way (the button's "Down", the panels the zone hides) must
// neither be the button (its next "Up" would be lost) nor hold the fade.
TEST_P(HouseCoverLayout, IsNamed) {
    const HiddenCoverFault& fault = GetParam();
    json scene = HouseLevelScene();
    fault.change(scene);
    auto game = StartHouseLevel(scene);
    // This tests the pointer and not the text: "" is a real target, the button itself, and still
    // gets the controller. It replaces the one StartHouseLevel gave, so it has to come after the
    // start.
    if (fault.downClipTarget) {
        GiveController(*game, "/AllCanvas/HouseButtons/EnterButton", DownSwitchesOff(fault.downClipTarget));
    }
    const auto faults = HouseEntranceFaults(game->GetScene());
    // One matching line is enough here, since a case may break two rules: with the target "" and
    // the fade under the button, the "Down" switches off both the button and the fade's parent.
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& line) {
        return line.find(fault.reported) != std::string::npos;
    })) << Joined(faults);
}

// The first case leaves the JSON alone and gets its fault from the controller; the last does the
// reverse, with plain controllers and the fade under the Hints panel that both zones hide.
INSTANTIATE_TEST_SUITE_P(
    Faults, HouseCoverLayout,
    ::testing::Values(
        HiddenCoverFault{
            "TheDownSwitchesTheButtonOff", [](json&) {}, "",
            "/HouseDoor: the \"Down\" of its button /AllCanvas/HouseButtons/EnterButton switches the "
            "button off"},
        HiddenCoverFault{"TheButtonGoingDownHoldsTheFade",
                         [](json& s) { MoveFadeUnder(s, "AllCanvas/HouseButtons/EnterButton"); }, "",
                         "/HouseDoor: its fade /AllCanvas/HouseButtons/EnterButton/Fade is under "
                         "/AllCanvas/HouseButtons/EnterButton, which the entrance switches off"},
        HiddenCoverFault{"ThePartOfTheButtonItsDownHidesHoldsTheFade",
                         [](json& s) { MoveFadeUnder(s, "AllCanvas/HouseButtons/EnterButton/Label"); },
                         "Label",
                         "/HouseDoor: its fade /AllCanvas/HouseButtons/EnterButton/Label/Fade is under "
                         "/AllCanvas/HouseButtons/EnterButton/Label"},
        HiddenCoverFault{"APanelTheZoneHidesHoldsTheFade",
                         [](json& s) { MoveFadeUnder(s, "AllCanvas/Hints"); }, nullptr,
                         "/HouseDoor: its fade /AllCanvas/Hints/Fade is under /AllCanvas/Hints"}),
    NameOfCase{});

// The same move as in TheButtonGoingDownHoldsTheFade, but with the plain controllers, whose "Down"
// switches nothing off. Being under a button is therefore no fault by itself.
TEST(HouseLayout, AFadeUnderAButtonThatStaysOnIsSound) {
    json scene = HouseLevelScene();
    MoveFadeUnder(scene, "AllCanvas/HouseButtons/EnterButton");
    auto game = StartHouseLevel(scene);
    EXPECT_EQ(HouseEntranceFaults(game->GetScene()), std::vector<std::string>{});
}

TEST(HouseLayout, AZoneThatHidesItsButtonPanelStrandsTheHero) {
    // What the check guards against: the panel shown and at once hidden, so no press reaches a button.
    json scene = HouseLevelScene(kDoorX);
    ComponentOf(scene, "HouseDoor", "EnterDoor")["_panel1"] = "/AllCanvas/HouseButtons";
    auto game = StartHouseLevel(scene);
    // The hero starts inside the zone, and these ticks let the zone notice him before the key is
    // tapped.
    game->PhysicsTicks(2);
    game->input.Tap(ellor::kInteractKey);
    game->Frame();
    game->RunFor(1);
    // A press that worked would move the hero after half a second, so after a full one he would be
    // near x = 100 and not below 6.
    EXPECT_LT(HeroX(*game), kDoorX + 1) << "still outside";
}

namespace {

// A door at x = 2 with its animator's "open" unless `withOpen` is false, and whatever else is given.
std::unique_ptr<Harness> DoorScene(const json& doorComponent, json more = json::array(),
                                   bool withOpen = true) {
    // Builds the smallest scene for DoorFaults. No frame is run here, unlike in StartHouseLevel,
    // so the check sees the scene as it was loaded.
    json objects = json::array({Wall("Door", 2, {doorComponent})});
    for (const json& extra : more) {
        objects.push_back(extra);
    }
    auto game = std::make_unique<Harness>(json{{"format", 1}, {"objects", objects}}.dump());
    if (withOpen) {
        GiveController(*game, "Door", ParametersOnly({{"open", "bool"}}));
    }
    return game;
}

// The operation is a parameter so that a case can wire the button to "Close", which refers to the
// door but must not count as opening it.
json OpenerButton(const std::string& operation = "Open") {
    return {{"name", "Canvas"},
            {"components", {{{"type", "Canvas"}}}},
            {"children",
             {{{"name", "Opener"},
               {"components",
                {{{"type", "RectTransform"}},
                 {{"type", "Button"}, {"onClick", {{{"target", "/Door"}, {"operation", operation}}}}}}}}}}};
}

// A trigger zone in front of the door with the given door trigger; `solid` makes its collider block.
json TriggerZone(const json& trigger, bool solid = false) {
    json zone = Zone("DoorZone", "Untagged", "Default", 1, 1, 1, 2);
    if (solid) {
        // Relies on Zone putting its collider first; the door trigger is appended afterwards, so
        // index 0 still means the collider.
        zone["components"][0]["isTrigger"] = false;
    }
    zone["components"].push_back(trigger);
    return zone;
}

// Opens the door through a relay's named call, so the check must look beyond buttons for an
// opener.
json OpenerRelay() {
    return {
        {"name", "Lever"},
        {"components",
         {{{"type", "EventRelay"},
           {"relays", {{{"name", "Pulled"}, {"calls", {{{"target", "/Door"}, {"operation", "Open"}}}}}}}}}}};
}

} // namespace

TEST(DoorLayout, DoorsSomethingOpensHaveNoFaults) {
    for (const char* kind : {"Door", "DontCloseDoor"}) {
        SCOPED_TRACE(kind);
        // The harness is a temporary that lives to the end of the full expression, long enough for
        // DoorFaults to read the scene; its result must not refer back into it.
        EXPECT_EQ(DoorFaults(DoorScene({{"type", kind}}, {OpenerButton()})->GetScene()),
                  std::vector<std::string>{});
        EXPECT_EQ(DoorFaults(DoorScene({{"type", kind}}, {OpenerRelay()})->GetScene()),
                  std::vector<std::string>{});
    }
    for (const char* trigger : {"DoorTrigger", "CastleRightDoor", "EmeraldDoorTrigger"}) {
        SCOPED_TRACE(trigger);
        const json zone = TriggerZone({{"type", trigger}, {"door", "/Door"}});
        EXPECT_EQ(DoorFaults(DoorScene({{"type", "Door"}}, {zone})->GetScene()), std::vector<std::string>{});
    }
}

TEST(DoorLayout, ADoorNothingOpensOrThatCannotShowItIsNamed) {
    struct Case {
        const char* name;
        const char* kind;
        json more;
        bool withOpen;
        std::vector<std::string> reported;
    };
    // A spent trigger does not count as an opener, so that case expects a line for the zone and
    // one for the door. A trigger with a solid collider is named alone, with no second line for
    // its door.
    const Case cases[] = {
        {"a door only closed",
         "Door",
         json::array({OpenerButton("Close")}),
         true,
         {"/Door: nothing opens the Door"}},
        {"a lone gate", "DontCloseDoor", json::array(), true, {"/Door: nothing opens the DontCloseDoor"}},
        {"no \"open\" to show",
         "Door",
         json::array({OpenerRelay()}),
         false,
         {"/Door: the Door has no animator with the bool \"open\""}},
        {"a key door's trigger spent already",
         "Door",
         json::array({TriggerZone({{"type", "DoorTrigger"}, {"door", "/Door"}, {"twokey", true}})}),
         true,
         {"/DoorZone: the DoorTrigger is spent already: its door never opens",
          "/Door: nothing opens the Door"}},
        {"an emerald door's trigger that nothing passes through",
         "Door",
         json::array({TriggerZone({{"type", "EmeraldDoorTrigger"}, {"door", "/Door"}}, true)}),
         true,
         {"/DoorZone: the EmeraldDoorTrigger has no trigger collider"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto faults = DoorFaults(DoorScene({{"type", c.kind}}, c.more, c.withOpen)->GetScene());
        // The whole list is compared, so wording, number and order of the lines all matter, unlike
        // the part matches in the house tests.
        EXPECT_EQ(faults, c.reported);
    }
}
