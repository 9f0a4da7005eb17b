/*
 * Builds scene JSON for menu tests and runs it from scene files on disk. The small builders return
 * plain JSON values that nest: calls go into buttons, buttons into panels, panels into a canvas
 * root. The loading-screen builder, the travel component and the state reader share the fixed
 * child names Loading, Press and Bar, so a rename has to be made in all three. SceneBuild writes
 * each scene and the build list into its own assets folder and then starts a harness there, so
 * scenes are added before the start.
 */
#include "MenuKit.hpp"

#include "platform/core/SceneManager.hpp"
#include "platform/ui/Slider.hpp"

#include <filesystem>
#include <stdexcept>

namespace platform::testing {

using nlohmann::json;

json Call(const std::string& path, const std::string& type, const std::string& operation) {
    return {{"target", {{"path", path}, {"type", type}}}, {"operation", operation}};
}

json ButtonAt(const std::string& name, float x, float y, json onClick, json components) {
    json all = {{{"type", "RectTransform"}, {"anchoredPosition", {x, y}}, {"sizeDelta", {300, 120}}},
                {{"type", "Image"}},
                {{"type", "Button"}, {"onClick", std::move(onClick)}}};
    for (const json& c : components) {
        all.push_back(c);
    }
    return {{"name", name}, {"components", all}};
}

json Panel(const std::string& name, const PanelParts& parts) {
    // The outer braces make an array that holds one object, which is what lets the code below
    // append further components.
    json components = {
        {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}};
    if (parts.focus) {
        components.push_back({{"type", "MenuFocus"}, {"onCancel", parts.onCancel}});
    }
    for (const json& c : parts.components) {
        components.push_back(c);
    }
    return {
        {"name", name}, {"active", parts.active}, {"components", components}, {"children", parts.children}};
}

json CanvasRoot(const std::string& name, json components, json children) {
    json all = {{{"type", "Canvas"}}};
    for (const json& c : components) {
        all.push_back(c);
    }
    return {{"name", name}, {"components", all}, {"children", std::move(children)}};
}

json LoadingScreen(const std::string& name, float barSeconds) {
    json bar = {{"name", "Bar"},
                {"components",
                 {{{"type", "RectTransform"}},
                  {{"type", "Slider"}, {"interactable", false}},
                  {{"type", "LoadingBarFill"}, {"seconds", barSeconds}}}}};
    json screen = CanvasRoot(name, json::array(),
                             {Panel("Loading", {}), Panel("Press", {.active = false}), std::move(bar)});
    screen["active"] = false;
    return screen;
}

json TravelComponent(const std::string& type, const std::string& screenName, const json& fields) {
    const std::string root = "/" + screenName;
    json component = {{"type", type},
                      {"loadingScreen", root},
                      {"loading", root + "/Loading"},
                      {"press", root + "/Press"},
                      {"_slider", root + "/Bar"}};
    // The extra fields go in last, so a field with the same key as the standard wiring, such as
    // `press`, replaces it.
    component.update(fields);
    return component;
}

LoadingScreenView ViewOf(Harness& game, const std::string& screenName) {
    const std::string root = "/" + screenName;
    // Each flag is the object's own, not its state in the hierarchy: a screen that is still hidden
    // reads shown false but loading true.
    return {game.Object(root).ActiveSelf(), game.Object(root + "/Loading").ActiveSelf(),
            game.Object(root + "/Press").ActiveSelf(), game.Find<Slider>(root + "/Bar").Value()};
}

SceneBuild::SceneBuild() {
    for (const char* file : {"project.json", "input.json"}) {
        std::filesystem::copy_file(std::filesystem::path(ELLOR_ASSET_DIR) / file, assets / file);
    }
}

void SceneBuild::Add(int index, const std::string& name, const json& scene) {
    // The file is named after the scene, so two entries with one name would share a file and the
    // later scene would overwrite the earlier.
    const std::string file = "scenes/" + name + ".json";
    WriteText(assets / file, scene.dump());
    entries.push_back({{"index", index}, {"name", name}, {"file", file}});
    WriteText(assets / "build.json", json{{"format", 1}, {"scenes", entries}}.dump());
}

std::unique_ptr<Harness> SceneBuild::Start(int start) {
    HarnessOptions options;
    options.assets = assets.Path();
    auto game = std::make_unique<Harness>(options);
    SceneManager& scenes = game->engine->Scenes();
    const BuildEntry* entry = scenes.Entry(start);
    // `start` is a build index, not a position in the list. An index that was not added, or a
    // scene that fails to switch, throws here, so a test does not go on without its scene.
    if (!entry || !scenes.SwitchNow(*entry)) {
        throw std::runtime_error("scene " + std::to_string(start) + " does not start");
    }
    return game;
}

} // namespace platform::testing
