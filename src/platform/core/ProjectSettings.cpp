/*
 * Turns the settings JSON into a checked ProjectSettings value. Load reads and parses the file,
 * then hands the result to FromJson, which starts from the defaults and replaces only the fields
 * that are present. Layer names are read before the collision matrix, because the matrix refers to
 * layers by name. The first check that fails throws LoadError, so a caller gets a complete
 * settings object or none.
 */
#include "platform/core/ProjectSettings.hpp"

#include "platform/base/JsonText.hpp"
#include "platform/core/LoadContext.hpp"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

namespace {
// Stream formatting keeps the bounds short in messages: 0.001 stays 0.001, where std::to_string
// would give 0.001000.
std::string FormatLimit(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}
} // namespace

// Until a matrix is read, every pair of layers collides, including layers that have no name.
ProjectSettings::ProjectSettings() {
    layerNames[0] = "Default";
    collides.fill(0xFFFFFFFFu);
}

int ProjectSettings::LayerFromName(std::string_view name) const {
    for (std::size_t i = 0; i < layerNames.size(); ++i) {
        // Unused slots hold an empty string, so an empty name must not match one of them. If two
        // layers share a name, the lower index is returned.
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
    // The shift binds tighter than &, so bit b of row a moves to position 0 and is tested there. A
    // row of 5 (binary 101) gives true for b = 2 and false for b = 1.
    return (collides[static_cast<std::size_t>(a)] >> b & 1u) != 0;
}

void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        return;
    }
    // Writes one direction only. Both calls below are needed to keep the matrix symmetric, which
    // is what lets LayersCollide read just row a.
    auto set = [&](int x, int y) {
        auto& row = collides[static_cast<std::size_t>(x)];
        row = collide ? (row | 1u << y) : (row & ~(1u << y));
    };
    set(a, b);
    set(b, a);
}

ProjectSettings ProjectSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw LoadError(file.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json json;
    if (std::string error; !ParseJson(text.str(), json, error)) {
        throw LoadError(file.string() + ": " + error);
    }
    return FromJson(json, file.string());
}

ProjectSettings ProjectSettings::FromJson(const nlohmann::json& json, const std::string& source) {
    // Does not return, so the code after each check can rely on the check having passed.
    auto fail = [&](const std::string& field, const std::string& why) {
        throw LoadError(source + ": field \"" + field + "\": " + why);
    };
    if (!json.is_object()) {
        fail("", "expected an object");
    }
    ProjectSettings s;
    if (!HasFormat(json, 1)) {
        fail("format", "expected format 1");
    }
    if (json.contains("layers")) {
        const auto& layers = json["layers"];
        // The size limit also protects the loop below, which writes to layerNames by list
        // position.
        if (!layers.is_array() || layers.size() > 32) {
            fail("layers", "expected a list of at most 32 names");
        }
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if (!layers[i].is_string()) {
                fail("layers[" + std::to_string(i) + "]", "expected a name");
            }
            // The position in the list is the layer index. Entry 0 replaces "Default", and slots
            // past the end of the list keep their initial names.
            s.layerNames[i] = layers[i].get<std::string>();
        }
    }
    if (json.contains("collisions")) {
        // {"Layer": ["Other", ...]}: the layers each layer collides with; pairs not listed never collide.
        const auto& matrix = json["collisions"];
        if (!matrix.is_object()) {
            fail("collisions", "expected an object of layer lists");
        }
        // The presence of the key drops the default of everything colliding, so an empty object
        // means that no layers collide.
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
                // An entry that is not a string becomes -1 like an unknown name, and dump() then
                // shows it as written in JSON.
                const int b = other.is_string() ? s.LayerFromName(other.get<std::string>()) : -1;
                if (b < 0) {
                    fail("collisions." + layer, "unknown layer " + other.dump());
                }
                // Listing a pair under one of its layers is enough: {"A": ["B"]} also makes B
                // collide with A.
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
    // The physics simulation gets these numbers as they are: each is kept within what it can step.
    const auto within = [](const nlohmann::json& v, double low, double high) {
        // The type test must come first, because get<double>() throws the JSON library's own
        // exception for a value such as a string.
        return v.is_number() && v.get<double>() >= low && v.get<double>() <= high;
    };
    if (json.contains("gravity")) {
        const auto& g = json["gravity"];
        // The size is tested before g[0] and g[1] are read, and the short-circuit keeps that
        // order.
        if (!g.is_array() || g.size() != 2 || !within(g[0], -kMaxGravity, kMaxGravity) ||
            !within(g[1], -kMaxGravity, kMaxGravity)) {
            fail("gravity", "expected [x, y], each from -" + FormatLimit(kMaxGravity) + " to " +
                                FormatLimit(kMaxGravity) + " units per second squared");
        }
        s.gravity = {g[0].get<float>(), g[1].get<float>()};
    }
    if (json.contains("fixedStep")) {
        if (!within(json["fixedStep"], kMinFixedStep, kMaxFixedStep)) {
            fail("fixedStep",
                 "expected seconds from " + FormatLimit(kMinFixedStep) + " to " + FormatLimit(kMaxFixedStep));
        }
        s.fixedStep = json["fixedStep"].get<float>();
    }
    if (json.contains("maxFrameDelta")) {
        if (!within(json["maxFrameDelta"], 0.35, kMaxFrameDeltaCap)) {
            fail("maxFrameDelta", "expected seconds from 0.35 (long frames the game relies on) to " +
                                      FormatLimit(kMaxFrameDeltaCap));
        }
        s.maxFrameDelta = json["maxFrameDelta"].get<float>();
    }
    if (json.contains("priorities")) {
        if (!json["priorities"].is_object()) {
            fail("priorities", "expected {\"Type\": number}");
        }
        for (const auto& [type, value] : json["priorities"].items()) {
            // A value written as 2.0 is refused because it is not stored as an integer. The range
            // test comes before get<int>(), so 3000000000 is reported instead of being narrowed.
            if (!value.is_number_integer() ||
                !within(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
                fail("priorities." + type, "expected an integer");
            }
            s.priorities[type] = value.get<int>();
        }
    }
    return s;
}

} // namespace platform
