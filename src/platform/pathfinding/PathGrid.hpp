#pragma once
// The level's path-finding grid (one per level). Each cell is walkable unless a static, solid
// collider on the obstacle layers overlaps a circle of the agent's radius at its centre (triggers and
// colliders on moving bodies do not block). The grid is built at its first tick, or earlier if a
// route is asked for first.
//
// It follows the level as it changes: whenever its cells are read (every route reads them), the
// cells near fixed geometry that changed since the last reading are tested again (a door's collider
// switched off, a wall destroyed, a wall woken with its object, a block moved by code; see the
// physics world's GeometryChanges). Rebuild() tests every cell again, for changes the physics does
// not note (the grid's own size or radius changed).
//
// The grid lies in world units: its lower-left corner is `origin` (the object's transform is not
// used), it is `width` × `height` cells of `nodeSize` units each.
#include "platform/base/Math.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/LayerMask.hpp"
#include "platform/pathfinding/WalkGrid.hpp"

#include <cstdint>
#include <optional>

namespace platform {

template <typename T> class TypeBuilder;

class PathGrid : public Component {
public:
    Vec2 origin{0, 0};
    int width = 32;
    int height = 32;
    float nodeSize = 1;
    LayerMask obstacles = LayerMask::Everything();
    float agentRadius = 0.25f;

    void OnFirstTick() override;

    // Tests every cell against the scene's physics world now.
    void Rebuild();
    bool IsBuilt() const { return built; }
    // The cells, built first if they never were, and brought up to date with the level's changes.
    const WalkGrid& Cells();

    bool Contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height; }
    bool IsWalkable(Cell cell);
    // The cell holding a world point, or nullopt outside the grid.
    std::optional<Cell> CellOf(Vec2 world) const;
    Vec2 CellCenter(Cell cell) const;
    // World point ↔ grid units (one unit per cell, the origin at 0).
    Vec2 ToGridUnits(Vec2 world) const;
    Vec2 FromGridUnits(Vec2 grid) const;

    static void Describe(TypeBuilder<PathGrid>& type);

private:
    // Tests the cells the geometry changed since the last build or catch-up may have reached again.
    void CatchUp();
    void TestCells(Cell from, Cell to);

    WalkGrid cells;
    bool built = false;
    std::uint64_t seenRevision = 0; // of the physics world's geometry changes
};

} // namespace platform
