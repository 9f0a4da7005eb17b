/*
 * Builds the triangles for textured rectangles, radial fills, rounded rectangles and outlines, and
 * appends them to a draw list. Each Add function computes canvas points, feeds them to a temporary
 * UiMesh that maps them to the screen, and hands the result over with AppendTo. Degenerate sizes
 * produce no geometry.
 */
#include "platform/ui/UiGeometry.hpp"

#include "platform/ui/CanvasMapping.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
// Segments per quarter arc, 15 degrees each; a corner therefore has 7 points, counting both ends.
constexpr int kArcSegments = 6;
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// fmod keeps the sign of its input, so -90 needs the extra turn to become 270.
float Wrap360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// Where a ray from the centre at this angle leaves the rectangle.
Vec2 BoundaryPoint(Vec2 centre, Vec2 half, float degrees) {
    // Finds the distance along the ray to the vertical and horizontal sides; the nearer one is hit
    // first. A ray parallel to a side gets a huge distance so the other side wins. For half size
    // (2, 1) at 45 degrees the distances are about 2.83 and 1.41, which lands at (1, 1) from the
    // centre.
    const Vec2 d{std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return centre + d * std::min(tx, ty);
}
} // namespace

Vec2 RectUv::At(Vec2 p) const {
    const Vec2 size = max - min;
    const float fx = size.x != 0 ? (p.x - min.x) / size.x : 0.0f;
    const float fy = size.y != 0 ? (max.y - p.y) / size.y : 0.0f; // v runs down
    return {uvMin.x + (uvMax.x - uvMin.x) * fx, uvMin.y + (uvMax.y - uvMin.y) * fy};
}

// The mapping is held by reference and must outlive the mesh.
UiMesh::UiMesh(const CanvasMapping& mapping, TextureId texture, Color color)
    : mapping(mapping), color(color) {
    geometry.texture = texture;
}

int UiMesh::Vertex(Vec2 canvasPoint, Vec2 uv) {
    geometry.vertices.push_back(DrawVertex{mapping.ToScreen(canvasPoint), uv, color});
    return static_cast<int>(geometry.vertices.size()) - 1;
}

void UiMesh::Triangle(int a, int b, int c) {
    geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

void UiMesh::Fan(const std::vector<Vec2>& points, const RectUv* uv) {
    if (points.size() < 3) {
        return;
    }
    // Indices are offset by the vertices already present, so several shapes can share one mesh.
    // Four points give the triangles (0, 1, 2) and (0, 2, 3) from that offset.
    const int first = static_cast<int>(geometry.vertices.size());
    for (const Vec2& p : points) {
        Vertex(p, uv ? uv->At(p) : Vec2(0.0f));
    }
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        Triangle(first, first + i, first + i + 1);
    }
}

void UiMesh::AppendTo(DrawList& list) {
    if (!Empty()) {
        list.Add(std::move(geometry));
    }
    // The vectors were moved from, so start again with empty ones and the same texture.
    geometry = DrawGeometry{geometry.texture, {}, {}};
}

void AddTexturedRect(DrawList& list, const CanvasMapping& mapping, TextureId texture, const RectUv& uv,
                     Vec2 min, Vec2 max, Color color) {
    // Written as a negated comparison so that NaN bounds are rejected along with empty ones.
    if (!(max.x > min.x) || !(max.y > min.y)) {
        return;
    }
    UiMesh mesh(mapping, texture, color);
    // Top-left, top-right, bottom-right, bottom-left on the screen.
    mesh.Fan({{min.x, max.y}, {max.x, max.y}, {max.x, min.y}, {min.x, min.y}}, &uv);
    mesh.AppendTo(list);
}

// A quarter clockwise from Top on a square gives the centre, the top middle, the top-right corner
// and the right middle. A full turn passes all four corners and ends where it began, which closes
// the shape.
std::vector<Vec2> RadialFillPolygon(Vec2 min, Vec2 max, float amount, RadialOrigin origin, bool clockwise) {
    std::vector<Vec2> points;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (!(amount > 0) || !(max.x > min.x) || !(max.y > min.y)) {
        return points;
    }
    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    const float start = origin == RadialOrigin::Bottom  ? 270.0f
                        : origin == RadialOrigin::Right ? 0.0f
                        : origin == RadialOrigin::Top   ? 90.0f
                                                        : 180.0f;
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 360.0f;

    std::vector<float> corners; // sweep distance from the start to each corner passed
    // The corners sit at 45 degrees only in a square; half size (2, 1) puts the first near 26.6.
    const float cornerAngle = std::atan2(half.y, half.x) / kDegrees;
    for (const float a : {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, 360.0f - cornerAngle}) {
        // Measures in the direction of travel: clockwise from 90, the corner at 45 is 45 away and
        // the one at 135 is 315 away. A corner exactly at the end of the sweep is skipped, as the
        // end point already covers it.
        const float along = Wrap360(direction * (a - start));
        if (along > 0 && along < sweep) {
            corners.push_back(along);
        }
    }
    // The corners were visited counter-clockwise from angle 0, which is rarely the sweep order;
    // unsorted points would make the fan cross itself.
    std::sort(corners.begin(), corners.end());

    points.push_back(centre);
    points.push_back(BoundaryPoint(centre, half, start));
    for (const float along : corners) {
        points.push_back(BoundaryPoint(centre, half, start + direction * along));
    }
    points.push_back(BoundaryPoint(centre, half, start + direction * sweep));
    return points;
}

void AddRadialFill(DrawList& list, const CanvasMapping& mapping, TextureId texture, const RectUv& uv,
                   float amount, RadialOrigin origin, bool clockwise, Color color) {
    const std::vector<Vec2> points = RadialFillPolygon(uv.min, uv.max, amount, origin, clockwise);
    UiMesh mesh(mapping, texture, color);
    // Past half a turn the shape is no longer convex, but the fan still holds because its first
    // point is the centre, from which the whole boundary is visible.
    mesh.Fan(points, &uv);
    mesh.AppendTo(list);
}

std::vector<Vec2> RoundedRectPoints(Vec2 min, Vec2 max, float radius) {
    const Vec2 half = (max - min) * 0.5f;
    // Limits the radius to half the shorter side, so 30 on a 100 x 40 box becomes 20. The inner
    // max keeps the upper bound from going below zero, which std::clamp requires.
    radius = std::clamp(radius, 0.0f, std::max(0.0f, std::min(half.x, half.y)));
    // Corner centres counter-clockwise from the bottom-right, each with its quarter arc.
    const Vec2 centres[4] = {{max.x - radius, min.y + radius},
                             {max.x - radius, max.y - radius},
                             {min.x + radius, max.y - radius},
                             {min.x + radius, min.y + radius}};
    std::vector<Vec2> points;
    points.reserve(4 * (kArcSegments + 1));
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 sweeps -90 to 0 degrees, corner 1 from 0 to 90, and so on. With radius 0 the 7
        // points of a corner coincide but are still emitted, keeping the total at 28.
        const float from = -90.0f + 90.0f * static_cast<float>(corner);
        for (int i = 0; i <= kArcSegments; ++i) {
            const float a = (from + 90.0f * static_cast<float>(i) / kArcSegments) * kDegrees;
            points.push_back(centres[corner] + Vec2(std::cos(a), std::sin(a)) * radius);
        }
    }
    return points;
}

void AddRoundedRect(DrawList& list, const CanvasMapping& mapping, Vec2 min, Vec2 max, float radius,
                    Color color) {
    if (!(max.x > min.x) || !(max.y > min.y)) {
        return;
    }
    std::vector<Vec2> points = RoundedRectPoints(min, max, radius);
    points.insert(points.begin(), (min + max) * 0.5f);
    // The centre now sits at index 0, so points[1] is the first boundary point; repeating it
    // closes the last wedge.
    points.push_back(points[1]);
    UiMesh mesh(mapping, 0, color);
    mesh.Fan(points);
    mesh.AppendTo(list);
}

void AddRoundedOutline(DrawList& list, const CanvasMapping& mapping, Vec2 min, Vec2 max, float radius,
                       float thickness, Color color) {
    if (!(max.x > min.x) || !(max.y > min.y) || !(thickness > 0)) {
        return;
    }
    // Capped at half the shorter side so the inner edge cannot turn inside out: thickness 8 on a
    // 100 x 10 box becomes 5 and fills it. Taking the inset off the radius as well keeps both arcs
    // on the same centres.
    const Vec2 inset = Vec2(std::min(thickness, std::min(max.x - min.x, max.y - min.y) * 0.5f));
    const std::vector<Vec2> outer = RoundedRectPoints(min, max, radius);
    const std::vector<Vec2> inner =
        RoundedRectPoints(min + inset, max - inset, std::max(0.0f, radius - inset.x));
    UiMesh mesh(mapping, 0, color);
    const int n = static_cast<int>(outer.size());
    std::vector<int> o(n);
    std::vector<int> in(n);
    // Relies on both outlines having equal point counts, with the same index facing the same way.
    for (int i = 0; i < n; ++i) {
        o[i] = mesh.Vertex(outer[i]);
        in[i] = mesh.Vertex(inner[i]);
    }
    for (int i = 0; i < n; ++i) {
        // The wrap joins the last pair to the first; each step fills one quad of the ring with two
        // triangles.
        const int j = (i + 1) % n;
        mesh.Triangle(o[i], o[j], in[j]);
        mesh.Triangle(o[i], in[j], in[i]);
    }
    mesh.AppendTo(list);
}

} // namespace platform
