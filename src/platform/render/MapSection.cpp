/*
 * Reads the scene file's map entry and builds the level from it. BuildMap checks the options,
 * loads the map, settles tags and physics layers, then builds the tile layers before the object
 * layers. The loaded map sits behind a shared pointer because the tile renderers are handed it as
 * well.
 */
#include "platform/render/MapSection.hpp"

#include "platform/core/LoadContext.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneLoader.hpp"
#include "platform/maps/MapError.hpp"
#include "platform/maps/TiledLoader.hpp"
#include "platform/render/MapBuild.hpp"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
// A missing property and one that is not text both give an empty string, which BuildMap takes as
// not set.
std::string StringProperty(const TiledMap& map, std::string_view name) {
    const Property* p = FindProperty(map.properties, name);
    const auto* text = p ? std::get_if<std::string>(&p->value) : nullptr;
    return text ? *text : std::string();
}

int LayerIndex(std::string_view name, LoadContext& ctx) {
    const int index = ctx.LayerFromName(name);
    if (index < 0) {
        ctx.Fail("unknown physics layer \"" + std::string(name) + "\"");
    }
    return index;
}

// The file and scale go into `options`; strings written in the section are kept in `named`, so
// that BuildMap can tell a key that was left out from one that was given. The short form, a plain
// string, leaves `named` empty.
void ReadOptions(const nlohmann::json& value, MapSectionOptions& options, nlohmann::json& named,
                 LoadContext& ctx) {
    if (value.is_string()) {
        options.file = value.get<std::string>();
        return;
    }
    if (!value.is_object()) {
        ctx.Fail("expected a map file or {\"file\": ...}");
    }
    for (const auto& [key, v] : value.items()) {
        if (key == "file" || key == "layer" || key == "tag" || key == "triggerLayer") {
            if (!v.is_string()) {
                ctx.Fail("\"" + key + "\": expected a string");
            }
            named[key] = v;
        } else if (key == "pixelsPerUnit") {
            // The test is made on the float that gets stored: 1e-60 is positive as written but
            // narrows to 0 and is refused.
            if (!v.is_number() || !(v.get<float>() > 0)) {
                ctx.Fail("\"pixelsPerUnit\": expected a positive number");
            }
            options.pixelsPerUnit = v.get<float>();
        } else {
            ctx.Fail("unknown map field \"" + key + "\"");
        }
    }
    if (!named.contains("file")) {
        ctx.Fail("\"file\": missing");
    }
    options.file = named["file"].get<std::string>();
}

void BuildMap(Scene& scene, const nlohmann::json& value, LoadContext& ctx) {
    MapSectionOptions options;
    nlohmann::json named = nlohmann::json::object();
    ReadOptions(value, options, named, ctx);
    std::shared_ptr<const TiledMap> map;
    try {
        MapLoadOptions load;
        load.assetsRoot = ctx.Assets().Root();
        map = std::make_shared<const TiledMap>(LoadTiledMap(ctx.Assets().Resolve(options.file), load));
    } catch (const MapError& e) {
        // `map` is still null in both handlers and is dereferenced further down, so this relies on
        // Fail not returning.
        ctx.Fail(e.what());
    } catch (const LoadError& e) {
        ctx.Fail(e.what());
    }
    // The section wins over the map's property. A key that is present but empty still blocks the
    // map's value: with "tag": "" the result is empty and the default in `options` stays, even if
    // the map has a solidTag.
    const auto pick = [&](const char* key, const char* mapProperty) {
        return named.contains(key) ? named[key].get<std::string>() : StringProperty(*map, mapProperty);
    };
    if (const std::string tag = pick("tag", "solidTag"); !tag.empty()) {
        options.solidTag = tag;
    }
    if (const std::string layer = pick("layer", "solidLayer"); !layer.empty()) {
        options.solidLayer = LayerIndex(layer, ctx);
    }
    if (const std::string layer = pick("triggerLayer", "triggerLayer"); !layer.empty()) {
        options.triggerLayer = LayerIndex(layer, ctx);
    }
    try {
        BuildTileLayers(scene, map, options, ctx);
        BuildObjectLayers(scene, *map, options, ctx);
    } catch (const MapError& e) {
        ctx.Fail(e.what());
    }
}
} // namespace

void RegisterMapSection() {
    RegisterSceneSection("map", &BuildMap);
}

} // namespace platform
