#pragma once
// Triangles of the UI's shapes, built in canvas units (y up) and mapped to screen pixels.
#include "platform/base/Color.hpp"
#include "platform/base/Math.hpp"
#include "platform/render/DrawList.hpp"

#include <vector>

namespace platform {

class CanvasMapping;

// Texture coordinates over a canvas rectangle: the top-left corner gets uvMin, bottom-right uvMax.
struct RectUv {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    Vec2 uvMin{0.0f, 0.0f};
    Vec2 uvMax{1.0f, 1.0f};

    Vec2 At(Vec2 canvasPoint) const;
};

// Collects vertices in canvas units and maps them to the screen as they are added.
class UiMesh {
public:
    UiMesh(const CanvasMapping& mapping, TextureId texture, Color color);
    int Vertex(Vec2 canvasPoint, Vec2 uv = {0.0f, 0.0f});
    void Triangle(int a, int b, int c);
    // A convex polygon as a fan from its first point.
    void Fan(const std::vector<Vec2>& points, const RectUv* uv = nullptr);
    bool Empty() const { return geometry.indices.empty(); }
    void AppendTo(DrawList& list);

private:
    const CanvasMapping& mapping;
    Color color;
    DrawGeometry geometry;
};

// The part [min, max] of the rectangle `uv` describes, textured accordingly.
void AddTexturedRect(DrawList& list, const CanvasMapping& mapping, TextureId texture, const RectUv& uv,
                     Vec2 min, Vec2 max, Color color);

enum class RadialOrigin { Bottom, Right, Top, Left };
// The share `amount` of a full turn about the rectangle's centre, starting at `origin`, clipped to the
// rectangle: a fan through the corners it passes.
void AddRadialFill(DrawList& list, const CanvasMapping& mapping, TextureId texture, const RectUv& uv,
                   float amount, RadialOrigin origin, bool clockwise, Color color);
// The outline of that fan, in canvas units: centre first, then the boundary points in sweep order.
std::vector<Vec2> RadialFillPolygon(Vec2 min, Vec2 max, float amount, RadialOrigin origin, bool clockwise);

// Boundary of a rounded rectangle, counter-clockwise, the same number of points for any radius.
std::vector<Vec2> RoundedRectPoints(Vec2 min, Vec2 max, float radius);
void AddRoundedRect(DrawList& list, const CanvasMapping& mapping, Vec2 min, Vec2 max, float radius,
                    Color color);
// A ring of `thickness` inside the rounded rectangle's edge.
void AddRoundedOutline(DrawList& list, const CanvasMapping& mapping, Vec2 min, Vec2 max, float radius,
                       float thickness, Color color);

} // namespace platform
