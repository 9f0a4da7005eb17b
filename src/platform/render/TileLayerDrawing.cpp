/*
 * Draws the visible part of one tile layer as textured quads, and picks which copy of a PNG sheet
 * to sample. DrawTileLayer turns the view into a range of cells, and for each filled cell finds
 * the tile shown now, its texture and its corner coordinates. The quads are gathered into one
 * batch per texture and handed to the draw list at the end. Positions are worked out in map
 * pixels, y down, and become world and then screen positions only at the corners.
 */
#include "platform/render/TileLayerDrawing.hpp"

#include "platform/maps/MapPlacement.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/render/TextureDensity.hpp"
#include "platform/render/TileMapRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace platform {

namespace {
bool IsPng(const std::string& path) {
    return path.size() >= 4 && (path.ends_with(".png") || path.ends_with(".PNG"));
}

struct SheetTexture {
    TextureId texture = 0;
    float scale = 1; // texture pixels per sheet pixel
};

// A whole image as a texture: PNG sheets at their own pixels (or a sharper copy), vector art at the
// view's density.
SheetTexture ImageTexture(TileMapRenderer& renderer, RenderDevice& device, const std::string& path, int width,
                          int height, float ppu, const FrameView& view) {
    if (IsPng(path)) {
        // The ratio is screen pixels per sheet pixel: a view at 96 pixels per unit and a sheet at
        // 32 want 3, which takes the 4x copy if there is one.
        const int scale = PickSheetScale(renderer.SheetVariants(path), view.pixelsPerUnit / ppu);
        const std::string file = scale == 1 ? path : SheetVariantPath(path, scale);
        return {device.ArtTexture(file, width * scale, height * scale), static_cast<float>(scale)};
    }
    // An image 256 pixels wide at 32 per unit covers 8 units; seen at 98 it falls in the 112
    // bucket, so it is made 896 pixels wide and the scale is 3.5.
    const TextureSize size = TextureSizeFor(Vec2(width, height) / ppu, view.pixelsPerUnit);
    return {device.ArtTexture(path, size.width, size.height),
            static_cast<float>(size.width) / static_cast<float>(width)};
}

// The tile shown now, following the tile's animation if it has one.
int AnimatedTile(const Tileset& tileset, int localId, float time) {
    const TileInfo* info = tileset.Tile(localId);
    if (!info || info->animation.empty()) {
        return localId;
    }
    long long total = 0;
    for (const TileFrame& f : info->animation) {
        // A duration below 1 ms counts as 1, which keeps the total above zero for the remainder
        // below. The second loop must use the same minimum, or its steps would not add up to the
        // total.
        total += std::max(f.durationMs, 1);
    }
    // With frames of 100 and 200 ms, 0.75 s gives 750 % 300 = 150; taking off 100 leaves 50, and
    // taking off 200 goes below zero, so the second frame shows.
    long long at = static_cast<long long>(std::floor(static_cast<double>(time) * 1000.0)) % total;
    for (const TileFrame& f : info->animation) {
        at -= std::max(f.durationMs, 1);
        if (at < 0) {
            return f.tileId;
        }
    }
    return info->animation.back().tileId;
}

struct TileSource {
    TextureId texture = 0;
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    Vec2 pixelSize{0, 0}; // drawn size in map pixels
};

// Fills `out` for a tileset cut from one image or, failing that, for a tile with an image of its
// own. On false `out` is untouched and the caller skips the cell; the size checks come first
// because the sizes are divisors later.
bool SourceOf(TileMapRenderer& renderer, const Tileset& tileset, int localId, float ppu,
              const FrameView& view, RenderDevice& device, TileSource& out) {
    if (tileset.image) {
        if (tileset.columns <= 0 || tileset.imageWidth <= 0 || tileset.imageHeight <= 0) {
            return false;
        }
        const int col = localId % tileset.columns;
        const int row = localId / tileset.columns;
        // The margin is counted once and the spacing between tiles: with margin 1, spacing 2 and
        // tiles 32 wide, column 2 starts at 1 + 2 * 34 = 69.
        const float px = static_cast<float>(tileset.margin + col * (tileset.tileWidth + tileset.spacing));
        const float py = static_cast<float>(tileset.margin + row * (tileset.tileHeight + tileset.spacing));
        const Vec2 image(static_cast<float>(tileset.imageWidth), static_cast<float>(tileset.imageHeight));
        const SheetTexture sheet = ImageTexture(renderer, device, tileset.image->resolved.generic_string(),
                                                tileset.imageWidth, tileset.imageHeight, ppu, view);
        // Half a texel of the chosen texture, written in sheet pixels: 0.5 on the plain sheet,
        // 0.125 on a 4x copy. The coordinates can then be divided by the plain image size
        // whichever copy is drawn.
        const float inset = 0.5f / sheet.scale;
        const Vec2 tileSize(static_cast<float>(tileset.tileWidth), static_cast<float>(tileset.tileHeight));
        out.texture = sheet.texture;
        out.uvMin = (Vec2(px, py) + inset) / image;
        out.uvMax = (Vec2(px, py) + tileSize - inset) / image;
        out.pixelSize = Vec2(tileset.tileWidth, tileset.tileHeight);
        return true;
    }
    const TileInfo* info = tileset.Tile(localId);
    if (!info || !info->image || info->imageWidth <= 0 || info->imageHeight <= 0) {
        return false;
    }
    const Vec2 image(static_cast<float>(info->imageWidth), static_cast<float>(info->imageHeight));
    const SheetTexture sheet = ImageTexture(renderer, device, info->image->resolved.generic_string(),
                                            info->imageWidth, info->imageHeight, ppu, view);
    const float inset = 0.5f / sheet.scale;
    out.texture = sheet.texture;
    out.uvMin = Vec2(inset) / image;
    out.uvMax = (image - inset) / image;
    out.pixelSize = image;
    return true;
}

// Corner texture coordinates (top-left, top-right, bottom-right, bottom-left) after Tiled's flips:
// the diagonal flip first, then horizontal, then vertical.
void FlippedUvs(const TileCell& cell, Vec2 lo, Vec2 hi, Vec2 (&uv)[4]) {
    uv[0] = {lo.x, lo.y};
    uv[1] = {hi.x, lo.y};
    uv[2] = {hi.x, hi.y};
    uv[3] = {lo.x, hi.y};
    // The order matters when flips combine. Diagonal plus horizontal leaves the top-left corner
    // showing the art's bottom-left, a quarter turn clockwise; the other order would turn it the
    // other way.
    if (cell.flipDiagonal) {
        std::swap(uv[1], uv[3]);
    }
    if (cell.flipHorizontal) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
    }
    if (cell.flipVertical) {
        std::swap(uv[0], uv[3]);
        std::swap(uv[1], uv[2]);
    }
}

// Rounds halves upwards on both sides of zero, so -0.5 becomes 0 and 0.5 becomes 1. std::round
// would send them apart, to -1 and 1.
Vec2 Snap(Vec2 p) {
    return {std::floor(p.x + 0.5f), std::floor(p.y + 0.5f)};
}

// The reference holds only until a later call adds a batch, since that can move the vector's
// elements.
DrawGeometry& GeometryFor(std::vector<DrawGeometry>& batches, TextureId texture) {
    for (DrawGeometry& g : batches) {
        if (g.texture == texture) {
            return g;
        }
    }
    batches.emplace_back();
    batches.back().texture = texture;
    return batches.back();
}

int TallestTile(const TiledMap& map) {
    int tallest = map.tileHeight;
    for (const Tileset& t : map.tilesets) {
        tallest = std::max(tallest, t.tileHeight);
        for (const TileInfo& info : t.tiles) {
            tallest = std::max(tallest, info.imageHeight);
        }
    }
    return tallest;
}
} // namespace

std::string SheetVariantPath(const std::string& imagePath, int scale) {
    const std::size_t dot = imagePath.find_last_of('.');
    const std::size_t slash = imagePath.find_last_of('/');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasExtension ? imagePath.substr(0, dot) : imagePath;
    const std::string extension = hasExtension ? imagePath.substr(dot) : std::string();
    return stem + "@" + std::to_string(scale) + "x" + extension;
}

int PickSheetScale(const std::vector<int>& available, float wanted) {
    // A hair of slack: a screen at exactly twice the sheet takes the 2x copy.
    if (wanted <= 1.01f) {
        return 1;
    }
    int best = 1;
    // Relies on `available` being in ascending order, as the first scale that is enough is
    // returned. From 2 and 4, a wanted 3 gives 4, and a wanted 5 also gives 4, the largest there
    // is.
    for (const int scale : available) {
        if (static_cast<float>(scale) >= wanted - 0.01f) {
            return scale;
        }
        best = std::max(best, scale);
    }
    return best;
}

void DrawTileLayer(TileMapRenderer& renderer, Vec2 origin, const FrameView& view, RenderDevice& device,
                   DrawList& list) {
    const TiledMap* map = renderer.Map();
    const TileLayer* layer = renderer.Layer();
    if (!map || !layer || map->tileWidth <= 0 || map->tileHeight <= 0) {
        return;
    }
    const float ppu = renderer.pixelsPerUnit > 0 ? renderer.pixelsPerUnit : kDefaultPixelsPerUnit;
    const MapUnits units(*map, ppu);
    Color tint = renderer.color;
    if (layer->tint) {
        tint = {tint.r * layer->tint->r, tint.g * layer->tint->g, tint.b * layer->tint->b,
                tint.a * layer->tint->a};
    }
    // The layer's opacity goes into the vertex alpha, on top of both tints.
    tint.a *= layer->opacity;

    // Cells in view, from the view's corners in map pixels; tall tiles reach up from their cell.
    const Vec2 tile(static_cast<float>(map->tileWidth), static_cast<float>(map->tileHeight));
    const Vec2 low = view.WorldMin() - origin;
    const Vec2 high = view.WorldMax() - origin;
    const float mapHeight = map->PixelHeight();
    // Rounded up to whole rows: a tallest tile of 80 pixels over 32 pixel cells gives (80 + 31) /
    // 32 = 3. Cells that many rows below the view can still show their tops in it.
    const int reach = (TallestTile(*map) + map->tileHeight - 1) / map->tileHeight;
    // One spare cell on each side, then clamped to the layer. A view wholly beside the layer gives
    // a first index above the last, so the loops do nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor((low.x * ppu - layer->offset.x) / tile.x)) - 1);
    const int x1 = std::min(layer->width - 1,
                            static_cast<int>(std::floor((high.x * ppu - layer->offset.x) / tile.x)) + 1);
    // Map rows count down while world y goes up, so the view's top edge gives the first row. For a
    // map 320 pixels high with 32 pixel tiles at 32 per unit, a top edge at 6 units gives (320 -
    // 192) / 32 = 4, less the spare row: 3.
    const int y0 =
        std::max(0, static_cast<int>(std::floor((mapHeight - high.y * ppu - layer->offset.y) / tile.y)) - 1);
    const int y1 =
        std::min(layer->height - 1,
                 static_cast<int>(std::floor((mapHeight - low.y * ppu - layer->offset.y) / tile.y)) + reach);

    std::vector<DrawGeometry> batches;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const TileCell& cell = layer->At(x, y);
            if (cell.Empty()) {
                continue;
            }
            const auto ref = map->Resolve(cell.gid);
            if (!ref) {
                continue;
            }
            const int shown = AnimatedTile(*ref->tileset, ref->localId, view.time);
            TileSource source;
            if (!SourceOf(renderer, *ref->tileset, shown, ppu, view, device, source)) {
                continue;
            }
            // Tiles sit on the bottom-left of their cell, as Tiled draws them.
            const Vec2 offset = layer->offset + ref->tileset->tileOffset;
            const float left = offset.x + static_cast<float>(x) * tile.x;
            // The bottom edge of row y is the top of row y + 1. In row 2 of 32 pixel cells it lies
            // at 96, so a tile 48 high spans 48 to 96 and overlaps the row above.
            const float bottom = offset.y + static_cast<float>(y + 1) * tile.y;
            const Vec2 pixelCorners[4] = {{left, bottom - source.pixelSize.y},
                                          {left + source.pixelSize.x, bottom - source.pixelSize.y},
                                          {left + source.pixelSize.x, bottom},
                                          {left, bottom}};
            Vec2 uvs[4];
            FlippedUvs(cell, source.uvMin, source.uvMax, uvs);
            DrawGeometry& g = GeometryFor(batches, source.texture);
            // Read before the four vertices are added, so the indices point at this quad: a
            // batch's third tile has base 8 and uses 8, 9, 10 and 8, 10, 11.
            const int base = static_cast<int>(g.vertices.size());
            for (int i = 0; i < 4; ++i) {
                const Vec2 world = units.ToWorld(pixelCorners[i]) + origin;
                g.vertices.push_back(DrawVertex{Snap(view.ToScreen(world)), uvs[i], tint});
            }
            for (const int i : {0, 1, 2, 0, 2, 3}) {
                g.indices.push_back(base + i);
            }
        }
    }
    // Batches go out in the order their textures were first met, row by row from the top.
    for (DrawGeometry& g : batches) {
        list.Add(std::move(g));
    }
}

} // namespace platform
