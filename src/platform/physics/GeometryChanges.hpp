#pragma once
// Where the level's fixed geometry changed: solid colliders that no moving body carries (colliders
// without a body, and those on static bodies). Each time one enters or leaves the simulation (enabled,
// disabled, activated, deactivated, destroyed), is moved by code, changes its shape or layer, or its
// body turns static or stops being static, the box it covered and the box it covers now are noted,
// with its layer. Each note raises the revision by one.
//
// Readers (a path grid, a cache of the level's free space) keep the revision they have seen and ask
// for the boxes noted after it. Only the latest notes are kept: a reader that fell further behind is
// told so and looks at everything again.
#include "platform/core/LayerMask.hpp"
#include "platform/physics/ColliderShape.hpp"

#include <cstdint>
#include <deque>
#include <vector>

namespace platform {

class GeometryChanges {
public:
    static constexpr std::size_t kKept = 256;

    std::uint64_t Revision() const { return dropped + entries.size(); }

    void Note(const Bounds2& box, int layer);

    // Appends the boxes noted after `revision` on a layer of `mask` to `out`. False, with nothing
    // appended, when notes after `revision` were already dropped.
    bool Since(std::uint64_t revision, LayerMask mask, std::vector<Bounds2>& out) const;

private:
    struct Entry {
        Bounds2 box;
        int layer = 0;
    };
    std::deque<Entry> entries;
    std::uint64_t dropped = 0; // notes no longer kept, the oldest first
};

} // namespace platform
