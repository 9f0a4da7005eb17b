/*
 * Builds collision boxes from the tile layers of a map. Layers are grouped by offset, each group
 * gets one cell mask per collider kind, and MergeGrid turns each mask into rectangles that are
 * then converted to world units. BuildTileColliders takes the layers that LayerMakesColliders lets
 * through, while BuildLayerColliders wraps a single layer as its own group; both then share
 * ShapesOfGroups. The map must stay unchanged during a build, since groups point into it.
 */
#include "platform/maps/TileColliders.hpp"

#include "platform/maps/JsonFields.hpp"

#include <algorithm>
#include <unordered_map>

namespace platform {

namespace {
// Layers drawn at the same offset share a grid.
struct LayerGroup {
    Vec2 offset{0, 0};
    // Borrowed pointers, used only while the shapes are being built.
    std::vector<const TileLayer*> layers;
};

// Groups come out in the order their offsets first appear. Offsets are compared exactly, so layers
// even a fraction of a pixel apart get separate grids.
std::vector<LayerGroup> GroupByOffset(const TiledMap& map) {
    std::vector<LayerGroup> groups;
    for (const TileLayer& layer : map.tileLayers) {
        if (!LayerMakesColliders(map, layer)) {
            continue;
        }
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const LayerGroup& g) { return g.offset == layer.offset; });
        if (it == groups.end()) {
            groups.push_back({layer.offset, {}});
            // push_back may move the groups in memory, so the iterator is taken afresh.
            it = std::prev(groups.end());
        }
        it->layers.push_back(&layer);
    }
    return groups;
}

// Orders "door", "solid", "water" as solid, door, water. Equal kinds compare false both ways,
// which the sorts require.
bool KindBefore(const std::string& a, const std::string& b) {
    if ((a == kSolidCollider) != (b == kSolidCollider)) {
        return a == kSolidCollider;
    }
    return a < b;
}

// Marks the cells of each kind over all layers of the group, then merges each kind's mask and
// appends the boxes to shapes, solids first.
void AddGroupShapes(const TiledMap& map, const LayerGroup& group, const MapUnits& units,
                    std::vector<TileShape>& shapes) {
    // Kind of each gid met, as an index into kinds; -1 for none.
    std::unordered_map<std::uint32_t, int> kindOfGid;
    std::vector<std::string> kinds;
    // masks[k] belongs to kinds[k] and has one byte per map cell in row order, so the two vectors
    // must grow together.
    std::vector<std::vector<std::uint8_t>> masks;
    const std::size_t cellCount = static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height);
    for (const TileLayer* layer : group.layers) {
        for (std::size_t i = 0; i < layer->cells.size(); ++i) {
            const TileCell& cell = layer->cells[i];
            if (cell.Empty()) {
                continue;
            }
            // The property lookup runs once per distinct gid in the group. Tiles without a
            // collider are remembered too, as -1.
            auto known = kindOfGid.find(cell.gid);
            if (known == kindOfGid.end()) {
                const std::string kind = TileColliderKind(map, cell.gid);
                int index = -1;
                if (!kind.empty()) {
                    const auto it = std::find(kinds.begin(), kinds.end(), kind);
                    // For a new kind the search ends at kinds.end(), so the index equals the old
                    // size, which is the slot the push_back below fills.
                    index = static_cast<int>(it - kinds.begin());
                    if (it == kinds.end()) {
                        kinds.push_back(kind);
                        masks.emplace_back(cellCount, 0);
                    }
                }
                known = kindOfGid.emplace(cell.gid, index).first;
            }
            if (known->second >= 0) {
                // The same i serves the layer and the mask because the loader accepts only tile
                // layers of the map's size. Stacked tiles of different kinds mark one cell in
                // several masks; those of the same kind mark it once.
                masks[static_cast<std::size_t>(known->second)][i] = 1;
            }
        }
    }

    // Indices are sorted, not the names, so that each kind keeps its mask.
    std::vector<std::size_t> order(kinds.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        order[k] = k;
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return KindBefore(kinds[a], kinds[b]); });

    const Vec2 cellSize(static_cast<float>(map.tileWidth), static_cast<float>(map.tileHeight));
    for (const std::size_t k : order) {
        const auto& mask = masks[k];
        const auto rects = MergeGrid(map.width, map.height, [&](int x, int y) {
            return static_cast<int>(mask[static_cast<std::size_t>(y * map.width + x)]);
        });
        for (const GridRect& rect : rects) {
            // Works in pixels with y down and converts only the centre, so the flip to y up cannot
            // swap corners. With 16 pixel tiles, a map 160 pixels high, 32 pixels per unit and no
            // offset, a rectangle at column 2, row 8, 4 wide and 1 high has its centre at pixel
            // (64, 136). That becomes (2, 0.75) in the world, with size (2, 0.5).
            const Vec2 topLeft = group.offset + Vec2(rect.x, rect.y) * cellSize;
            const Vec2 pixelSize = Vec2(rect.width, rect.height) * cellSize;
            TileShape shape;
            shape.kind = kinds[k];
            shape.trigger = kinds[k] != kSolidCollider;
            shape.centre = units.ToWorld(topLeft + pixelSize / 2.0f);
            shape.size = pixelSize / units.PixelsPerUnit();
            shape.cells = {rect.x, rect.y, rect.width, rect.height, 0};
            shapes.push_back(std::move(shape));
        }
    }
}
} // namespace

std::string TileColliderKind(const TiledMap& map, std::uint32_t gid) {
    const auto tile = map.Resolve(gid);
    // A gid that no tileset holds and a tile without extra data both count as having no collider.
    const TileInfo* info = tile ? tile->Info() : nullptr;
    const Property* collider = info ? FindProperty(info->properties, "collider") : nullptr;
    if (collider == nullptr) {
        return {};
    }
    const auto* name = std::get_if<std::string>(&collider->value);
    if (name == nullptr) {
        // The message names the file to edit: the tileset's own file, or the map when the tileset
        // has no source.
        const std::string tileset = tile->tileset->source.empty() ? map.file.generic_string()
                                                                  : tile->tileset->source.generic_string();
        mapload::Fail(tileset + ": tileset '" + tile->tileset->name + "': tile " +
                          std::to_string(tile->localId),
                      "collider", "the property must be a string: \"solid\", \"none\" or a trigger name");
    }
    if (name->empty() || *name == kNoCollider) {
        return {};
    }
    return *name;
}

bool LayerMakesColliders(const TiledMap& map, const TileLayer& layer) {
    const Property* collider = FindProperty(layer.properties, "collider");
    if (collider == nullptr) {
        return true;
    }
    const auto* value = std::get_if<bool>(&collider->value);
    if (value == nullptr) {
        mapload::Fail(map.file.generic_string() + ": layer '" + layer.name + "'", "collider",
                      "the layer property must be a bool");
    }
    return *value;
}

namespace {
std::vector<TileShape> ShapesOfGroups(const TiledMap& map, const std::vector<LayerGroup>& groups,
                                      float pixelsPerUnit) {
    // Throws std::invalid_argument for a scale that is not positive, even when there are no
    // groups.
    const MapUnits units(map, pixelsPerUnit);
    std::vector<TileShape> shapes;
    // Each group adds its own run of solids and triggers, so the runs must be sorted together
    // afterwards; the stable sort keeps group and row order within a kind.
    for (const LayerGroup& group : groups) {
        AddGroupShapes(map, group, units, shapes);
    }
    // Solids of every offset group first, then triggers by name.
    std::stable_sort(shapes.begin(), shapes.end(),
                     [](const TileShape& a, const TileShape& b) { return KindBefore(a.kind, b.kind); });
    return shapes;
}
} // namespace

std::vector<TileShape> BuildTileColliders(const TiledMap& map, float pixelsPerUnit) {
    return ShapesOfGroups(map, GroupByOffset(map), pixelsPerUnit);
}

std::vector<TileShape> BuildLayerColliders(const TiledMap& map, const TileLayer& layer, float pixelsPerUnit) {
    // Going round GroupByOffset is what leaves the layer's "collider" property unread.
    return ShapesOfGroups(map, {LayerGroup{layer.offset, {&layer}}}, pixelsPerUnit);
}

} // namespace platform
