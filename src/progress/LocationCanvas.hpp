#pragma once
// The location selection panel of the main menu. When it is first shown it opens the buttons the
// player may press: level button i (in hierarchy order under the panel) is interactable exactly
// when level i + 1 is opened, for the first AvailableLevels levels, and location button k follows
// level k × LevelPerLocation + 1, for as far as those levels go; every other button keeps the flag
// the scene gives it (levels not built yet stay closed). Its handlers switch between the map, each
// location's level panel and the menu.
#include "platform/core/Component.hpp"
#include "platform/core/DataRef.hpp"
#include "platform/core/Ref.hpp"

namespace ellor {

class Location;

class LocationCanvas : public platform::Component {
public:
    // All set per scene object.
    int LevelPerLocation = 4;
    platform::Ref<platform::SceneObject> _allButtons;
    platform::Ref<platform::SceneObject> _locationSelectionPanel;
    platform::Ref<platform::SceneObject> _locationSelectionImage; // the map with the location buttons
    platform::Ref<platform::SceneObject> _gameLogo;
    platform::DataRef<ellor::Location> Location; // "Locations", the object Location::Instance() gives
    platform::Ref<platform::SceneObject> _crystalLevels;
    platform::Ref<platform::SceneObject> _labyrinthLevels;
    platform::Ref<platform::SceneObject> _treganLevels;
    platform::Ref<platform::SceneObject> _litiriteLevels;
    platform::Ref<platform::SceneObject> _ivoryLevels;
    platform::Ref<platform::SceneObject> _blackwallLevels;

    void BackHandler();
    void CrystalCaveHandler();
    void LabyrinthHandler();
    void TreganHandler();
    void LitiriteHandler();
    void IvoryHandler();
    void BlackWallHandler();

    void OnCreated() override;

private:
    void OpenButtons();
    void ShowLevels(const platform::Ref<platform::SceneObject>& levels);
};

} // namespace ellor
