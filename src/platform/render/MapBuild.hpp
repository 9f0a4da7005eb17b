#pragma once
// The parts of the "map" section (MapSection.hpp).
#include "platform/maps/TiledMap.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class LoadContext;
class Scene;

// The child of a tile layer's object that holds its solid ground.
inline constexpr std::string_view kSolidObjectName = "Colliders";

struct MapSectionOptions {
    std::string file;
    float pixelsPerUnit = 32;
    std::string solidTag = "Untagged";
    int solidLayer = 0;
    int triggerLayer = 0;
};

// Tile layers: renderer objects and their colliders.
void BuildTileLayers(Scene& scene, const std::shared_ptr<const TiledMap>& map,
                     const MapSectionOptions& options, LoadContext& ctx);
// Object layers: template instances.
void BuildObjectLayers(Scene& scene, const TiledMap& map, const MapSectionOptions& options, LoadContext& ctx);

} // namespace platform
