/*
 * Appends geometry, text and clip changes to one sequence whose order is the drawing order. Quads
 * and rectangles are reduced to indexed triangles and go through Add. Clips are items too, so a
 * push or pop affects only what is added after it.
 */
#include "platform/render/DrawList.hpp"

namespace platform {

void DrawList::Add(DrawGeometry geometry) {
    DrawItem item;
    item.kind = DrawItem::Kind::Geometry;
    item.geometry = std::move(geometry);
    items.push_back(std::move(item));
}

void DrawList::AddQuad(TextureId texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color) {
    DrawGeometry g;
    g.texture = texture;
    g.vertices.reserve(4);
    for (int i = 0; i < 4; ++i) {
        g.vertices.push_back(DrawVertex{corners[i], uvs[i], color});
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must run around
    // the quad.
    g.indices = {0, 1, 2, 0, 2, 3};
    Add(std::move(g));
}

void DrawList::AddRect(Vec2 min, Vec2 max, Color color) {
    const Vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Texture 0 leaves just the vertex colour; the uvs only fill the parameter.
    AddQuad(0, corners, uvs, color);
}

void DrawList::AddText(DrawText text) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text = std::move(text);
    items.push_back(std::move(item));
}

void DrawList::PushClip(Vec2 min, Vec2 max) {
    DrawItem item;
    item.kind = DrawItem::Kind::ClipPush;
    item.clipMin = min;
    item.clipMax = max;
    items.push_back(std::move(item));
}

void DrawList::PopClip() {
    DrawItem item;
    item.kind = DrawItem::Kind::ClipPop;
    items.push_back(std::move(item));
}

} // namespace platform
