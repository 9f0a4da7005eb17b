/*
 * Turns a map's object layers into scene objects. BuildObjectLayers makes one root per layer and
 * passes each object in it to BuildObject, which either leaves an empty marker or writes a small
 * JSON instance of a template, has it expanded and lets BuildTree create the result under the
 * layer's root. Custom properties and outline points travel as overrides inside that JSON instead
 * of being set on finished objects.
 */
#include "platform/base/JsonText.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneLoader.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/maps/MapPlacement.hpp"
#include "platform/maps/PropertyOverrides.hpp"
#include "platform/render/MapBuild.hpp"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
// BuildObject also compares this text with the start of error messages, so a change of format must
// keep one object's text the same throughout its build.
std::string Where(const TiledMap& map, const ObjectLayer& layer, const MapObject& object) {
    return map.file.generic_string() + ": object layer '" + layer.name + "': object '" + object.name +
           "' (id " + std::to_string(object.id) + ")";
}

// The last part of a template path: "world/PassPlatform" -> "PassPlatform".
std::string BaseName(const std::string& path) {
    // A path without a slash comes back whole.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Hands polygon and polyline points to every component on the template's root with a "points" field.
void AddPoints(const nlohmann::json& templateRoot, const std::vector<Vec2>& points,
               nlohmann::json& overrides) {
    // Leaving before `overrides[""]` is touched matters: that access creates the entry, and
    // BuildObject would then write overrides for an object that has none.
    if (points.empty() || !templateRoot.contains("components")) {
        return;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const Vec2 p : points) {
        list.push_back({p.x, p.y});
    }
    nlohmann::json& root = overrides[""];
    for (const auto& component : templateRoot["components"]) {
        const std::string type = StringMember(component, "type");
        const TypeInfo* info = TypeRegistry::Instance().Find(type);
        const std::string key = type + ".points";
        // Types that are not registered or have no such field are passed over silently. The key
        // holds only the type name, so two components of one type share a single entry.
        if (info && info->FindField("points") && !root.contains(key)) {
            root[key] = list;
        }
    }
}

void BuildObject(Scene& scene, const TiledMap& map, const ObjectLayer& layer, const MapObject& object,
                 const MapUnits& units, SceneObject& layerRoot, LoadContext& ctx) {
    const std::string where = Where(map, layer, object);
    const PlacedObject placed = PlaceObject(object, layer, units);
    if (object.type.empty()) {
        // Properties are overrides for a template, so without a type there is nothing to apply
        // them to.
        if (!object.properties.empty()) {
            ctx.Fail(where + ": has properties but no type naming a template");
        }
        SceneObject& marker = scene.NewObject(object.name.empty() ? "Object" : object.name, &layerRoot);
        marker.transform.SetLocalPosition(Vec3(placed.position, 0));
        marker.transform.SetLocalRotation(RotationZ(placed.rotation));
        return;
    }
    try {
        const TemplateRef tpl = ctx.Assets().LoadTemplate(object.type);
        const nlohmann::json& tree = *tpl->tree;
        // The map places objects in x and y only, so depth is taken from the template when its
        // position is an array of three with a numeric last value, and is 0 otherwise. A template
        // at [0, 0, 5] placed at (3, 2) gets the position [3, 2, 5].
        float z = 0;
        if (tree.contains("position") && tree["position"].is_array() && tree["position"].size() == 3 &&
            tree["position"][2].is_number()) {
            z = tree["position"][2].get<float>();
        }
        nlohmann::json instance = {
            {"template", object.type},
            {"name", object.name.empty() ? BaseName(object.type) : object.name},
            {"position", {placed.position.x, placed.position.y, z}},
        };
        if (placed.rotation != 0) {
            instance["rotation"] = placed.rotation;
        }
        // Properties come first because AddPoints leaves alone any key that is already there.
        nlohmann::json overrides = PropertiesToOverrides(object.properties, where);
        AddPoints(tree, placed.points, overrides);
        if (!overrides.empty()) {
            instance["overrides"] = std::move(overrides);
        }
        const nlohmann::json expanded = ctx.Assets().Expand(instance, where);
        BuildTree(scene, expanded, where, &layerRoot);
    } catch (const LoadError& e) {
        // The calls above were given `where` too, so a message may already begin with it.
        // Searching backwards from position 0 can match only at the very start, which keeps the
        // prefix from appearing twice.
        const std::string message = e.what();
        ctx.Fail(message.rfind(where, 0) == 0 ? message : where + ": " + message);
    }
}
} // namespace

void BuildObjectLayers(Scene& scene, const TiledMap& map, const MapSectionOptions& options,
                       LoadContext& ctx) {
    const MapUnits units(map, options.pixelsPerUnit);
    for (const ObjectLayer& layer : map.objectLayers) {
        SceneObject& root = scene.NewObject(layer.name, nullptr);
        // A layer hidden in the map is a part of the level that code switches on later.
        root.SetActive(layer.visible);
        // The root's active state is set before this loop, so the objects of a hidden layer are
        // created under an inactive parent.
        for (const MapObject& object : layer.objects) {
            BuildObject(scene, map, layer, object, units, root, ctx);
        }
    }
}

} // namespace platform
