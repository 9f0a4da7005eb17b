#pragma once
#include "platform/render/DrawList.hpp"
#include "platform/render/FrameView.hpp"

namespace platform {

class RenderDevice;
class TileMapRenderer;

// Adds the layer's tiles that are in view to the list, one geometry per tileset texture. `origin` is
// where the map's bottom-left corner is drawn (world units). Corners snap to whole pixels, so shared
// tile edges land on the same pixel; texture coordinates stay half a texel inside each tile so a
// filtered sample never picks up its neighbour in the sheet.
void DrawTileLayer(TileMapRenderer& renderer, Vec2 origin, const FrameView& view, RenderDevice& device,
                   DrawList& list);

} // namespace platform
