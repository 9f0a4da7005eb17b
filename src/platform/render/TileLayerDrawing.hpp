#pragma once
#include "platform/render/DrawList.hpp"
#include "platform/render/FrameView.hpp"

#include <array>
#include <string>
#include <vector>

namespace platform {

class RenderDevice;
class TileMapRenderer;

// Adds the layer's tiles that are in view to the list, one geometry per tileset texture. `origin` is
// where the map's bottom-left corner is drawn (world units). Corners snap to whole pixels, so shared
// tile edges land on the same pixel; texture coordinates stay half a texel inside each tile so a
// filtered sample never picks up its neighbour in the sheet.
// Sharper copies of a PNG sheet: "maps/tiles.png" at 4x is "maps/tiles@4x.png".
inline constexpr std::array<int, 2> kSheetVariantScales = {2, 4};
std::string SheetVariantPath(const std::string& imagePath, int scale);
// The copy to draw from: the smallest scale at or above `wanted` (screen pixels per sheet pixel), else
// the largest there is. 1 is the sheet itself.
int PickSheetScale(const std::vector<int>& available, float wanted);

void DrawTileLayer(TileMapRenderer& renderer, Vec2 origin, const FrameView& view, RenderDevice& device,
                   DrawList& list);

} // namespace platform
