#include "platform/core/ProjectSettings.hpp"

#include "platform/core/LoadContext.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

ProjectSettings::ProjectSettings() {
    layerNames[0] = "Default";
    collides.fill(0xFFFFFFFFu);
}

int ProjectSettings::LayerFromName(std::string_view name) const {
    for (std::size_t i = 0; i < layerNames.size(); ++i) {
        if (!name.empty() && layerNames[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool ProjectSettings::LayersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        return false;
    }
    return (collides[static_cast<std::size_t>(a)] >> b & 1u) != 0;
}

void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        return;
    }
    auto set = [&](int x, int y) {
        auto& row = collides[static_cast<std::size_t>(x)];
        row = collide ? (row | 1u << y) : (row & ~(1u << y));
    };
    set(a, b);
    set(b, a);
}

ProjectSettings ProjectSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw LoadError(file.string() + ": cannot be read");
    }
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        throw LoadError(file.string() + ": not valid JSON");
    }
    return FromJson(json, file.string());
}

ProjectSettings ProjectSettings::FromJson(const nlohmann::json& json, const std::string& source) {
    auto fail = [&](const std::string& field, const std::string& why) {
        throw LoadError(source + ": field \"" + field + "\": " + why);
    };
    if (!json.is_object()) {
        fail("", "expected an object");
    }
    ProjectSettings s;
    if (json.value("format", 0) != 1) {
        fail("format", "expected format 1");
    }
    if (json.contains("layers")) {
        const auto& layers = json["layers"];
        if (!layers.is_array() || layers.size() > 32) {
            fail("layers", "expected a list of at most 32 names");
        }
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (!layers[i].is_string()) {
                fail("layers[" + std::to_string(i) + "]", "expected a name");
            }
            s.layerNames[i] = layers[i].get<std::string>();
        }
    }
    if (json.contains("collisions")) {
        // {"Layer": ["Other", ...]}: the layers each layer collides with; pairs not listed never collide.
        const auto& matrix = json["collisions"];
        if (!matrix.is_object()) {
            fail("collisions", "expected an object of layer lists");
        }
        s.collides.fill(0u);
        for (const auto& [layer, others] : matrix.items()) {
            const int a = s.LayerFromName(layer);
            if (a < 0) {
                fail("collisions." + layer, "unknown layer");
            }
            if (!others.is_array()) {
                fail("collisions." + layer, "expected a list of layer names");
            }
            for (const auto& other : others) {
                const int b = other.is_string() ? s.LayerFromName(other.get<std::string>()) : -1;
                if (b < 0) {
                    fail("collisions." + layer, "unknown layer " + other.dump());
                }
                s.SetLayersCollide(a, b, true);
            }
        }
    }
    if (json.contains("tags")) {
        if (!json["tags"].is_array()) {
            fail("tags", "expected a list of names");
        }
        for (const auto& tag : json["tags"]) {
            if (!tag.is_string()) {
                fail("tags", "expected names");
            }
            s.tags.push_back(tag.get<std::string>());
        }
    }
    if (json.contains("gravity")) {
        const auto& g = json["gravity"];
        if (!g.is_array() || g.size() != 2 || !g[0].is_number() || !g[1].is_number()) {
            fail("gravity", "expected [x, y]");
        }
        s.gravity = {g[0].get<float>(), g[1].get<float>()};
    }
    if (json.contains("fixedStep")) {
        if (!json["fixedStep"].is_number() || json["fixedStep"].get<float>() <= 0) {
            fail("fixedStep", "expected a positive number of seconds");
        }
        s.fixedStep = json["fixedStep"].get<float>();
    }
    if (json.contains("maxFrameDelta")) {
        if (!json["maxFrameDelta"].is_number() || json["maxFrameDelta"].get<float>() < 0.35f) {
            fail("maxFrameDelta", "expected seconds, at least 0.35 (long frames the game relies on)");
        }
        s.maxFrameDelta = json["maxFrameDelta"].get<float>();
    }
    if (json.contains("priorities")) {
        if (!json["priorities"].is_object()) {
            fail("priorities", "expected {\"Type\": number}");
        }
        for (const auto& [type, value] : json["priorities"].items()) {
            if (!value.is_number_integer()) {
                fail("priorities." + type, "expected an integer");
            }
            s.priorities[type] = value.get<int>();
        }
    }
    return s;
}

} // namespace platform
