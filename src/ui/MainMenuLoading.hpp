#pragma once
// A travel zone: when the hero (tagged "Player") enters its trigger, travels to the scene named
// `_nextLevel` behind the loading screen. Anything else entering does nothing, and the level
// progress is left alone.
#include "ui/LoadingScreenTravel.hpp"

#include <string>

namespace ellor {

class MainMenuLoading : public LoadingScreenTravel {
public:
    std::string _nextLevel; // set per scene object: the name of the scene to load

private:
    void OnTriggerEnter(platform::Collider& other) override;
    std::shared_ptr<platform::AsyncLoad> StartLoad(platform::SceneManager& scenes) override;
};

} // namespace ellor
