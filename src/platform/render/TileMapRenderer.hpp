#pragma once
// Draws one tile layer of a Tiled map, with the map's origin (its bottom-left corner) at the object's
// position. The scene section "map" makes one per tile layer; placed by hand, it loads `map` itself.
// Tile edges are snapped to whole screen pixels so neighbouring tiles never show a seam. A PNG sheet may
// have sharper copies committed beside it, "name@2x.png" and "name@4x.png" (what Tiled shows stays the
// plain one): the layer draws from the smallest copy that is at least as sharp as the screen.
#include "platform/base/Color.hpp"
#include "platform/core/Component.hpp"
#include "platform/maps/TiledMap.hpp"
#include "platform/render/SortingLayer.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class TileMapRenderer : public Component {
public:
    std::string map;   // "maps/showcase.tmj"
    std::string layer; // the tile layer's name
    float pixelsPerUnit = 32;
    SortingLayer sortingLayer = kLevelLayer;
    int orderInLayer = 0;
    Color color; // multiplies the layer's own opacity and tint

    // Shares an already loaded map (the map section).
    void SetMap(std::shared_ptr<const TiledMap> loaded, std::size_t layerIndex);
    // The map and layer drawn; loads `map` on first use, null (logged once) when that fails.
    const TiledMap* Map();
    const TileLayer* Layer();

    // The pixel multiples this sheet exists at besides 1 (looked up once per sheet).
    const std::vector<int>& SheetVariants(const std::string& imagePath);

private:
    std::map<std::string, std::vector<int>, std::less<>> variants;
    std::shared_ptr<const TiledMap> loaded;
    std::size_t layerIndex = 0;
    bool failed = false;
};

} // namespace platform
