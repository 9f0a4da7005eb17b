/*
 * Makes a root object for each tile layer, with a renderer that shares the loaded map and, where
 * the layer's tiles call for them, colliders. BuildTileLayers sets up the renderer and its draw
 * order first, then BuildColliders works out the shapes and hands them to the physics bridge. The
 * bridge asks back for the name, tag and physics layer to use for a kind of collider.
 */
#include "platform/core/LoadContext.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/maps/TileColliders.hpp"
#include "platform/render/MapBuild.hpp"
#include "platform/render/PhysicsBridge.hpp"
#include "platform/render/TileMapRenderer.hpp"

namespace platform {

namespace {
// The layer's own drawOrder is the starting value, and an orderInLayer property replaces it
// instead of adding to it: drawOrder 3 with orderInLayer 10 gives 10. Without a sortingLayer
// property the renderer keeps its default.
void PlaceInDrawOrder(const TileLayer& layer, TileMapRenderer& renderer, LoadContext& ctx) {
    renderer.orderInLayer = layer.drawOrder;
    if (const Property* p = FindProperty(layer.properties, "sortingLayer")) {
        if (const auto* name = std::get_if<std::string>(&p->value)) {
            const auto named = SortingLayer::Named(*name);
            if (!named) {
                ctx.Fail("tile layer '" + layer.name + "': unknown sortingLayer \"" + *name + "\"");
            }
            renderer.sortingLayer = *named;
        } else if (const auto* number = std::get_if<int>(&p->value)) {
            renderer.sortingLayer = SortingLayer{*number};
        } else {
            ctx.Fail("tile layer '" + layer.name + "': sortingLayer must be a name or a number");
        }
    }
    if (const Property* p = FindProperty(layer.properties, "orderInLayer")) {
        // The property must hold an int; text such as "5" is refused, not converted.
        const auto* number = std::get_if<int>(&p->value);
        if (!number) {
            ctx.Fail("tile layer '" + layer.name + "': orderInLayer must be a whole number");
        }
        renderer.orderInLayer = *number;
    }
}

// The layer's tile colliders, merged within the layer, as children of its object: one per kind.
void BuildColliders(Scene& scene, const TiledMap& map, const TileLayer& layer, SceneObject& layerObject,
                    const MapSectionOptions& options) {
    if (!LayerMakesColliders(map, layer)) {
        return;
    }
    const std::vector<TileShape> shapes = BuildLayerColliders(map, layer, options.pixelsPerUnit);
    if (shapes.empty()) {
        return;
    }
    // Looked up only once there are shapes to build, so a map without colliders gives no warning
    // when physics is absent. With shapes but no physics the layer is still drawn.
    const PhysicsBridge& bridge = PhysicsBridgeOf(scene.Context());
    if (!bridge.buildTileColliders) {
        scene.Context().log.WarningOnce("map colliders without physics",
                                        map.file.generic_string() + ": tile colliders not built: no physics");
        return;
    }
    // The callback captures locals by reference, so the bridge must not keep it after this call.
    bridge.buildTileColliders(layerObject, shapes, [&](const std::string& kind, bool trigger) {
        TileColliderStyle style;
        // A trigger of the solid kind does not count as solid ground. It falls to the other
        // branch, where the kind serves as both name and tag.
        if (kind == kSolidCollider && !trigger) {
            style.objectName = std::string(kSolidObjectName);
            style.tag = options.solidTag;
            style.layer = options.solidLayer;
        } else {
            style.objectName = kind;
            style.tag = kind;
            style.layer = options.triggerLayer;
        }
        return style;
    });
}
} // namespace

void BuildTileLayers(Scene& scene, const std::shared_ptr<const TiledMap>& map,
                     const MapSectionOptions& options, LoadContext& ctx) {
    for (std::size_t i = 0; i < map->tileLayers.size(); ++i) {
        const TileLayer& layer = map->tileLayers[i];
        SceneObject& object = scene.NewObject(layer.name, nullptr);
        auto& renderer = object.AddComponent<TileMapRenderer>();
        renderer.map = options.file;
        renderer.pixelsPerUnit = options.pixelsPerUnit;
        // The index is a position in the map's full list of tile layers, so hidden layers must be
        // counted too.
        renderer.SetMap(map, i);
        PlaceInDrawOrder(layer, renderer, ctx);
        // Only the renderer is switched off, since the object itself is also the parent for the
        // colliders built next.
        if (!layer.visible) {
            renderer.SetEnabled(false);
        }
        BuildColliders(scene, *map, layer, object, options);
    }
}

} // namespace platform
