/*
 * Supplies the map and layer to draw and remembers which sharper sheet copies are on disk. The map
 * is either handed over through SetMap or loaded when Map is first asked for it, and Layer goes
 * through Map, so it can start that load too. A failed load is remembered until SetMap is called,
 * which keeps the file from being read again at each draw.
 */
#include "platform/render/TileMapRenderer.hpp"

#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/maps/MapError.hpp"
#include "platform/maps/TiledLoader.hpp"
#include "platform/render/TileLayerDrawing.hpp"

#include <system_error>

namespace platform {

void TileMapRenderer::SetMap(std::shared_ptr<const TiledMap> shared, std::size_t index) {
    loaded = std::move(shared);
    layerIndex = index;
    failed = false;
    if (loaded && index < loaded->tileLayers.size()) {
        layer = loaded->tileLayers[index].name;
    }
}

const TiledMap* TileMapRenderer::Map() {
    if (loaded || failed) {
        return loaded.get();
    }
    // Set before the attempt so that an exception or a missing layer leaves it set; only a found
    // layer clears it.
    failed = true;
    try {
        Resources& assets = Context().Assets();
        MapLoadOptions options;
        options.assetsRoot = assets.Root();
        auto read = std::make_shared<const TiledMap>(LoadTiledMap(assets.Resolve(map), options));
        for (std::size_t i = 0; i < read->tileLayers.size(); ++i) {
            if (read->tileLayers[i].name == layer) {
                loaded = std::move(read);
                layerIndex = i;
                failed = false;
                return loaded.get();
            }
        }
        Logger().Warning(Object().Path() + ": TileMapRenderer: " + map + " has no tile layer \"" + layer +
                         "\"");
    } catch (const std::exception& e) {
        Logger().Warning(Object().Path() + ": TileMapRenderer: " + e.what());
    }
    return nullptr;
}

const TileLayer* TileMapRenderer::Layer() {
    const TiledMap* m = Map();
    return m && layerIndex < m->tileLayers.size() ? &m->tileLayers[layerIndex] : nullptr;
}

const std::vector<int>& TileMapRenderer::SheetVariants(const std::string& imagePath) {
    auto it = variants.find(imagePath);
    if (it == variants.end()) {
        std::vector<int> found;
        const auto root = Context().Assets().Root();
        for (const int scale : kSheetVariantScales) {
            std::error_code error;
            // The error_code overload reports a failed lookup without throwing, and it counts as
            // no copy. Scales are stored in ascending order, which PickSheetScale needs, and an
            // empty result is remembered as well.
            if (std::filesystem::is_regular_file(root / SheetVariantPath(imagePath, scale), error)) {
                found.push_back(scale);
            }
        }
        it = variants.emplace(imagePath, std::move(found)).first;
    }
    return it->second;
}

} // namespace platform
