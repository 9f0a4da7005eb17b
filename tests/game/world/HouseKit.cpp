/*
 * Builds the house level as JSON and starts a harness on it. Small builders make the buttons,
 * zones and cameras, and HouseLevelScene joins them by path strings such as
 * "/AllCanvas/HouseButtons/EnterButton", so renaming an object means changing the paths that point
 * at it. A test may change the JSON until StartHouseLevel dumps it into the harness. Animator
 * parameters go onto the loaded objects after that, before the first frame runs.
 */
#include "HouseKit.hpp"

namespace ellor::testing {

using nlohmann::json;
using platform::testing::Harness;
using namespace platform::testing;

namespace {

// The onClick path is built from `name`, so a button calls Enter on its own EnterHouse. Both
// buttons carry the same destinations and camera sets in the same order; isExit alone tells the
// direction, and also picks whether the label goes in as `_exit` or `_enter`.
json HouseButton(const std::string& name, bool isExit, float x) {
    return {{"name", name},
            {"components",
             {{{"type", "RectTransform"}, {"anchoredPosition", {x, -300}}, {"sizeDelta", {200, 120}}},
              {{"type", "Image"}},
              {{"type", "Button"},
               {"onClick",
                {{{"target", {{"path", "/AllCanvas/HouseButtons/" + name}, {"type", "EnterHouse"}}},
                  {"operation", "Enter"}}}}},
              {{"type", "Animator"}},
              {{"type", "EnterHouse"},
               {"fade", "/AllCanvas/Fade"},
               {"destinationEnter", "/Inside"},
               {"destinationExit", "/Outside"},
               {"player", "/Ellor"},
               {"isExit", isExit},
               {"_mainCamera", {"/Cameras/FollowCam", "/Backdrops/Cave"}},
               {"_mainCamera1", {"/Cameras/HouseCam", "/Backdrops/Hut"}},
               {isExit ? "_exit" : "_enter", "Label"}}}},
            {"children",
             {{{"name", "Label"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}}}};
}

json EntranceZone(const std::string& name, float x, bool isExit) {
    json zone = Zone(name, "Untagged", "HeroZone", x, 1.5f, 2, 3);
    // Both zones name both buttons and the same two panels, so isExit is what sets them apart. The
    // component is appended, which leaves the ones Zone made at their indexes.
    zone["components"].push_back({{"type", "EnterDoor"},
                                  {"_enterButton", "/AllCanvas/HouseButtons/EnterButton"},
                                  {"_exitButton", "/AllCanvas/HouseButtons/ExitButton"},
                                  {"_panel", "/AllCanvas/HouseButtons"},
                                  {"_panel1", "/AllCanvas/Hints"},
                                  {"isExit", isExit}});
    return zone;
}

// Both cameras get the same priority and follow the hero, so which one is active decides the view.
json Camera(const std::string& name, bool active) {
    return {{"name", name},
            {"active", active},
            {"components", {{{"type", "VirtualCamera"}, {"priority", 10}, {"follow", "/Ellor"}}}}};
}

} // namespace

json HouseLevelScene(float heroX) {
    const json canvas = {
        {"name", "AllCanvas"},
        {"components", {{{"type", "Canvas"}}}},
        {"children",
         {{{"name", "Hints"}, {"components", {{{"type", "RectTransform"}}}}},
          {{"name", "HouseButtons"},
           {"active", false},
           {"components",
            {{{"type", "RectTransform"},
              {"anchorMin", {0, 0}},
              {"anchorMax", {1, 1}},
              {"sizeDelta", {0, 0}}}}},
           {"children", {HouseButton("EnterButton", false, -200), HouseButton("ExitButton", true, 200)}}},
          {{"name", "Fade"},
           {"active", false},
           {"components",
            {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
             {{"type", "Image"}, {"color", "#000000FF"}, {"raycastTarget", false}}}}}}}};
    const json cameras = {
        {"name", "Cameras"},
        {"children",
         {{{"name", "MainCamera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}},
          Camera("FollowCam", true),
          Camera("HouseCam", false)}}};
    const json backdrops = {{"name", "Backdrops"},
                            {"children", {{{"name", "Cave"}}, {{"name", "Hut"}, {"active", false}}}}};
    // The arrival points share their x with the zones: a hero sent to "Inside" at 100 lands in
    // HouseExit, and one sent to "Outside" at 5 lands in HouseDoor. Moving one without the other
    // leaves the hero with no button to go back.
    return json::parse(SceneWith({{{"name", "Systems"}, {"components", {{{"type", "Language"}}}}},
                                  GroundBox("Ground", 0, 0, 40),
                                  GroundBox("HouseFloor", kInsideX, 0, 20),
                                  PassPlatforms(40, 8, 2),
                                  Hero({.x = heroX}),
                                  EntranceZone("HouseDoor", kDoorX, false),
                                  EntranceZone("HouseExit", kInsideX, true),
                                  {{"name", "Inside"}, {"position", {kInsideX, 0.05f}}},
                                  {{"name", "Outside"}, {"position", {kDoorX, 0.05f}}},
                                  cameras,
                                  backdrops,
                                  canvas}));
}

std::unique_ptr<Harness> StartHouseLevel(const json& scene) {
    auto game = std::make_unique<Harness>(scene.dump());
    GiveHeroParameters(*game, "Ellor");
    // These controllers have parameters but no transitions, so nothing uses up a trigger and a
    // test can still read "Up" or "Down" frames after it was set.
    for (const char* button : {"EnterButton", "ExitButton"}) {
        GiveController(*game, std::string("/AllCanvas/HouseButtons/") + button,
                       ParametersOnly({{"Up", "trigger"}, {"Down", "trigger"}}));
    }
    game->Frame();
    return game;
}

std::unique_ptr<Harness> HouseLevel(float heroX) {
    return StartHouseLevel(HouseLevelScene(heroX));
}

} // namespace ellor::testing
