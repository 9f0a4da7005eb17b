#pragma once
// What a frame draws, in screen pixels (origin top-left, y down), in back-to-front order. The render
// module fills it from the scene's renderers, cameras and canvases; a RenderDevice presents it.
#include "platform/base/Color.hpp"
#include "platform/base/Math.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A texture the device owns. 0 means "no texture": the geometry is drawn in its vertex colours.
using TextureId = std::uint32_t;

struct DrawVertex {
    Vec2 position; // screen pixels
    Vec2 uv;       // 0..1 over the texture
    Color color;   // multiplies the texture
};

// Triangles over one texture. A sprite is 4 vertices and 6 indices; a radial fill is a fan.
struct DrawGeometry {
    TextureId texture = 0;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
};

// One run of text in one style, laid out by the UI: drawn with its top-left at `position`.
struct DrawText {
    std::string text; // UTF-8, no tags
    float pixelSize = 28;
    bool bold = false;
    Color color;
    Vec2 position;
};

struct DrawItem {
    enum class Kind { Geometry, Text, ClipPush, ClipPop };
    Kind kind = Kind::Geometry;
    DrawGeometry geometry;
    DrawText text;
    // For ClipPush: the rectangle (screen pixels) later items are clipped to, until ClipPop.
    Vec2 clipMin{};
    Vec2 clipMax{};
};

class DrawList {
public:
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};

    void Clear() { items.clear(); }
    void Add(DrawGeometry geometry);
    // An axis-aligned or rotated quad: corners in order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(TextureId texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color);
    void AddRect(Vec2 min, Vec2 max, Color color);
    void AddText(DrawText text);
    void PushClip(Vec2 min, Vec2 max);
    void PopClip();

    const std::vector<DrawItem>& Items() const { return items; }

private:
    std::vector<DrawItem> items;
};

} // namespace platform
