/*
 * Turns stored level progress into button flags and swaps the menu's panels when buttons are
 * pressed. On creation the progress is loaded into the shared object, then one pass over the
 * levels sets the level buttons and, at the first level of a location, that location's button.
 * After that the handlers only switch scene objects on and off, and the six location handlers
 * share one helper. Buttons are matched to levels by their place in the child lists, so reordering
 * them in the scene changes which flag they receive.
 */
#include "progress/LocationCanvas.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/Button.hpp"
#include "progress/LevelSelection.hpp"
#include "progress/Location.hpp"
#include "progress/LocationView.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace ellor {

// Scene data refers to members and handlers by these strings, so renaming a member must leave its
// string as it is.
PLATFORM_REGISTER(LocationCanvas, type) {
    type.Field("LevelPerLocation", &LocationCanvas::LevelPerLocation)
        .Field("_allButtons", &LocationCanvas::_allButtons)
        .Field("_locationSelectionPanel", &LocationCanvas::_locationSelectionPanel)
        .Field("_locationSelectionImage", &LocationCanvas::_locationSelectionImage)
        .Field("_gameLogo", &LocationCanvas::_gameLogo)
        .Field("Location", &LocationCanvas::Location)
        .Field("_crystalLevels", &LocationCanvas::_crystalLevels)
        .Field("_labyrinthLevels", &LocationCanvas::_labyrinthLevels)
        .Field("_treganLevels", &LocationCanvas::_treganLevels)
        .Field("_litiriteLevels", &LocationCanvas::_litiriteLevels)
        .Field("_ivoryLevels", &LocationCanvas::_ivoryLevels)
        .Field("_blackwallLevels", &LocationCanvas::_blackwallLevels)
        .Operation("BackHandler", &LocationCanvas::BackHandler)
        .Operation("CrystalCaveHandler", &LocationCanvas::CrystalCaveHandler)
        .Operation("LabyrinthHandler", &LocationCanvas::LabyrinthHandler)
        .Operation("TreganHandler", &LocationCanvas::TreganHandler)
        .Operation("LitiriteHandler", &LocationCanvas::LitiriteHandler)
        .Operation("IvoryHandler", &LocationCanvas::IvoryHandler)
        .Operation("BlackWallHandler", &LocationCanvas::BlackWallHandler);
}

// Created before any button's first tick, so the buttons' own looks see these flags.
void LocationCanvas::OnCreated() {
    OpenButtons();
}

void LocationCanvas::OpenButtons() {
    // The class needs its namespace here because the member named Location hides it.
    ellor::Location& progress = *Location;
    // Loading comes first: until then the shared object's list may still be empty, and the loop
    // below would set no flag.
    progress.Load();
    const auto levelButtons = Object().GetComponentsInChildren<LevelSelection>(true);
    const auto locationButtons = Object().GetComponentsInChildren<LocationView>(true);
    const std::vector<bool>& opened = progress.Levels();

    // Fewer buttons than levels, or no levels per location, is a scene fault: said once, and the
    // buttons there are keep their flags as far as they go.
    const std::size_t levels = static_cast<std::size_t>(std::max(progress.AvailableLevels, 0));
    if (levelButtons.size() < levels) {
        Logger().WarningOnce("LocationCanvas:buttons:" + Object().Path(),
                             "LocationCanvas at " + Object().Path() + ": " +
                                 std::to_string(levelButtons.size()) + " level buttons for " +
                                 std::to_string(levels) + " levels");
    }
    if (LevelPerLocation <= 0) {
        Logger().WarningOnce("LocationCanvas:perLocation:" + Object().Path(),
                             "LocationCanvas at " + Object().Path() +
                                 ": LevelPerLocation must be 1 or more; no location button is opened");
    }
    // The shortest of the three bounds ends the pass. With 16 levels, 12 buttons and 10 stored
    // entries it stops after i = 9, and buttons 10 and 11 keep their scene flags.
    for (std::size_t i = 0; i < levels && i < levelButtons.size() && i < opened.size(); ++i) {
        levelButtons[i]->OwnButton().SetInteractable(opened[i]);
        // A negative setting is clamped to 0, and 0 is tested before the modulo, so nothing is
        // divided by zero; level buttons are set either way. With 4 levels per location, i = 3
        // gives 4 % 4 = 0 and is skipped, while i = 4 gives 5 % 4 = 1 and k = 1, so level 5
        // decides the second location button.
        const std::size_t perLocation = static_cast<std::size_t>(std::max(LevelPerLocation, 0));
        if (perLocation == 0 || (i + 1) % perLocation != 1) {
            continue;
        }
        // The first level of location k opens it.
        if (const std::size_t k = i / perLocation; k < locationButtons.size()) {
            // The flag works both ways: a closed first level also closes its location button.
            locationButtons[k]->OwnButton().SetInteractable(opened[i]);
        }
    }
}

void LocationCanvas::BackHandler() {
    _locationSelectionPanel->SetActive(false);
    _allButtons->SetActive(true);
    _gameLogo->SetActive(true);
}

// Only the map image is hidden here; the selection panel around this choice keeps its state until
// BackHandler closes it.
void LocationCanvas::ShowLevels(const platform::Ref<platform::SceneObject>& levels) {
    levels->SetActive(true);
    _locationSelectionImage->SetActive(false);
}

void LocationCanvas::CrystalCaveHandler() {
    ShowLevels(_crystalLevels);
}
void LocationCanvas::LabyrinthHandler() {
    ShowLevels(_labyrinthLevels);
}
void LocationCanvas::TreganHandler() {
    ShowLevels(_treganLevels);
}
void LocationCanvas::LitiriteHandler() {
    ShowLevels(_litiriteLevels);
}
void LocationCanvas::IvoryHandler() {
    ShowLevels(_ivoryLevels);
}
void LocationCanvas::BlackWallHandler() {
    ShowLevels(_blackwallLevels);
}

} // namespace ellor
