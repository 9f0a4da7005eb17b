#pragma once
// Menu pieces for the menu and pause tests: calls, buttons, focus panels and loading screens as
// scene JSON, and a small build of scene files to switch between (the game's project settings and
// input bindings, scenes written by the test).
#include "support/Harness.hpp"
#include "support/TempFiles.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform::testing {

// One scene-bound call: {"target": {"path": path, "type": type}, "operation": operation}.
nlohmann::json Call(const std::string& path, const std::string& type, const std::string& operation);

// A button laid out at (x, y) on its canvas, running `onClick`, with more components on it.
nlohmann::json ButtonAt(const std::string& name, float x, float y, nlohmann::json onClick,
                        nlohmann::json components = nlohmann::json::array());
// A full-screen panel; `focus` makes it a menu focus panel whose Cancel runs `onCancel`.
struct PanelParts {
    bool active = true;
    bool focus = false;
    nlohmann::json onCancel = nlohmann::json::array();
    nlohmann::json components = nlohmann::json::array();
    nlohmann::json children = nlohmann::json::array();
};
nlohmann::json Panel(const std::string& name, const PanelParts& parts);
// A screen canvas root.
nlohmann::json CanvasRoot(const std::string& name, nlohmann::json components, nlohmann::json children);

// An inactive loading screen "name" with "Loading", "Press" (inactive) and "Bar" (a slider its
// LoadingBarFill brings to 0.9 in `barSeconds`), on its own canvas.
nlohmann::json LoadingScreen(const std::string& name, float barSeconds = 0.1f);
// A travel component of `type` wired to that screen, with more fields of its own.
nlohmann::json TravelComponent(const std::string& type, const std::string& screenName,
                               const nlohmann::json& fields);

// A loading screen's state, for assertions.
struct LoadingScreenView {
    bool shown, loading, prompt;
    float bar;
};
LoadingScreenView ViewOf(Harness& game, const std::string& screenName);

// Scene files under a fresh assets folder with the game's project.json and input.json.
class SceneBuild {
public:
    SceneBuild();
    // Writes the scene and lists it in the build.
    void Add(int index, const std::string& name, const nlohmann::json& scene);
    // A harness on these assets, the scene of build index `start` loaded.
    std::unique_ptr<Harness> Start(int start);

private:
    TempDir assets;
    nlohmann::json entries = nlohmann::json::array();
};

} // namespace platform::testing
