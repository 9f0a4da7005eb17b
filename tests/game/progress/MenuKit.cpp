/*
 * Builds two things for the menu tests: an asset folder a harness can run from, and the JSON of a
 * menu scene. MenuScene turns a MenuLayout into a tree of named objects, MenuFolder writes that
 * scene, or another one, into the folder beside a build list, and Options hands the folder to the
 * harness. The objects are joined by path strings, so the names given to them, the references in
 * the component fields and the paths returned by LevelButton have to change together.
 */
#include "MenuKit.hpp"

#include <filesystem>

using nlohmann::json;
using namespace platform::testing;

namespace ellor::testing {

// copy_file throws when the source is absent or the copy fails, so a wrong ELLOR_ASSET_DIR ends
// the test here rather than in a later scene load.
MenuFolder::MenuFolder(const json& menuScene, int availableLevels) {
    const std::filesystem::path game = ELLOR_ASSET_DIR;
    std::filesystem::copy_file(game / "project.json", dir / "project.json");
    std::filesystem::copy_file(game / "input.json", dir / "input.json");
    json scenes = json::array({{{"index", 0}, {"name", "MainMenu"}, {"file", "scenes/menu.json"}}});
    for (int level = 1; level <= 16; ++level) {
        // Pads to two digits: level 9 becomes "Level09", level 10 "Level10". All sixteen entries
        // share one room file, since only their names and indices differ.
        const std::string name = std::string(level < 10 ? "Level0" : "Level") + std::to_string(level);
        scenes.push_back({{"index", level}, {"name", name}, {"file", "scenes/room.json"}});
    }
    WriteText(dir / "build.json", json{{"format", 1}, {"scenes", scenes}}.dump());
    WriteText(dir / "scenes/room.json", R"({"format": 1, "objects": [{"name": "Room"}]})");
    WriteText(dir / "scenes/menu.json", menuScene.dump());
    WriteText(dir / "data/Locations.json",
              json{{"type", "Location"}, {"LevelsCount", 16}, {"AvailableLevels", availableLevels}}.dump());
}

HarnessOptions MenuFolder::Options() const {
    // The options carry the folder's path, not its files, so the MenuFolder has to outlive the
    // harness that is given them.
    HarnessOptions options;
    options.assets = dir.Path();
    return options;
}

namespace {

json Rect(float x, float y, float width = 160, float height = 90) {
    return {{"type", "RectTransform"}, {"anchoredPosition", {x, y}}, {"sizeDelta", {width, height}}};
}

json FullRect() {
    return {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
}

json Overlay(const char* name) {
    return {{"name", name}, {"active", false}};
}

json LevelButtonObject(int level, const MenuLayout& layout) {
    // Levels count from 1. With four per location, level 6 gives column (6 - 1) % 4 = 1 and so x =
    // -300 + 200 = -100.
    const int column = (level - 1) % layout.perLocation;
    json button = {{"type", "Button"}, {"interactable", layout.levelsInteractable}};
    button["onClick"] = json::array(
        {{{"target", {{"path", "."}, {"type", "LevelSelection"}}}, {"operation", "LevelHandler"}}});
    // The "/LoadingScreen" paths name the root object MenuScene adds, while "Rus" names the
    // overlay child added below.
    json selection = {{"type", "LevelSelection"},
                      {"loadingScreen", "/LoadingScreen"},
                      {"loading", "/LoadingScreen/Loading"},
                      {"press", "/LoadingScreen/Press"},
                      {"_slider", "/LoadingScreen/Bar"},
                      {"_level", level},
                      {"_rusCloseImage", "Rus"}};
    json components = json::array(
        {Rect(-300.0f + 200.0f * static_cast<float>(column), 0), json{{"type", "Image"}}, button, selection});
    return {{"name", "Level" + std::to_string(level)},
            {"components", components},
            {"children", json::array({Overlay("Rus")})}};
}

} // namespace

// Repeats the naming of MenuScene: with four per location, level 6 is in panel 5 / 4 = 1, giving
// "/LocationCanvas/Levels1/Level6". These names are not padded, unlike those of the build list.
std::string LevelButton(int level, const MenuLayout& layout) {
    const int panel = (level - 1) / layout.perLocation;
    return "/LocationCanvas/Levels" + std::to_string(panel) + "/Level" + std::to_string(level);
}

json MenuScene(const MenuLayout& layout) {
    // The order matters: panel k is stored in field k.
    static const char* const kPanelFields[] = {"_crystalLevels",  "_labyrinthLevels", "_treganLevels",
                                               "_litiriteLevels", "_ivoryLevels",     "_blackwallLevels"};
    json canvas = {{"type", "LocationCanvas"},
                   {"LevelPerLocation", layout.perLocation},
                   {"_allButtons", "/AllButtons"},
                   {"_locationSelectionPanel", "/LocationCanvas"},
                   {"_locationSelectionImage", "/LocationCanvas/Map"},
                   {"_gameLogo", "/Logo"},
                   {"Location", "Locations"}};
    json map = {
        {"name", "Map"}, {"active", false}, {"components", {FullRect()}}, {"children", json::array()}};
    json children = json::array();
    // Rounds up, so a part-filled location still gets a panel: 14 levels at four each give 17 / 4
    // = 4 panels. perLocation must not be zero.
    const int panels = (layout.levels + layout.perLocation - 1) / layout.perLocation;
    for (int k = 0; k < layout.locations; ++k) {
        map["children"].push_back({{"name", "Location" + std::to_string(k)},
                                   {"components",
                                    {Rect(-500.0f + 200.0f * static_cast<float>(k), 300),
                                     {{"type", "Image"}},
                                     {{"type", "Button"}, {"interactable", layout.locationsInteractable}},
                                     {{"type", "LocationView"}, {"_rusImage", "Rus"}}}},
                                   {"children", json::array({Overlay("Rus")})}});
    }
    children.push_back(map);
    for (int k = 0; k < panels; ++k) {
        const std::string name = "Levels" + std::to_string(k);
        // The default layout has four panels, so the last two fields stay unset; a panel beyond
        // the sixth would be built without a field naming it.
        if (k < 6) {
            canvas[kPanelFields[k]] = "/LocationCanvas/" + name;
        }
        json panel = {{"name", name},
                      {"active", k == 0},
                      {"components",
                       {FullRect(),
                        {{"type", "Levels"},
                         {"_levels", "."},
                         {"_locationImage", "/LocationCanvas/Map"},
                         {"_rusBackground", "RusBackground"}},
                        {{"type", "MenuFocus"}}}},
                      {"children", json::array({Overlay("RusBackground")})}};
        // The min cuts the last panel short: with 14 levels at four each, panel 3 runs from 13 to
        // min(14, 16) = 14.
        for (int level = k * layout.perLocation + 1;
             level <= std::min(layout.levels, (k + 1) * layout.perLocation); ++level) {
            panel["children"].push_back(LevelButtonObject(level, layout));
        }
        children.push_back(panel);
    }
    json bar = {{"name", "Bar"}, {"components", {{{"type", "Slider"}}}}};
    // Has to come before loadingScreen is built, because bar is copied into it there.
    if (layout.barFills) {
        bar["components"].push_back({{"type", "LoadingBarFill"}, {"seconds", 0.5}});
    }
    json loadingScreen = {{"name", "LoadingScreen"},
                          {"active", false},
                          {"children", {{{"name", "Loading"}}, {{"name", "Press"}, {"active", false}}, bar}}};
    return {{"format", 1},
            {"objects",
             {{{"name", "LocationCanvas"},
               {"components", {{{"type", "Canvas"}}, canvas}},
               {"children", children}},
              loadingScreen,
              {{"name", "AllButtons"}, {"active", false}},
              {{"name", "Logo"}, {"active", false}}}}};
}

} // namespace ellor::testing
