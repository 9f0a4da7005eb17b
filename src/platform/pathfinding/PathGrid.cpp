/*
 * Keeps the walkable cells in step with the physics world by testing a circle at each cell's
 * centre. Readers go through Cells(), which builds the whole grid the first time and afterwards
 * retests only what changed. The two paths share seenRevision, the geometry revision the cells
 * were last matched to. World points and cells convert through origin and nodeSize, a cell's
 * centre lying half a unit in from its lower-left corner.
 */
#include "platform/pathfinding/PathGrid.hpp"

#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Level geometry: solid, and not carried by a body that moves.
bool Blocks(const Collider& collider) {
    if (collider.isTrigger) {
        return false;
    }
    const Ref<RigidBody> body = collider.AttachedBody();
    return !body || body->GetBodyType() == BodyType::Static;
}

} // namespace

void PathGrid::OnFirstTick() {
    Rebuild();
}

void PathGrid::Rebuild() {
    // A new WalkGrid starts fully walkable, so without a physics world every cell stays open.
    cells = WalkGrid(width, height);
    built = true;
    const PhysicsWorld* world = PhysicsWorld::Find(GetScene());
    if (!world) {
        return;
    }
    seenRevision = world->GeometryRevision();
    TestCells({0, 0}, {cells.Width() - 1, cells.Height() - 1});
}

// Both corners are inclusive and clipped to the grid, and a range whose end lies before its start
// tests nothing. Callers must have found the physics world already, as it is used here unchecked.
void PathGrid::TestCells(Cell from, Cell to) {
    const PhysicsWorld* world = PhysicsWorld::Find(GetScene());
    const float radius = std::max(agentRadius, 0.0f);
    for (int y = std::max(from.y, 0); y <= std::min(to.y, cells.Height() - 1); ++y) {
        for (int x = std::max(from.x, 0); x <= std::min(to.x, cells.Width() - 1); ++x) {
            const auto hits = world->OverlapCircleAll(CellCenter({x, y}), radius, obstacles);
            const bool blocked =
                std::any_of(hits.begin(), hits.end(), [](const Collider* c) { return Blocks(*c); });
            cells.SetWalkable({x, y}, !blocked);
        }
    }
}

void PathGrid::CatchUp() {
    const PhysicsWorld* world = PhysicsWorld::Find(GetScene());
    if (!world || world->GeometryRevision() == seenRevision) {
        return;
    }
    std::vector<Bounds2> changed;
    if (!world->GeometryChangedSince(seenRevision, obstacles, changed)) {
        // Rebuild also brings seenRevision up to date, so nothing is left to do here.
        Rebuild(); // fell too far behind: everything may have changed
        return;
    }
    // Moves on even when no boxes came back, so the next read can leave at the early check.
    seenRevision = world->GeometryRevision();
    // A cell is blocked by what its circle reaches: only centres within the radius of a changed box.
    const float reach = std::max(agentRadius, 0.0f);
    for (const Bounds2& box : changed) {
        // Taking off half a unit turns cell centres into whole numbers, so rounding inwards picks
        // just the centres in reach. With origin 0, nodeSize 1 and radius 0.25, a box from x = 2
        // to 3 gives 1.25 and 2.75, which round to column 2 alone; the centre of column 1, at 1.5,
        // is half a unit away.
        const Vec2 lo = ToGridUnits(box.min - Vec2(reach)) - Vec2(0.5f);
        const Vec2 hi = ToGridUnits(box.max + Vec2(reach)) - Vec2(0.5f);
        if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y)) {
            continue;
        }
        // Clamped before the cast, since converting a float outside int's range is undefined. The
        // limit of -1 lies just off the grid, so a box wholly to the left or below ends at -1 and
        // tests no cell.
        const auto first = [](float v) { return static_cast<int>(std::clamp(std::ceil(v), -1.0f, 1e9f)); };
        const auto last = [](float v) { return static_cast<int>(std::clamp(std::floor(v), -1.0f, 1e9f)); };
        TestCells({first(lo.x), first(lo.y)}, {last(hi.x), last(hi.y)});
    }
}

const WalkGrid& PathGrid::Cells() {
    if (!built) {
        Rebuild();
    } else {
        CatchUp();
    }
    return cells;
}

bool PathGrid::IsWalkable(Cell cell) {
    return Cells().IsWalkable(cell);
}

std::optional<Cell> PathGrid::CellOf(Vec2 world) const {
    const Vec2 g = ToGridUnits(world);
    const Cell cell{static_cast<int>(std::floor(g.x)), static_cast<int>(std::floor(g.y))};
    if (!std::isfinite(g.x) || !std::isfinite(g.y) || !Contains(cell)) {
        return std::nullopt;
    }
    return cell;
}

Vec2 PathGrid::CellCenter(Cell cell) const {
    return FromGridUnits(Vec2(static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f));
}

Vec2 PathGrid::ToGridUnits(Vec2 world) const {
    return (world - origin) / nodeSize;
}

Vec2 PathGrid::FromGridUnits(Vec2 grid) const {
    return origin + grid * nodeSize;
}

void PathGrid::Describe(TypeBuilder<PathGrid>& type) {
    type.Field("origin", &PathGrid::origin)
        .Field("width", &PathGrid::width)
        .Field("height", &PathGrid::height)
        .Field("nodeSize", &PathGrid::nodeSize)
        .Field("obstacles", &PathGrid::obstacles)
        .Field("agentRadius", &PathGrid::agentRadius)
        .Operation("Rebuild", &PathGrid::Rebuild);
}

} // namespace platform
