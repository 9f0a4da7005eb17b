// Animation, sound and project files: each placed in a private copy of the assets and loaded by
// the part of the engine that loads it in the game, then used (played, rendered, stepped).
#include "FeedSupport.hpp"
#include "platform/base/JsonText.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/core/ProjectSettings.hpp"
#include "platform/sound/Sequencer.hpp"
#include "platform/sound/SoundLoader.hpp"
#include "platform/sound/Synth.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace fuzzfeed {

namespace {
// An object with what animation tracks may drive: its transform, a sprite, a collider, a child.
const nlohmann::json& AnimatedScene() {
    static const nlohmann::json scene = nlohmann::json::parse(R"({"format": 1, "objects": [
        {"name": "Animated", "components": [
            {"type": "SpriteRenderer"}, {"type": "BoxCollider", "size": [1, 1]},
            {"type": "Animator", "controller": "fuzzed"}],
         "children": [{"name": "Art", "components": [{"type": "SpriteRenderer"}]}]}]})");
    return scene;
}

// A falling body on a floor: what the project's physics settings act on.
const nlohmann::json& FallingScene() {
    static const nlohmann::json scene = nlohmann::json::parse(R"({"format": 1, "objects": [
        {"name": "Floor", "components": [{"type": "BoxCollider", "size": [20, 1]}]},
        {"name": "Box", "position": [0, 3], "components": [
            {"type": "RigidBody"}, {"type": "BoxCollider", "size": [1, 1]}]}]})");
    return scene;
}

constexpr int kRenderRate = 8000;      // the synthesiser's lowest: the same code, fewer samples
constexpr double kLongestSound = 3600; // seconds; the loaders keep every piece far below this
} // namespace

void FeedAnimation(Bytes input) {
    const PrivateAsset controller("animations/fuzzed.json", AsText(input));
    HeadlessGame game(PrivateAssets());
    if (game.LoadScene(AnimatedScene(), "Animated")) {
        game.Play();
    }
}

void FeedSound(Bytes input) {
    const auto loaded = platform::LoadSoundAsset(AsText(input), "sounds/fuzzed.json");
    if (!loaded.report.Ok() || !loaded.value) {
        Require(!loaded.report.errors.empty(), "a refused sound file gave no error");
        return;
    }
    if (const auto* effect = std::get_if<platform::SoundDef>(&*loaded.value)) {
        const double seconds = platform::Duration(*effect);
        Require(std::isfinite(seconds) && seconds >= 0 && seconds <= kLongestSound,
                "an effect lasts " + std::to_string(seconds) + " s");
        const platform::PcmBuffer pcm = platform::Render(*effect, kRenderRate);
        Require(pcm.sampleRate == kRenderRate, "an effect was rendered at another rate");
    } else if (const auto* music = std::get_if<platform::MusicDef>(&*loaded.value)) {
        const double seconds = platform::Duration(*music);
        Require(std::isfinite(seconds) && seconds >= 0 && seconds <= kLongestSound,
                "a piece lasts " + std::to_string(seconds) + " s");
        platform::Render(*music, kRenderRate);
    }
}

void FeedProject(Bytes input) {
    const std::string_view text = AsText(input);
    nlohmann::json json;
    std::string error;
    if (platform::ParseJson(text, json, error)) {
        try {
            const platform::ProjectSettings settings =
                platform::ProjectSettings::FromJson(json, "project.json");
            Require(std::isfinite(settings.fixedStep) && settings.fixedStep > 0,
                    "a fixed step that cannot run");
        } catch (const platform::LoadError&) {
        }
    }
    // As the engine starts: a refused project file stops the start with its message.
    const PrivateAsset project("project.json", text);
    try {
        HeadlessGame game(PrivateAssets());
        if (game.LoadScene(FallingScene(), "Falling")) {
            game.Play();
        }
    } catch (const platform::LoadError& refused) {
        Require(std::string_view(refused.what()).find("project.json") != std::string_view::npos,
                "a refused project file's message does not name it");
    }
}

} // namespace fuzzfeed
