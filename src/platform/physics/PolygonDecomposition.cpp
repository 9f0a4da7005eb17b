/*
 * Splits a simple outline into convex pieces of limited vertex count. The outline is cleaned,
 * turned counter-clockwise and checked for crossings, in that order, because the later turn tests
 * rely on it. A convex outline is used whole or cut into a fan; a concave one is cut into
 * triangles of vertex indices, which are then merged again where the union stays convex. A refusal
 * comes back as an error text without pieces.
 */
#include "platform/physics/PolygonDecomposition.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Turn at b on the way a → b → c: > 0 left (convex for a counter-clockwise outline).
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

// Scales with the largest coordinate, since float precision is relative: an extent of 500 gives
// 0.0005, and anything up to 1 gives 0.000001.
float Tolerance(std::span<const Vec2> points) {
    float extent = 0;
    for (Vec2 p : points) {
        extent = std::max({extent, std::abs(p.x), std::abs(p.y)});
    }
    return 1e-6f * std::max(1.0f, extent);
}

// Drops repeated points and points on a straight line between their neighbours.
std::vector<Vec2> Clean(std::span<const Vec2> input, float eps) {
    std::vector<Vec2> out;
    for (Vec2 p : input) {
        if (out.empty() || glm::length(p - out.back()) > eps) {
            out.push_back(p);
        }
    }
    // The outline closes by itself, so a last point that repeats the first is a duplicate as well.
    while (out.size() > 1 && glm::length(out.front() - out.back()) <= eps) {
        out.pop_back();
    }
    bool removed = true;
    while (removed && out.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const Vec2 a = out[(i + out.size() - 1) % out.size()];
            const Vec2 b = out[i];
            const Vec2 c = out[(i + 1) % out.size()];
            // The turn is twice the area of the triangle a, b, c, so the limit grows with the edge
            // lengths. A spike that doubles straight back also has no turn and is removed.
            if (std::abs(Turn(a, b, c)) <= eps * (glm::length(b - a) + glm::length(c - b))) {
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                // Removing a point gives its neighbours new turns, so the scan starts over. It can
                // shrink the outline to two points, which DecomposePolygon refuses.
                break;
            }
        }
    }
    return out;
}

// True only for a proper crossing. Segments that merely touch at an end or lie on one line have a
// zero turn and do not count.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Turn(a, b, c);
    const float d2 = Turn(a, b, d);
    const float d3 = Turn(c, d, a);
    const float d4 = Turn(c, d, b);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool SelfCrossing(const std::vector<Vec2>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a vertex by design, including the last edge and the first.
            const bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            if (!adjacent && SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) {
                return true;
            }
        }
    }
    return false;
}

// Looks only at the turn of each corner. A star drawn in one stroke turns left everywhere and
// would pass, so crossings must be ruled out first.
bool IsConvex(const std::vector<Vec2>& p, float eps) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (Turn(p[(i + p.size() - 1) % p.size()], p[i], p[(i + 1) % p.size()]) < -eps) {
            return false;
        }
    }
    return true;
}

// Expects a counter-clockwise triangle; points on its border count as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

// Ear clipping over indices into the outline; false when no ear is found (a degenerate outline).
bool Triangulate(const std::vector<Vec2>& p, std::vector<std::vector<std::size_t>>& triangles) {
    std::vector<std::size_t> ring(p.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        ring[i] = i;
    }
    while (ring.size() > 3) {
        bool clipped = false;
        for (std::size_t k = 0; k < ring.size() && !clipped; ++k) {
            const std::size_t ia = ring[(k + ring.size() - 1) % ring.size()];
            const std::size_t ib = ring[k];
            const std::size_t ic = ring[(k + 1) % ring.size()];
            // A corner that turns right or runs straight cannot be an ear.
            if (Turn(p[ia], p[ib], p[ic]) <= 0) {
                continue;
            }
            bool empty = true;
            for (std::size_t other : ring) {
                // Vertices at the same place as a corner are skipped too, since the border counts
                // as inside and an outline touching itself there would block the ear.
                if (other == ia || other == ib || other == ic || p[other] == p[ia] || p[other] == p[ib] ||
                    p[other] == p[ic]) {
                    continue;
                }
                if (InTriangle(p[other], p[ia], p[ib], p[ic])) {
                    empty = false;
                    break;
                }
            }
            if (empty) {
                triangles.push_back({ia, ib, ic});
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
                clipped = true;
            }
        }
        // A full round without an ear would repeat forever, so it ends as a failure.
        if (!clipped) {
            return false;
        }
    }
    // The last three vertices are the final triangle, so n vertices give n - 2 triangles: six give
    // four.
    triangles.push_back(ring);
    return true;
}

// Joins two counter-clockwise pieces along a shared edge, if they share one.
bool Join(const std::vector<std::size_t>& a, const std::vector<std::size_t>& b,
          std::vector<std::size_t>& out) {
    // Both pieces run counter-clockwise, so a shared edge u to v in a appears as v to u in b. For
    // a = {0, 1, 2} and b = {0, 2, 3} the edge is 2 to 0, and the result is {0, 1, 2, 3}.
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::size_t u = a[i];
        const std::size_t v = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (b[j] != v || b[(j + 1) % b.size()] != u) {
                continue;
            }
            // a from v round to u, then b's vertices strictly between u and v.
            out.clear();
            for (std::size_t k = 0; k < a.size(); ++k) {
                out.push_back(a[(i + 1 + k) % a.size()]);
            }
            for (std::size_t k = 2; k < b.size(); ++k) {
                out.push_back(b[(j + k) % b.size()]);
            }
            return true;
        }
    }
    return false;
}

std::vector<Vec2> Points(const std::vector<Vec2>& outline, const std::vector<std::size_t>& indices) {
    std::vector<Vec2> out;
    out.reserve(indices.size());
    for (std::size_t i : indices) {
        out.push_back(outline[i]);
    }
    return out;
}

// A convex outline with too many vertices becomes a fan of pieces sharing its first vertex.
void SplitConvex(const std::vector<Vec2>& convex, std::size_t maxVertices,
                 std::vector<std::vector<Vec2>>& out) {
    if (convex.size() <= maxVertices) {
        out.push_back(convex);
        return;
    }
    // Each piece starts at the last vertex of the one before, so no gap is left. Ten vertices with
    // a limit of eight give 0 to 7, then 0, 7, 8, 9.
    std::size_t start = 1;
    while (start + 1 < convex.size()) {
        const std::size_t end = std::min(convex.size() - 1, start + maxVertices - 2);
        std::vector<Vec2> piece{convex[0]};
        for (std::size_t k = start; k <= end; ++k) {
            piece.push_back(convex[k]);
        }
        out.push_back(std::move(piece));
        start = end;
    }
}

} // namespace

// Positive for a counter-clockwise outline, negative for a clockwise one, and zero for no points.
float SignedArea(std::span<const Vec2> points) {
    float twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        twice += Cross(points[i], points[(i + 1) % points.size()]);
    }
    return twice * 0.5f;
}

PolygonPieces DecomposePolygon(std::span<const Vec2> input, std::size_t maxVertices) {
    PolygonPieces result;
    // A piece needs three vertices; with a limit of two, the fan in SplitConvex would never
    // advance.
    maxVertices = std::max<std::size_t>(maxVertices, 3);
    const float eps = Tolerance(input);
    std::vector<Vec2> outline = Clean(input, eps);
    if (outline.size() < 3) {
        result.error = "fewer than three distinct points";
        return result;
    }
    const float area = SignedArea(outline);
    if (std::abs(area) <= eps * eps) {
        result.error = "zero area";
        return result;
    }
    // From here on, a left turn means a convex corner.
    if (area < 0) {
        std::reverse(outline.begin(), outline.end());
    }
    if (SelfCrossing(outline)) {
        result.error = "the outline crosses itself";
        return result;
    }
    if (IsConvex(outline, 0)) {
        SplitConvex(outline, maxVertices, result.pieces);
        return result;
    }
    std::vector<std::vector<std::size_t>> pieces;
    if (!Triangulate(outline, pieces)) {
        result.error = "the outline could not be split into triangles";
        return result;
    }
    // Merge neighbours while the union stays convex and small enough (Hertel-Mehlhorn).
    std::vector<std::size_t> joined;
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                // The joined piece counts the two shared vertices once, so two triangles give 3 +
                // 3 - 2 = 4. The size is checked first because it is cheaper than the search for a
                // shared edge.
                if (pieces[i].size() + pieces[j].size() - 2 > maxVertices ||
                    !Join(pieces[i], pieces[j], joined)) {
                    continue;
                }
                if (IsConvex(Points(outline, joined), 0)) {
                    pieces[i] = joined;
                    // j is greater than i, so erasing it leaves pieces[i] in place. Each merge
                    // removes one piece, so the outer loop ends.
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
    }
    for (const auto& piece : pieces) {
        result.pieces.push_back(Points(outline, piece));
    }
    return result;
}

} // namespace platform
