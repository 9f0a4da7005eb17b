#pragma once
// Small scenes for the language tests: a run on a device of a given language with (or without) a
// stored choice, and canvases whose labels the text components fill.
#include "support/Harness.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform::testing {

// A harness on a device whose preferred language is `device`, with "Language" stored as given
// (nothing stored when absent). No scene is loaded yet.
std::unique_ptr<Harness> RunOnDevice(const std::string& device, std::optional<std::string> stored = {},
                                     HarnessOptions options = {});

// A label object "name" with a rectangle and an empty text.
nlohmann::json LabelObject(const std::string& name);
// A canvas "name" holding one label per entry of `labels`, and the given components.
nlohmann::json CanvasWithLabels(const std::string& name, const std::vector<std::string>& labels,
                                nlohmann::json components);
// The main menu's labels, one per single of MainMenuText and two per list ("_allBack0",
// "_allBack1"), as children of the canvas "/Menu" named after their fields; the fields named in
// `leaveOut` are not set.
extern const std::vector<std::string> kMainMenuSingles;
nlohmann::json MainMenuCanvas(const std::vector<std::string>& leaveOut = {});
// The "Systems" object with the Language component.
nlohmann::json LanguageObject();

// The text of the label at that path.
std::string LabelText(Harness& game, const std::string& path);

} // namespace platform::testing

namespace platform::testing {

// Gives the animator on the object a controller holding only these triggers and one state without
// transitions, so a fired trigger stays set until the test resets it.
void GiveTriggers(Harness& game, std::string_view objectPath, const std::vector<std::string>& triggers);

// Letters a player sees in the label (its fully transparent runs left out).
std::size_t ShownLetters(Harness& game, const std::string& path);

} // namespace platform::testing
