// Scene files and templates: parsed as the asset reader parses them, built as the scene manager
// and the template loader build them, then played for a few frames so what was loaded reaches
// physics, drawing and the game's components.
#include "FeedSupport.hpp"
#include "platform/base/JsonText.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/core/Resources.hpp"

#include <nlohmann/json.hpp>

namespace fuzzfeed {

void FeedScene(Bytes input) {
    nlohmann::json scene;
    std::string error;
    if (!platform::ParseJson(AsText(input), scene, error)) {
        return;
    }
    HeadlessGame game;
    if (game.LoadScene(scene, "Fuzzed")) {
        game.Play();
    }
}

void FeedTemplate(Bytes input) {
    nlohmann::json tree;
    std::string error;
    if (!platform::ParseJson(AsText(input), tree, error)) {
        return;
    }
    HeadlessGame game;
    try {
        game.Context().Assets().AddTemplate("fuzzed", tree, "templates/fuzzed.json");
    } catch (const platform::LoadError& refused) {
        Require(std::string_view(refused.what()).find("fuzzed.json") != std::string_view::npos,
                "a refused template's message does not name its file");
        return;
    }
    const nlohmann::json scene = {{"format", 1}, {"objects", {{{"template", "fuzzed"}}}}};
    if (game.LoadScene(scene, "Fuzzed")) {
        game.Play();
    }
}

} // namespace fuzzfeed
