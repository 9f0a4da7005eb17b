/*
 * Builds the small scenes and games that the story tests run on, as JSON instead of scene files,
 * and reads back what their labels show. RunOnDevice fixes the device's language and any stored
 * choice before a scene exists. The JSON helpers nest: labels go into a canvas, and the main
 * menu's canvas adds a component whose fields hold the labels' paths. The remaining helpers work
 * on a loaded scene and find objects by path.
 */
#include "StoryKit.hpp"

#include "platform/anim/AnimationLoader.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/text/RichText.hpp"
#include "platform/text/Utf8.hpp"
#include "platform/ui/Text.hpp"
#include "support/FakeServices.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform::testing {

std::unique_ptr<Harness> RunOnDevice(const std::string& device, std::optional<std::string> stored,
                                     HarnessOptions options) {
    auto game = std::make_unique<Harness>(std::move(options));
    auto services = std::make_shared<FakeServices>();
    services->language = device;
    game->Context().SetServices(services);
    // Tests for the presence of a value and not its content, so an empty text is written too. The
    // flush leaves no unflushed change behind, so a later check sees only what the game itself
    // did.
    if (stored) {
        // As a previous run left it.
        game->prefs->SetString("Language", *stored);
        game->prefs->Flush();
    }
    return game;
}

nlohmann::json LabelObject(const std::string& name) {
    return {{"name", name}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}};
}

nlohmann::json CanvasWithLabels(const std::string& name, const std::vector<std::string>& labels,
                                nlohmann::json components) {
    // Made an array from the start, so a canvas without labels gets an empty list and not null.
    nlohmann::json children = nlohmann::json::array();
    for (const std::string& label : labels) {
        children.push_back(LabelObject(label));
    }
    // Puts the Canvas ahead of the caller's components. The argument has to be a JSON array, even
    // an empty one, because inserting into any other kind of value throws.
    components.insert(components.begin(), nlohmann::json{{"type", "Canvas"}});
    return {{"name", name}, {"components", components}, {"children", children}};
}

// Each name serves both as a field of MainMenuText and as the name of the label it points to.
const std::vector<std::string> kMainMenuSingles = {
    "_start", "_options", "_exit",       "_music",     "_sound",     "_language", "_reset",  "_options1",
    "_yes",   "_no",      "_areYouSure", "_language1", "_english",   "_russian",  "_damage", "_cooldown",
    "_price", "_myCoins", "_buy",        "_equip",     "_locations", "_soon",     "_soon1",  "_tankvilas"};

// Two labels for each list ("_crystalCave0", "_crystalCave1", ...).
const std::vector<std::string> kMainMenuLists = {"_crystalCave", "_labyrinth",   "_tregan", "_litirite",
                                                 "_loadings",    "_pressAnyKey", "_allBack"};

nlohmann::json MainMenuCanvas(const std::vector<std::string>& leaveOut) {
    nlohmann::json fields = {{"type", "MainMenuText"}};
    std::vector<std::string> labels;
    for (const std::string& single : kMainMenuSingles) {
        labels.push_back(single);
        // A name left out loses only its field; its label is still created, so a test can look at
        // a label that nothing refers to. The lists below cannot be left out.
        if (std::find(leaveOut.begin(), leaveOut.end(), single) == leaveOut.end()) {
            fields[single] = "/Menu/" + single;
        }
    }
    for (const std::string& list : kMainMenuLists) {
        fields[list] = nlohmann::json::array();
        for (const char* n : {"0", "1"}) {
            labels.push_back(list + n);
            // "_tregan" becomes the labels "_tregan0" and "_tregan1", with the paths
            // "/Menu/_tregan0" and "/Menu/_tregan1".
            fields[list].push_back("/Menu/" + list + n);
        }
    }
    // The array is spelled out so that the single component stays wrapped in a list, as
    // CanvasWithLabels needs.
    return CanvasWithLabels("Menu", labels, nlohmann::json::array({fields}));
}

nlohmann::json LanguageObject() {
    return {{"name", "Systems"}, {"components", {{{"type", "Language"}}}}};
}

std::string LabelText(Harness& game, const std::string& path) {
    return game.Find<Text>(path).GetText();
}

// Replaces the animator's controller with one that has a single looping state and no transitions,
// so game code can set the named triggers without any change of state using them up.
void GiveTriggers(Harness& game, std::string_view objectPath, const std::vector<std::string>& triggers) {
    nlohmann::json controller = {{"format", 1},
                                 {"clips", {{{"name", "still"}, {"length", 1}, {"loop", true}}}},
                                 {"parameters", nlohmann::json::array()},
                                 {"states", {{{"name", "Still"}, {"clip", "still"}}}}};
    for (const std::string& trigger : triggers) {
        controller["parameters"].push_back({{"name", trigger}, {"type", "trigger"}});
    }
    const AnimatorLoadResult parsed = ParseAnimatorControllerText(controller.dump(), "test triggers");
    if (!parsed.Ok()) {
        // Thrown because a broken controller is a mistake in the helper or its arguments, and the
        // test cannot go on without it.
        throw std::runtime_error("the test controller does not load: " + parsed.errors.front());
    }
    game.Find<Animator>(objectPath)
        .SetController(AnimatorControllerAsset{"test/" + std::string(objectPath), parsed.controller});
}

// Counts code points and not bytes, so "Играть" gives 6 although it takes 12 bytes. Runs styled
// invisible are left out, which lets a test follow a text that is present in full but only partly
// revealed; blanks in visible runs count as well.
std::size_t ShownLetters(Harness& game, const std::string& path) {
    std::size_t shown = 0;
    for (const TextRun& run : ParseRichText(LabelText(game, path))) {
        if (!run.style.Invisible()) {
            shown += CountCodePoints(run.text);
        }
    }
    return shown;
}

} // namespace platform::testing
