#pragma once
// The main menu's Tankvilas button: travels to the scene with build index `_level` behind the
// loading screen. The level progress is left alone.
#include "ui/LoadingScreenTravel.hpp"

namespace ellor {

class TankvilasLoading : public LoadingScreenTravel {
public:
    int _level = 0; // set per scene object: the build index to load

    void LevelHandler();

private:
    std::shared_ptr<platform::AsyncLoad> StartLoad(platform::SceneManager& scenes) override;
};

} // namespace ellor
