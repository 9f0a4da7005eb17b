#pragma once
// The main menu's progress components on the harness: a throw-away asset folder whose build list
// is "MainMenu" (index 0, the given menu scene) and sixteen tiny level rooms "Level01" … "Level16",
// with a "Locations" object of the given number of levels; and a menu scene with the location map,
// the level panels, the loading screen and the menu's button group.
#include "support/Harness.hpp"
#include "support/TempFiles.hpp"

#include <nlohmann/json.hpp>
#include <string>

namespace ellor::testing {

class MenuFolder {
public:
    explicit MenuFolder(const nlohmann::json& menuScene, int availableLevels = 16);
    platform::testing::HarnessOptions Options() const;

private:
    platform::testing::TempDir dir;
};

struct MenuLayout {
    int levels = 16;
    int perLocation = 4;
    int locations = 6;
    // Flags the scene gives the buttons before the level-button pass.
    bool levelsInteractable = false;
    bool locationsInteractable = false;
    bool barFills = true; // the loading bar has its driver
};

// Objects: /LocationCanvas (LocationCanvas), its /Map with location buttons Location0…, one level
// panel per location (/LocationCanvas/Levels0 … with buttons Level1 … in hierarchy order, each with
// a Russian overlay "Rus" and the panel with its Russian background "RusBackground"), and
// /LoadingScreen with Loading, Press and Bar. Only the first level panel is shown, with the focus.
nlohmann::json MenuScene(const MenuLayout& layout = {});

// The level button of level n, as a path.
std::string LevelButton(int level, const MenuLayout& layout = {});

} // namespace ellor::testing
